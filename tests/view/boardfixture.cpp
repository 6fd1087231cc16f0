// The board-view test fixture: window, board, clicks, message pump, sheet and felt images.
#include "tests/view/boardfixture.h"

#include "platform/interfacedefs.h"

#include <QCoreApplication>
#include <QTest>

using platform::Message;
using platform::Rect;

// Edges are inclusive, so the frame is 600 by 415 pixels: 21 menu rows, 376 board rows (21 to 396)
// and 18 status rows fill the height.
RecordingWindow::RecordingWindow()
    : platform::Window(Rect(100, 100, 699, 514), "Kelvaro", platform::B_TITLED_WINDOW,
                       platform::B_NOT_RESIZABLE | platform::B_NOT_ZOOMABLE) {}

// Only the two game notifications are stored, as copies in order of arrival, and they go no
// further; everything else must reach the base class or the window would stop handling it.
void RecordingWindow::MessageReceived(Message* message) {
    if (message->what == MSG_TIME || message->what == MSG_END_OF_GAME)
        received.push_back(*message);
    else
        platform::Window::MessageReceived(message);
}

void BoardFixture::SetUp() {
    // The screen size comes before the window and the board, because the board's tile scale
    // depends on it.
    platform::SetScreenSizeForTesting(1024, 768);
    window = std::make_unique<RecordingWindow>();
    // The main window's layout: a menu bar of 21 rows above, the 18-pixel status line below.
    board = new TestBoard(Rect(0, 21, 599, 396));
    board->SetWindowChrome(21, 18);
    // From here the window owns the board, and the fixture's pointer only borrows it.
    window->AddChild(board);
    window->Show();
    pump();
}

void BoardFixture::TearDown() {
    // Destroying the window destroys the board too, so `board` must not be used after this.
    window.reset();
    platform::ClearScreenSizeForTesting();
}

void BoardFixture::sizeBoard(int w, int h, int screenWidth, int screenHeight) {
    platform::SetScreenSizeForTesting(screenWidth, screenHeight);
    // Seeding comes before setSize, which makes the deal; the other way round, the tiles would
    // depend on whatever random numbers were used before.
    board->seedRandom(7);
    board->setSize(w, h);
    pump();
}

void BoardFixture::clearBoard() {
    for (int x = 0; x < board->GetWidth(); ++x)
        for (int y = 0; y < board->GetHeight(); ++y) {
            board->SetField(x, y, 0);
            board->SetMarked(x, y, false);
        }
    // -1 lies outside the grid and means no chosen cell. A choice left over from the old layout
    // would be paired with the next click.
    board->markX = board->markY = -1;
    // Without this, an undo could bring tiles of the earlier layout back into the emptied grid.
    board->clearHistory();
    redraw();
}

void BoardFixture::fillCheckerboard() {
    clearBoard();
    // Cells with an even x + y get 40, the others 41, so (0, 0) is 40 and (1, 0) and (0, 1) are
    // 41: tiles sharing an edge always differ.
    for (int x = 0; x < board->GetWidth(); ++x)
        for (int y = 0; y < board->GetHeight(); ++y)
            place(x, y, (x + y) % 2 == 0 ? 40 : 41);
    redraw();
}

void BoardFixture::click(float x, float y, std::uint32_t buttons) {
    const QPoint at{int(x), int(y)};
    // Both buttons at once: press the primary one and hold it while the secondary goes down.
    if (buttons == (platform::B_PRIMARY_MOUSE_BUTTON | platform::B_SECONDARY_MOUSE_BUTTON)) {
        // The event is built by hand so that it names the right button as the one going down while
        // its state holds both. No release follows in this branch.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), board->mapToGlobal(QPointF(at)),
                          Qt::RightButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(board, &press);
    } else {
        // The secondary bit decides; any other value, even 0, becomes a left click.
        const Qt::MouseButton b =
            buttons & platform::B_SECONDARY_MOUSE_BUTTON ? Qt::RightButton : Qt::LeftButton;
        QTest::mousePress(board, b, Qt::NoModifier, at);
        QTest::mouseRelease(board, b, Qt::NoModifier, at);
    }
    pump();
}

void BoardFixture::clickCell(int x, int y, std::uint32_t buttons) {
    // The centre may fall on a half pixel, which click() cuts to a whole one: at scale 1.0 cell
    // (0, 0) spans 20 to 59 across, so 39.5 becomes 39.
    const Rect r = board->CellRect(x, y);
    click((r.left + r.right) / 2, (r.top + r.bottom) / 2, buttons);
}

// Returns the window's live list, not a copy: it is never emptied here, so counts add up over a
// test unless the test clears it. The limit of 100 rounds keeps a message that queues another from
// hanging the test.
const std::vector<Message>& BoardFixture::pump() {
    for (int i = 0; i < 100 && window->QueueLength() > 0; ++i)
        QCoreApplication::processEvents();
    // One more round even with an empty queue, for events that Qt itself still holds.
    QCoreApplication::processEvents();
    return window->received;
}

int BoardFixture::countReceived(std::uint32_t code) {
    int n = 0;
    for (const Message& m : pump())
        if (m.what == code) ++n;
    return n;
}

std::set<Cell> BoardFixture::highlighted() const {
    std::set<Cell> cells;
    for (int x = 0; x < board->GetWidth(); ++x)
        for (int y = 0; y < board->GetHeight(); ++y)
            if (board->GetMarked(x, y)) cells.insert({x, y});
    return cells;
}

const QImage& BoardFixture::sheet() {
    // The first call fixes the image for the whole test, so references handed out earlier stay
    // good.
    if (!sheetImage.isNull()) return sheetImage;
    if (!board->TileSheet()) {
        QImage s(360, 280, QImage::Format_ARGB32_Premultiplied);
        for (int f = 0; f < Board::kFaceCount; ++f) {
            // Nine faces to a row: face 35 is in column 8 of row 3, so it starts at (320, 168).
            const int left = 40 * (f % 9), top = 56 * (f / 9);
            for (int y = 0; y < 56; ++y)
                for (int x = 0; x < 40; ++x) {
                    // Cuts ten pixels off the top-left corner (4 + 3 + 2 + 1) and ten off the
                    // bottom-right one.
                    const bool corner = x + y <= 3 || (39 - x) + (55 - y) <= 3;
                    const bool black = f == 35 || f == 43 || corner;
                    s.setPixel(left + x, top + y,
                               black ? qRgb(0, 0, 0) : qRgb(60 + 4 * f, 100 + 2 * x, 40 + 3 * y));
                }
        }
        board->tileSheet = std::make_unique<platform::Bitmap>(s);
    }
    sheetImage = board->TileSheet()->Image().convertToFormat(QImage::Format_RGB32);
    return sheetImage;
}

QImage BoardFixture::feltImage() {
    // Cells are saved row by row, so cell (4, 3) of an 18-wide board is at index 3 * 18 + 4 = 58.
    // Only the fields change; clearBoard() would also lose the choice, the highlights and the
    // history.
    std::vector<std::int32_t> saved;
    const int w = board->GetWidth(), h = board->GetHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            saved.push_back(board->GetField(x, y));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            board->SetField(x, y, 0);
    redraw();
    QImage felt = image().copy();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            board->SetField(x, y, saved[std::size_t(y * w + x)]);
    redraw();
    return felt;
}
