// Renders the main window in the middle of a game into a PNG, for the README and the
// desktop metadata: kelvaro_screenshot out.png (runs offscreen).
#include "app/app.h"
#include "app/mainwindow.h"
#include "codes/messagecodes.h"
#include "platform/screen.h"
#include "view/board.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <array>
#include <cstdio>

namespace {

void settle() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Plays n removals the way a player would, by clicking the pairs the hint search finds.
void play(Board* board, int n) {
    for (int i = 0; i < n; ++i) {
        std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Path hint{};
        if (!board->getHint_I(x1, y1, x2, y2, hint)) return;
        board->Marked(x1, y1);
        board->Marked(x2, y2);
        board->undrawArrow();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    // Fresh settings, so the picture shows the default 18x8 board.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    platform::SetScreenSizeForTesting(1920, 1080);

    TApp app;
    auto* window = new TMainWindow(platform::Rect(100, 100, 699, 514));
    window->Show();
    settle();

    Board* board = window->BoardView();
    play(board, 22);
    platform::Message time(MSG_TIME);
    time.AddInt32(kTimeField, 197);
    window->PostMessage(time);
    settle();

    // The last removal stays on the screen with its joining line: the pair whose line has
    // the most turns shows best how tiles are joined.
    std::array<std::int32_t, 4> best{-1, -1, -1, -1};
    int bestPoints = 0;
    const int w = board->GetWidth();
    const int h = board->GetHeight();
    for (int a = 0; a < w * h; ++a)
        for (int b = a + 1; b < w * h; ++b) {
            const int id = board->GetField(a % w, a / w);
            if (id == 0 || board->GetField(b % w, b / w) != id ||
                !board->findPath(a % w, a / w, b % w, b / w))
                continue;
            int points = 0;
            for (const History& p : board->GetPath())
                points += p.x != -2 ? 1 : 0;
            if (points > bestPoints) {
                bestPoints = points;
                best = {a % w, a / w, b % w, b / w};
            }
        }
    board->clearHistory();
    if (bestPoints > 0) {
        board->Marked(best[0], best[1]);
        board->Marked(best[2], best[3]);
    }
    board->Flush();

    const QImage shot = window->grab().toImage();
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
