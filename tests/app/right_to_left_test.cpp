// The game in Arabic, a language written right to left, offscreen: the windows are the mirror
// images of their left-to-right selves (the status strip, the hall of fame's columns, the
// about box's strip, icon and text), numbers, times and dates still read left to right, and
// the board, a grid with its own columns, is drawn exactly as in English and played by the
// same keys.
#include "apptesthelpers.h"

#include "about/aboutlinks.h"
#include "about/abouttext.h"
#include "about/aboutview.h"
#include "about/aboutwindow.h"
#include "about/picview.h"
#include "codes/messagecodes.h"
#include "fame/famewnd.h"
#include "platform/color.h"
#include "platform/message.h"
#include "settings/tpreferences.h"
#include "view/board.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using platform::Rect;

// The frame a child written at `frame` has in a parent `width` pixels wide, right to left.
Rect mirrored(Rect frame, int width) {
    return Rect(float(width - 1) - frame.right, frame.top, float(width - 1) - frame.left,
                frame.bottom);
}

// The desktop speaks Arabic (as LANGUAGE=ar would say) unless a test says otherwise.
class RightToLeft : public AppTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QStringLiteral("ar")));
        AppTest::SetUp();
    }
    void TearDown() override {
        AppTest::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    // Starts the game afresh on a desktop in `language`: a new application object (which
    // loads that language's catalogue) and its main window.
    void restartIn(const char* language) {
        app.reset();
        settle();
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        app = std::make_unique<TApp>();
        openWindow();
    }

    // The two status texts, found by what they show.
    std::pair<QLabel*, QLabel*> statusLabels() const {
        QLabel* time = nullptr;
        QLabel* mode = nullptr;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().toStdString() == window->TimeText()) time = label;
            if (label->text().toStdString() == window->ModeText()) mode = label;
        }
        return {time, mode};
    }
};

// Where a label draws its one line of text, in its parent's coordinates.
QRect drawnText(const QLabel* label) {
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QSize need(int(std::ceil(line.naturalTextWidth())), int(std::ceil(line.height())));
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), need,
                               label->contentsRect())
        .translated(label->pos());
}

// Whether a text laid out in a right-to-left paragraph still shows its characters from left
// to right, first to last, as a number, a time or a date must.
bool readsLeftToRight(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    for (int i = 0; i + 1 <= text.size(); ++i)
        if (line.cursorToX(i) >= line.cursorToX(i + 1)) return false;
    return true;
}

TEST_F(RightToLeft, DirectionComesFromTheGamesOwnCatalogueAlone) {
    // Qt's own catalogue for Arabic (which says so too) may or may not be installed: the
    // game's catalogue alone turns the application right to left, and its removal back.
    app.reset();
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QTranslator arabic;
    ASSERT_TRUE(arabic.load(QStringLiteral(":/kelvaro/i18n/kelvaro_ar.qm")));
    QCoreApplication::installTranslator(&arabic);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCoreApplication::removeTranslator(&arabic);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    // And the game started in Arabic is right to left, its windows with it.
    app = std::make_unique<TApp>();
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    openWindow();
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window->MenuBar()->layoutDirection(), Qt::RightToLeft);
}

TEST_F(RightToLeft, StatusStripHasTheTimeAtTheRightAndCheatModeAtTheLeft) {
    openWindow();
    command(MSG_HINT);
    platform::Message time(MSG_TIME);
    time.AddInt32(kTimeField, 3725);
    window->PostMessage(time);
    settle();
    const auto [timeLabel, modeLabel] = statusLabels();
    ASSERT_NE(timeLabel, nullptr);
    ASSERT_NE(modeLabel, nullptr);
    ASSERT_FALSE(modeLabel->text().isEmpty());
    // The strip itself still spans the window, two pixels past its edges.
    const QWidget* box = timeLabel->parentWidget();
    EXPECT_EQ(box->geometry().left(), -2);
    EXPECT_EQ(box->geometry().right(), window->width() + 1);
    // The texts' frames are the mirror images of their left-to-right frames: (6, 2, 300, b)
    // and (297, 2, 597, b) in the start window's strip 604 pixels wide, both grown with the
    // strip by as much as the window grew since.
    const int w = box->width();
    const float grown = float(w - 604);
    const float bottom = float(timeLabel->geometry().bottom());
    EXPECT_EQ(Rect::FromQRect(timeLabel->geometry()), mirrored(Rect(6, 2, 300 + grown, bottom), w));
    EXPECT_EQ(Rect::FromQRect(modeLabel->geometry()),
              mirrored(Rect(297, 2, 597 + grown, bottom), w));
    EXPECT_TRUE(timeLabel->alignment() & Qt::AlignRight);
    EXPECT_TRUE(modeLabel->alignment() & Qt::AlignLeft);
    // Drawn: the time ends at the strip's right margin, Cheat mode starts at its left one.
    const QRect timeText = drawnText(timeLabel);
    const QRect modeText = drawnText(modeLabel);
    EXPECT_EQ(timeText.right(), w - 1 - 6);
    EXPECT_EQ(modeText.left(), 6);
    EXPECT_GT(timeText.left(), modeText.right());
    // The clock reads left to right inside its Arabic sentence.
    EXPECT_TRUE(readsLeftToRight(QStringLiteral("01:02:05"), timeLabel->font()));
    EXPECT_NE(timeLabel->text().indexOf(QLatin1String("01:02:05")), -1);
}

TEST_F(RightToLeft, MenusAndAlertsOpenRightToLeft) {
    openWindow();
    // The menus (Qt lays them out): the File menu's title at the right of the bar.
    const QList<QAction*> titles = window->MenuBar()->actions();
    ASSERT_EQ(titles.size(), 4);
    EXPECT_GT(window->MenuBar()->actionGeometry(titles[0]).left(),
              window->MenuBar()->actionGeometry(titles[1]).left());
    for (QMenu* menu : window->MenuBar()->findChildren<QMenu*>())
        EXPECT_EQ(menu->layoutDirection(), Qt::RightToLeft) << menu->title().toStdString();
    // An alert (the rules): its icon at the right of its text.
    bool seen = false;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen = true;
        EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft);
        const auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        EXPECT_NE(icon, nullptr);
        EXPECT_NE(text, nullptr);
        if (icon && text && !icon->pixmap().isNull()) {
            EXPECT_GT(icon->geometry().left(), text->geometry().left());
        }
        box->buttons().constFirst()->click();
    });
    timer.start();
    command(MSG_RULES);
    EXPECT_TRUE(seen);
}

TEST_F(RightToLeft, BoardIsDrawnExactlyAsLeftToRightAndItsLineToo) {
    // The same cells in both directions: the first row 1..18, the second row the same kinds
    // backwards, the rest empty; the pair at the row's ends is joined along the top ring.
    const auto picture = [this](const char* language) {
        restartIn(language);
        Board* board = window->BoardView();
        clearBoard(window);
        std::vector<std::int32_t> first;
        for (int x = 1; x <= 18; ++x)
            first.push_back(x);
        std::vector<std::int32_t> second(first.rbegin(), first.rend());
        placeRows(board, {first, second});
        board->Invalidate();
        board->Marked(0, 0);
        board->Marked(17, 1); // id 1 again: joined round the right edge
        return board->Image().copy();
    };
    const QImage leftToRight = picture("C");
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    const QImage rightToLeft = picture("ar");
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    ASSERT_EQ(leftToRight.size(), rightToLeft.size());
    // The first row of cells (y 20 to 75, x 20 to 739), pixel for pixel, then everything.
    const QRect firstRow(20, 20, 18 * 40, 56);
    EXPECT_EQ(leftToRight.copy(firstRow), rightToLeft.copy(firstRow));
    EXPECT_EQ(leftToRight, rightToLeft);
    // The board's frame is the full width of the window in both directions.
    EXPECT_EQ(window->BoardView()->geometry().left(), 0);
    EXPECT_EQ(window->BoardView()->width(), window->width());
}

TEST_F(RightToLeft, LeftAndRightMoveTheFrameLeftAndRightOnTheBoard) {
    openWindow();
    Board* board = window->BoardView();
    board->setFocus();
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(board, key);
        settle();
        return std::pair(board->FocusX(), board->FocusY());
    };
    // The first key only shows the frame, on the top-left cell.
    EXPECT_EQ(press(Qt::Key_Right), std::pair(0, 0));
    EXPECT_TRUE(board->FocusShown());
    const struct {
        Qt::Key key;
        std::pair<std::int32_t, std::int32_t> cell;
    } steps[] = {
        {Qt::Key_Right, {1, 0}}, {Qt::Key_Right, {2, 0}}, {Qt::Key_Left, {1, 0}},
        {Qt::Key_Down, {1, 1}},  {Qt::Key_End, {17, 1}},  {Qt::Key_Right, {0, 1}},
        {Qt::Key_Left, {17, 1}}, {Qt::Key_Home, {0, 1}},
    };
    for (const auto& step : steps)
        EXPECT_EQ(press(step.key), step.cell) << QTest::toString(step.key);
}

TEST_F(RightToLeft, HallOfFameColumnsRunFromTheRightWithNumbersReadingLeftToRight) {
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Anzahl", 2);
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i);
            prefs.SetInt32(("P" + n).c_str(), 1234 - i);
            prefs.SetInt32(("I" + n).c_str(), 3725);
            prefs.SetInt32(("D" + n).c_str(), 1893456000); // 2030-01-01
            prefs.SetString(("Z" + n).c_str(), "18x8");
            prefs.SetString(("N" + n).c_str(), i == 0 ? "Anna" : "سارة");
        }
    }
    openWindow();
    constexpr int kLeft[] = {10, 42, 82, 150, 200, 322};
    constexpr int kRight[] = {40, 80, 142, 198, 320, 382};
    for (bool forAResult : {false, true}) {
        SCOPED_TRACE(forAResult ? "a result enters the table" : "opened from the menu");
        FameWnd fame(window, forAResult ? 100 : -1, 60, 18, 8);
        ASSERT_EQ(fame.layoutDirection(), Qt::RightToLeft);
        const int width = fame.width();
        // Row 0 holds the six titles: Rank at the right, Date at the left, each over its
        // column mirrored.
        std::vector<QLabel*> titles;
        for (QLabel* label : fame.findChildren<QLabel*>())
            if (label->geometry().top() == 10) titles.push_back(label);
        ASSERT_EQ(titles.size(), 6u);
        std::sort(titles.begin(), titles.end(), [](const QLabel* a, const QLabel* b) {
            return a->geometry().left() > b->geometry().left();
        });
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(Rect::FromQRect(titles[std::size_t(column)]->geometry()),
                      mirrored(Rect(float(kLeft[column]), 10, float(kRight[column]), 23), width))
                << column;
            EXPECT_EQ(titles[std::size_t(column)]->text(),
                      FameWnd::tr(std::array{"Rank", "Score", "Time", "Size", "Player",
                                             "Date"}[std::size_t(column)]));
        }
        // The texts keep to the mirrored sides: the names at the right, the Latin one too,
        // the numbers at the left; and every number, time and date reads left to right.
        for (QLabel* label : fame.findChildren<QLabel*>()) {
            const QString text = label->text();
            const int left = label->geometry().left();
            if (text == QLatin1String("Anna") || text == QString::fromUtf8("سارة") ||
                text == QLatin1String("18x8") || text == QLatin1String("2030-01-01")) {
                EXPECT_TRUE(label->alignment() & Qt::AlignRight) << text.toStdString();
            }
            const bool number = left == width - 1 - kRight[1] || left == width - 1 - kRight[2];
            if (number && label->geometry().top() > 10) {
                EXPECT_TRUE(label->alignment() & Qt::AlignLeft) << text.toStdString();
            }
            if (text.contains(QRegularExpression(QStringLiteral("^[0-9:x-]+$")))) {
                EXPECT_TRUE(readsLeftToRight(text, label->font())) << text.toStdString();
            }
        }
        const QList<QPushButton*> buttons = fame.findChildren<QPushButton*>();
        if (forAResult) {
            // The name field lies in the Player column of the new row, mirrored with it: 100
            // ranks third, below 1234 and 1233.
            auto* name = fame.findChild<QLineEdit*>();
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(
                Rect::FromQRect(name->geometry()),
                mirrored(Rect(200, 15 * 3 + 10, 320, 15 * 3 + 23).OffsetByCopy(-2, -2), width));
        } else {
            // Reset keeps its distance from the window's edge: from the right one now.
            ASSERT_EQ(buttons.size(), 2);
            const QPushButton* reset =
                buttons[0]->text() == FameWnd::tr("OK") ? buttons[1] : buttons[0];
            EXPECT_EQ(reset->geometry().right(), width - 1 - 10);
        }
    }
}

TEST_F(RightToLeft, AboutBoxHasItsStripIconAndTextAtTheRight) {
    TAboutWindow box(TAboutWindow::Text().toUtf8().constData());
    box.Show();
    settle();
    const int width = box.width();
    auto* view = box.findChild<TAboutView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rect::FromQRect(view->geometry()), mirrored(Rect(55, 10, 300, 162), width));

    // The strip over the 33 columns at the right, the icon straddling its inner edge there.
    auto* background = box.findChild<TPicView*>();
    ASSERT_NE(background, nullptr);
    const QImage& image = background->Image();
    const QColor strip = TPicView::StripColor().ToQColor();
    const QColor panel = platform::PanelBackgroundColor().ToQColor();
    const Rect icon = mirrored(Rect(15, 6, 46, 37), width);
    for (int x = 0; x < image.width(); ++x) {
        if (x >= int(icon.left) && x <= int(icon.right)) continue;
        const QColor expected = x >= width - 33 ? strip : panel;
        ASSERT_EQ(image.pixelColor(x, 100), expected) << x;
        ASSERT_EQ(image.pixelColor(x, 6), expected) << x;
    }
    int drawn = 0;
    for (int y = 6; y <= 37; ++y)
        for (int x = int(icon.left); x <= int(icon.right); ++x)
            drawn += image.pixelColor(x, y) != (x >= width - 33 ? strip : panel);
    EXPECT_GT(drawn, 100);

    // Every line of the text ends at the right edge of the text area.
    QTextDocument* text = view->document();
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty()) continue;
        const QTextLine line = block.layout()->lineAt(0);
        EXPECT_NEAR(line.naturalTextRect().right(), view->viewport()->width(), 1.0)
            << block.text().toStdString();
    }
}

// Catches the addresses handed to the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() {
        QDesktopServices::setUrlHandler("http", this, "open");
        QDesktopServices::setUrlHandler("https", this, "open");
    }
    ~UrlCatcher() override {
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
    }
    QStringList urls;

public slots:
    void open(const QUrl& url) { urls.append(url.toString()); }
};

TEST_F(RightToLeft, AboutBoxLinksReadLeftToRightAndOpenTheirAddressesExactly) {
    TAboutWindow box(TAboutWindow::Text().toUtf8().constData());
    box.Show();
    settle();
    auto* view = box.findChild<TAboutView*>();
    ASSERT_NE(view, nullptr);
    const QString homepage = QString::fromUtf8(kelvaro::kAboutHomepage);
    ASSERT_TRUE(homepage.endsWith(QLatin1Char('/')));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString address = view->LinkAddress(i);
        ASSERT_TRUE(address.startsWith(QLatin1String("http")));
        EXPECT_FALSE(address.contains(QChar(0x200e)));
        if (i == 0) {
            EXPECT_EQ(address, homepage);
        }
        // The address is drawn from its first character at the left to its last at the
        // right, the final slash included: as wide as the address alone in the same font.
        const QRect link = view->LinkRect(i);
        QTextLayout alone(address, view->document()->defaultFont());
        alone.beginLayout();
        const QTextLine line = alone.createLine();
        alone.endLayout();
        EXPECT_NEAR(link.width(), line.naturalTextWidth(), 2.0);
        EXPECT_TRUE(view->viewport()->rect().contains(link)) << link.x() << " " << link.width();
        // A click on its first character, on its last, and left of it on its line (where the
        // line ends, right to left) opens exactly the address.
        for (const int x : {link.left() + 2, link.right() - 2, 2}) {
            UrlCatcher catcher;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(x, link.center().y()));
            EXPECT_EQ(catcher.urls, QStringList{address}) << x;
        }
    }
    // The keyboard's links lie over the addresses and open them the same way.
    std::vector<AboutLink*> links;
    for (QWidget* widget : view->viewport()->findChildren<QWidget*>())
        if (auto* link = dynamic_cast<AboutLink*>(widget)) links.push_back(link);
    ASSERT_EQ(links.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(links[i]->Address(), view->LinkAddress(int(i)));
        EXPECT_TRUE(links[i]->geometry().contains(view->LinkRect(int(i))));
        EXPECT_TRUE(view->viewport()->rect().contains(links[i]->geometry()));
        UrlCatcher catcher;
        links[i]->Open();
        EXPECT_EQ(catcher.urls, QStringList{view->LinkAddress(int(i))});
    }
}

} // namespace

#include "right_to_left_test.moc"
