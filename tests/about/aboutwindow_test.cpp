// About box: the build-time text, the styles of title and links, link clicks caught with a URL
// handler, the background's strip and icon, and the window's buttons, driven offscreen.
#include "about/aboutlinks.h"
#include "about/abouttext.h"
#include "about/aboutview.h"
#include "about/aboutwindow.h"
#include "about/picview.h"
#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/resources.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::Rect;

// Title at 0..6, maker line at 9..18, the licence line at 20..53 with link 1 at 33..53 (an
// https link), link 2 at 55..72 (an http link), version line at 75..85.
constexpr const char* kText = "Kelvaro\n\nMade by us\nMIT licence, https://one.example/a\n"
                              "http://two.example\n\nVersion 0.9";

// Catches the addresses handed to the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by slot name, so "open" must match the slot below and the class needs
    // Q_OBJECT. Handlers are registered per scheme; both are taken because kText holds one https
    // and one http link.
    UrlCatcher() {
        QDesktopServices::setUrlHandler("http", this, "open");
        QDesktopServices::setUrlHandler("https", this, "open");
    }
    // Handlers are global to the process and would outlive the catcher. Removing them here lets a
    // test make one catcher per case, each starting with an empty list.
    ~UrlCatcher() override {
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
    }
    QStringList urls;
    // Runs inside the open call itself, before the click or key press that caused it returns.
    // Tests use it to look at state that exists only while a link is being opened.
    std::function<void()> onOpen;

public slots:
    void open(const QUrl& url) {
        urls.append(url.toString());
        if (onOpen) onOpen();
    }
};

// Delivers posted and system events without entering a blocking event loop. Handling one event can
// post another, such as a layout after a show, hence several rounds instead of one.
void pump() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        QCoreApplication::processEvents();
    }
}

// Gives each test its own shown window on kText, with the events of showing it already handled. A
// test may close the window itself; TearDown copes with that.
class AboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new TAboutWindow(kText);
        window->Show();
        pump();
        view = window->findChild<TAboutView*>();
        // A fatal failure in SetUp keeps the test body from running, so tests may use view without
        // checking it.
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        // If the test has already closed and destroyed the window, the QPointer is null and the
        // delete does nothing.
        delete window.data();
        pump();
    }

    // A point on the character at this text offset, in the view's coordinates.
    QPoint pointAt(int offset) const {
        // cursorRect answers in viewport coordinates, which is why the tests send their clicks and
        // moves to view->viewport() and not to the view.
        QTextCursor c(view->document());
        c.setPosition(offset);
        const QRect left = view->cursorRect(c);
        c.setPosition(offset + 1);
        const QRect right = view->cursorRect(c);
        // Aims halfway between the cursor positions before and after the character. At a line
        // break the second position is on the next line, as for offsets 8 and 74 (the empty
        // lines), so the point is put 2 pixels right of the first position instead.
        const int x =
            right.top() == left.top() ? (left.left() + right.left()) / 2 : left.left() + 2;
        return QPoint(x, left.center().y());
    }

    // Looked up afresh on each call, so it stays right after a test has replaced the window.
    QPushButton* okButton() const { return window->findChild<QPushButton*>(); }

    // Becomes null by itself when the window is destroyed, which is how the closing test tells a
    // destroyed window from a hidden one.
    QPointer<TAboutWindow> window;
    // A child of the window made in SetUp and a plain pointer: once that window is gone it must
    // not be used, even if a test puts a new window in its place.
    TAboutView* view = nullptr;
};

// The game's homepage as the AppStream metadata names it.
QString metadataHomepage() {
    // The macro must expand to a string literal holding the path, because QStringLiteral takes
    // nothing else.
    QFile metainfo(QStringLiteral(KELVARO_METAINFO));
    if (!metainfo.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(metainfo.readAll());
    const QString open = QStringLiteral("<url type=\"homepage\">");
    const int start = text.indexOf(open);
    if (start < 0) return {};
    // The search begins at the opening tag, so it finds this element's closing tag and not that of
    // an earlier url element.
    const int end = text.indexOf(QStringLiteral("</url>"), start);
    return text.mid(start + open.size(), end - start - open.size());
}

TEST(AboutText, HasTitleMakerLicenceWithTheHomepageASecondLinkAndVersion) {
    // split keeps empty parts, so the two blank lines count: seven entries, with 1 and 5 empty.
    const QStringList lines = QString::fromUtf8(kelvaro::kAboutText).split('\n');
    // Fatal, because the checks below index up to lines[6].
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "Kelvaro");
    EXPECT_EQ(lines[1], "");
    EXPECT_FALSE(lines[2].isEmpty());
    EXPECT_FALSE(lines[2].contains("://"));
    // The licence, and the homepage the AppStream metadata names, over https.
    const QString homepage = metadataHomepage();
    ASSERT_TRUE(homepage.startsWith("https://")) << homepage.toStdString();
    EXPECT_EQ(lines[3], "MIT licence, " + homepage);
    EXPECT_TRUE(lines[4].startsWith("https://")) << lines[4].toStdString();
    for (const QString& link : {homepage, lines[4]}) {
        EXPECT_LE(link.size(), 39) << link.toStdString();
        // StrictMode refuses malformed addresses; the default tolerant mode would quietly correct
        // some of them.
        EXPECT_TRUE(QUrl(link, QUrl::StrictMode).isValid()) << link.toStdString();
    }
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "Version " KELVARO_VERSION);
}

TEST_F(AboutTest, FindsTheHttpAndHttpsLinksUpToTheirLineEnds) {
    // LineEnd is the offset of the line break, one past the last character: the title fills 0..6,
    // so 7. Index 0 is the title line, 1 and 2 are the lines of the first and second link, ending
    // at 54 and 73.
    EXPECT_EQ(view->LineEnd(0), 7);
    // The link begins inside its line: the licence line starts at 20 and "MIT licence, " takes 13
    // characters, giving 33.
    EXPECT_EQ(view->LinkStart(0), 33);
    EXPECT_EQ(view->LineEnd(1), 54);
    EXPECT_EQ(view->LinkStart(1), 55);
    EXPECT_EQ(view->LineEnd(2), 73);
    // The document must hold the text unchanged, or offsets counted in kText would not be document
    // positions.
    EXPECT_EQ(view->toPlainText(), kText);
}

TEST_F(AboutTest, TitleIsLargeBoldBlackAndLinksAreBlue) {
    const QFont base = view->document()->defaultFont();
    const auto formatAt = [this](int offset) {
        QTextCursor c(view->document());
        c.setPosition(offset + 1); // the format of the character before the cursor
        return c.charFormat();
    };
    // Offsets 6, 33 and 53 sit on the edges of the styled ranges, so a range that is one character
    // short at those places fails. The fixed black and blue belong to a light palette; the colour
    // test further down covers dark ones.
    const struct {
        const char* what;
        int offset;
        int pointSize;
        bool bold;
        QColor colour;
    } cases[] = {
        {"title first", 0, 16, true, QColor(0, 0, 0)},
        {"title last", 6, 16, true, QColor(0, 0, 0)},
        {"maker", 12, base.pointSize(), false, view->palette().text().color()},
        {"licence", 25, base.pointSize(), false, view->palette().text().color()},
        {"link 1 first", 33, base.pointSize(), false, QColor(0, 0, 220)},
        {"link 1 last", 53, base.pointSize(), false, QColor(0, 0, 220)},
        {"link 2", 60, base.pointSize(), false, QColor(0, 0, 220)},
        {"version", 80, base.pointSize(), false, view->palette().text().color()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QTextCharFormat f = formatAt(c.offset);
        EXPECT_EQ(f.font().pointSize(), c.pointSize);
        EXPECT_EQ(f.font().bold(), c.bold);
        // A format without its own foreground returns a default brush, whose colour says nothing
        // about what is drawn. Such text is painted in the palette's text colour, so that is
        // compared instead.
        const QColor shown = f.hasProperty(QTextFormat::ForegroundBrush)
                                 ? f.foreground().color()
                                 : view->palette().text().color();
        EXPECT_EQ(shown, c.colour);
    }
}

TEST_F(AboutTest, ClickOnALinkLineOpensExactlyTheLinkWhileHighlighted) {
    // Two pixels inside the right border, beyond the end of the lines. Clicking there shows that
    // the rest of a link's line counts as the link, while the same spot on the maker line opens
    // nothing.
    const int rightEdge = view->viewport()->width() - 2;
    const struct {
        const char* what;
        QPoint where;
        QString opened;
    } cases[] = {
        {"title", pointAt(3), ""},
        {"empty line", QPoint(5, pointAt(8).y()), ""},
        {"maker line", pointAt(12), ""},
        {"maker line, right of its end", QPoint(rightEdge, pointAt(12).y()), ""},
        {"the licence before link 1", pointAt(25), ""},
        {"first character of link 1", pointAt(33), "https://one.example/a"},
        {"inside link 1", pointAt(42), "https://one.example/a"},
        {"right of link 1's end", QPoint(rightEdge, pointAt(42).y()), "https://one.example/a"},
        {"inside link 2", pointAt(60), "http://two.example"},
        {"right of link 2's end", QPoint(rightEdge, pointAt(60).y()), "http://two.example"},
        {"empty line after the links", QPoint(5, pointAt(74).y()), ""},
        {"version line", pointAt(80), ""},
        {"below the text", QPoint(5, view->viewport()->height() - 2), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new catcher for each case, so an address opened by one click can't be counted for the
        // next.
        UrlCatcher catcher;
        QList<QTextEdit::ExtraSelection> whileOpening;
        // The highlight is copied during the open call, since it has to be gone again once the
        // click returns.
        catcher.onOpen = [&] { whileOpening = view->extraSelections(); };

        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, c.where);

        if (c.opened.isEmpty()) {
            EXPECT_TRUE(catcher.urls.isEmpty()) << catcher.urls.join(' ').toStdString();
        } else {
            // Comparing with a one-element list also proves that a click opens the link once and
            // not, say, on both press and release.
            ASSERT_EQ(catcher.urls, QStringList{c.opened});
            // Fatal, because the next checks read element 0.
            ASSERT_EQ(whileOpening.size(), 1);
            const int start = view->toPlainText().indexOf(c.opened);
            EXPECT_EQ(whileOpening[0].cursor.selectionStart(), start);
            // The end is exclusive: link 1 is 21 characters from 33, so the selection ends at 54;
            // link 2 is 18 from 55, so at 73.
            EXPECT_EQ(whileOpening[0].cursor.selectionEnd(), start + c.opened.size());
        }
        EXPECT_TRUE(view->extraSelections().isEmpty());
        // A click must not leave a text selection behind either, although the view is a text
        // widget that could make one.
        EXPECT_FALSE(view->textCursor().hasSelection());
    }
}

// The pointer tells where a click opens a link: a pointing hand there, an arrow elsewhere.
TEST_F(AboutTest, PointerIsAHandExactlyWhereAClickOpensALink) {
    const int rightEdge = view->viewport()->width() - 2;
    const struct {
        const char* what;
        QPoint where;
        Qt::CursorShape shape;
    } cases[] = {
        {"title", pointAt(3), Qt::ArrowCursor},
        {"maker line", pointAt(12), Qt::ArrowCursor},
        {"the licence before link 1", pointAt(25), Qt::ArrowCursor},
        {"link 1", pointAt(40), Qt::PointingHandCursor},
        {"right of link 1's end", QPoint(rightEdge, pointAt(40).y()), Qt::PointingHandCursor},
        {"empty line", QPoint(5, pointAt(8).y()), Qt::ArrowCursor},
        {"link 2", pointAt(60), Qt::PointingHandCursor},
        {"version line", pointAt(80), Qt::ArrowCursor},
        {"below the text", QPoint(5, view->viewport()->height() - 2), Qt::ArrowCursor},
    };
    // The cases share one window and switch between arrow and hand several times, so they also
    // check that the hand goes away when the pointer leaves a link.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mouseMove(view->viewport(), c.where);
        pump();
        // The shape is read from the viewport, the widget that lies under the pointer.
        EXPECT_EQ(view->viewport()->cursor().shape(), c.shape);
    }
}

// At every usual interface font size the seven lines of the text lie one below the other, each
// on a single line within the text area; the title stays 16-point bold. Measured on the laid
// out text, for the English text and the longer German one.
TEST(AboutViewText, LinesNeverWrapAtInterfaceFontsFromNineToTwelvePoints) {
    // Built to the same seven lines as the English text: only the maker and licence wording
    // differ. section('\n', 4, 4) takes the fifth line, the second link, from the real text.
    const QString german = QStringLiteral("Kelvaro\n\nVon den Kelvaro-Entwicklern\nMIT-Lizenz, ") +
                           QString::fromUtf8(kelvaro::kAboutHomepage) + QStringLiteral("\n") +
                           QString::fromUtf8(kelvaro::kAboutText).section('\n', 4, 4) +
                           QStringLiteral("\n\nVersion 0.9");
    // The application font is shared by all tests in the process, so it is kept here and put back
    // at the end.
    const QFont before = QApplication::font();
    for (const QString& text : {QString::fromUtf8(kelvaro::kAboutText), german}) {
        for (int points : {9, 10, 11, 12}) {
            // The maker line differs between the two languages, so it serves to name the text in a
            // failure.
            SCOPED_TRACE(text.section('\n', 2, 2).toStdString() + " at " + std::to_string(points));
            QFont font = before;
            font.setPointSize(points);
            // Set before the view is built, so that the view takes its base font from it.
            QApplication::setFont(font);
            // The converted text is a temporary that dies at the end of this statement, so the
            // view may not hold on to the pointer.
            TAboutView view(Rect(0, 0, 245, 152), text.toUtf8().constData());
            view.show();
            pump();
            // Rect includes its right and bottom edges: 0..245 is 246 pixels and 0..152 is 153.
            // The viewport must have all of it, with nothing lost to a frame or scroll bars.
            ASSERT_EQ(view.viewport()->size(), QSize(246, 153));

            QTextDocument* document = view.document();
            // Each line of the text is one block, blank lines included, so seven blocks stand for
            // seven lines.
            ASSERT_EQ(document->blockCount(), 7);
            qreal below = 0;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                SCOPED_TRACE(block.text().toStdString());
                const QRectF box = document->documentLayout()->blockBoundingRect(block);
                // A wrapped line would show up as a second layout line in its block. Fatal,
                // because lineAt(0) is read next.
                ASSERT_EQ(block.layout()->lineCount(), 1);
                EXPECT_GE(box.top(), below); // each line below the one before
                EXPECT_LE(block.layout()->lineAt(0).naturalTextWidth(), 246);
                below = box.bottom();
            }
            EXPECT_LE(below, 153); // the last line ends inside the area
            QTextCursor title(document);
            // charFormat describes the character before the cursor, so position 1 gives the
            // title's first letter.
            title.setPosition(1);
            EXPECT_EQ(title.charFormat().font().pointSize(), 16);
            EXPECT_TRUE(title.charFormat().font().bold());
        }
    }
    QApplication::setFont(before);
}

TEST(AboutViewText, TextWithFewerLinksOpensOnlyWhatItHas) {
    const struct {
        const char* text;
        int links;
    } cases[] = {
        {"Kelvaro", 0},
        {"Kelvaro\n\nMade by us\n\nVersion 0.9", 0},
        {"Kelvaro\n\nMade by us\nhttp://one.example\n\nVersion 0.9", 1},
        {"Kelvaro\nhttp://one.example", 1},
        {"Kelvaro\nMIT licence, https://one.example", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TAboutView view(Rect(0, 0, 245, 152), c.text);
        view.show();
        // LinkStart returns -1 for a link the text doesn't have. No case has two links, so index 1
        // is -1 throughout.
        EXPECT_EQ(view.LinkStart(0) >= 0, c.links >= 1);
        EXPECT_EQ(view.LinkStart(1), -1);
        UrlCatcher catcher;
        // Clicks down the right side, at y = 1, 5, 9 and so on to 149, close enough together to
        // meet each line of text. One link line can be hit more than once, so the check below asks
        // whether the address is contained, not whether the lists are equal.
        for (int y = 1; y < 152; y += 4)
            view.MouseDown(platform::Point(240, float(y)));
        if (c.links == 0)
            EXPECT_TRUE(catcher.urls.isEmpty());
        else
            EXPECT_TRUE(catcher.urls.contains("http://one.example") ||
                        catcher.urls.contains("https://one.example"))
                << catcher.urls.join(' ').toStdString();
        // A missing link must not be opened as an empty address.
        EXPECT_FALSE(catcher.urls.contains(""));
    }
}

// On a dark desktop the links, the title, the plain lines and the strip take the palette's
// colours, each readable on the panel (the fixed blue on dark grey was not); on a light panel
// they stay the classic ones.
TEST(AboutColours, DarkPaletteGivesReadableTextAndAStripSetOffTheDarkPanel) {
    // The palette is global like the font, and is restored after the last case.
    const QPalette before = QApplication::palette();
    const struct {
        const char* what;
        QColor panel, text, link;
        bool classic;
    } cases[] = {
        {"light", QColor(239, 239, 239), QColor(0, 0, 0), QColor(0, 0, 255), true},
        {"dark, a light link", QColor(53, 53, 53), QColor(230, 230, 230), QColor(90, 170, 255),
         false},
        {"dark, the default blue link", QColor(35, 35, 35), QColor(220, 220, 220),
         QColor(0, 0, 255), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the original palette, so no colour carries over from the
        // case before.
        QPalette palette = before;
        palette.setColor(QPalette::Window, c.panel);
        palette.setColor(QPalette::WindowText, c.text);
        palette.setColor(QPalette::Base, c.classic ? QColor(255, 255, 255) : c.panel.darker());
        palette.setColor(QPalette::Text, c.text);
        palette.setColor(QPalette::Link, c.link);
        // Must come before the window is built, since the window is checked as it looks when
        // created under this palette. The inner block destroys it before the next palette is set.
        QApplication::setPalette(palette);
        {
            TAboutWindow window(kText);
            window.Show();
            pump();
            auto* view = window.findChild<TAboutView*>();
            auto* background = window.findChild<TPicView*>();
            ASSERT_NE(view, nullptr);
            ASSERT_NE(background, nullptr);
            const auto colourAt = [view](int offset) {
                QTextCursor cursor(view->document());
                cursor.setPosition(offset + 1);
                const QTextCharFormat f = cursor.charFormat();
                return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color()
                                                                   : view->palette().text().color();
            };
            // Offset 40 lies inside link 1 (33..53), 3 in the title and 12 in the maker line.
            const QColor link = colourAt(40);
            const QColor title = colourAt(3);
            const QColor plain = colourAt(12);
            // A point in the strip, which covers x 0..32, and well below the icon, which ends at y
            // 37.
            const QColor strip = background->Image().pixelColor(5, 100);
            if (c.classic) {
                // On a light panel the fixed blue is used and not the palette's link colour, which
                // is 255 blue in this case.
                EXPECT_EQ(link, QColor(0, 0, 220));
                EXPECT_EQ(title, QColor(0, 0, 0));
                EXPECT_EQ(strip, QColor(184, 184, 184));
            } else {
                // Contrast is measured against the panel, not against the Base colour, which the
                // dark cases set to a different, darker shade.
                for (const QColor& text : {link, title, plain})
                    EXPECT_GE(platform::Contrast(text, c.panel), platform::kReadableContrast)
                        << text.name().toStdString();
                // The palette's own link colour where it can be read, else one like it.
                if (platform::Contrast(c.link, c.panel) >= platform::kReadableContrast)
                    EXPECT_EQ(link, c.link);
                else
                    EXPECT_GT(link.blue(), link.red());
                EXPECT_EQ(title, c.text);
                // Set off from the panel toward the text, and far darker than the classic grey.
                EXPECT_GT(strip.lightness(), c.panel.lightness());
                EXPECT_LT(strip.lightness(), 128);
                // StripColor is asked while the case's palette is still set, so it must give the
                // same colour the background was painted with.
                EXPECT_EQ(strip, platform::Color{TPicView::StripColor()}.ToQColor());
            }
        }
        pump();
    }
    QApplication::setPalette(before);
}

TEST_F(AboutTest, WindowLayout) {
    // Built at the screen origin; the caller moves it into place before showing it.
    const std::unique_ptr<TAboutWindow> unshown(new TAboutWindow(kText));
    // The edges are inclusive, so the window is 311 by 201 pixels, the size the background test
    // expects of its image.
    EXPECT_EQ(unshown->Frame(), Rect(0, 0, 310, 200));
    EXPECT_STREQ(window->Title(), "About");
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    // Equal minimum and maximum sizes mean the user can't resize the window; the fixed positions
    // below rely on that.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    ASSERT_NE(okButton(), nullptr);
    EXPECT_EQ(okButton()->text(), "OK");
    EXPECT_EQ(okButton()->geometry(), Rect(125, 170, 185, 190).ToQRect());
    EXPECT_EQ(window->DefaultButton(), okButton());
    // 55..300 by 10..162 is 246 by 153 pixels, the same area the wrapping test measures. If the
    // view is resized here, the Rect used there has to change too.
    EXPECT_EQ(view->geometry(), Rect(55, 10, 300, 162).ToQRect());
    // The text takes no keyboard focus, so Tab can go straight from OK to the links.
    EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
}

TEST_F(AboutTest, BackgroundHasTheGreyStripAndTheIcon) {
    auto* background = window->findChild<TPicView*>();
    ASSERT_NE(background, nullptr);
    const QImage& image = background->Image();
    ASSERT_EQ(image.size(), QSize(311, 201));
    const QColor grey(184, 184, 184);
    const QColor panel = platform::PanelBackgroundColor().ToQColor();
    // If the panel had the strip's grey, the loop could not tell where the strip ends.
    ASSERT_NE(grey, panel);

    const std::unique_ptr<platform::Bitmap> icon(platform::GetBitmap(platform::B_ICON_TYPE, 101));
    ASSERT_NE(icon, nullptr) << "the icon resource is linked into this test";
    // ARGB32 stores colours not multiplied by alpha, so opaque pixels can be compared directly.
    const QImage iconImage = icon->Image().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(iconImage.size(), QSize(32, 32));

    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The strip is 33 columns wide. The icon spans x 15..46 and so straddles its edge: up
            // to 32 there is grey behind it, from 33 on the panel colour.
            const QColor behind = x <= 32 ? grey : panel;
            const bool onIcon = x >= 15 && x <= 46 && y >= 6 && y <= 37;
            const QColor shown = image.pixelColor(x, y);
            if (!onIcon) {
                // Fatal, so a misplaced strip reports one pixel and not thousands.
                ASSERT_EQ(shown, behind) << x << "," << y;
                continue;
            }
            // Shifts window coordinates to icon coordinates: the pixel at (15, 6) is the icon's
            // (0, 0), and (46, 37) its (31, 31).
            const QColor source = iconImage.pixelColor(x - 15, y - 6);
            // Opaque pixels must show the icon's own colour and fully transparent ones what lies
            // behind. Partly transparent pixels are blends and are not checked.
            if (source.alpha() == 255) {
                ++opaque;
                EXPECT_EQ(shown.rgb(), source.rgb()) << x << "," << y;
            } else if (source.alpha() == 0) {
                EXPECT_EQ(shown, behind) << x << "," << y;
            }
        }
    }
    // Without this an empty, fully transparent icon would pass the loop above.
    EXPECT_GT(opaque, 100);
}

TEST_F(AboutTest, OkEnterAndEscapeCloseTheWindow) {
    // The lambdas read window when they are called, not when they are made, so each acts on the
    // window of its own round.
    const std::function<void()> ways[] = {
        [this] { okButton()->click(); },
        [this] { QTest::keyClick(window.data(), Qt::Key_Return); },
        [this] { QTest::keyClick(window.data(), Qt::Key_Enter); },
        [this] { QTest::keyClick(window.data(), Qt::Key_Escape); },
    };
    for (const auto& close : ways) {
        // The round before destroyed its window, so from the second round on a new one is needed.
        // The first round uses the one from SetUp.
        if (!window) {
            window = new TAboutWindow(kText);
            window->Show();
            pump();
        }
        // Keyboard focus belongs to the active window, and offscreen there is no user to activate
        // it.
        QApplication::setActiveWindow(window.data());
        close();
        pump();
        // Null means that closing destroyed the window and did not merely hide it.
        EXPECT_TRUE(window.isNull());
    }
}

// The links for the keyboard: Tab goes from OK to the first link and on to the second, and
// Return or Space opens the focused one, exactly its address, flashed as a click flashes it.
TEST_F(AboutTest, TabReachesBothLinksAndReturnOrSpaceOpensThem) {
    QApplication::setActiveWindow(window.data());
    ASSERT_TRUE(okButton()->hasFocus());
    const struct {
        Qt::Key key;
        QString opened;
    } cases[] = {{Qt::Key_Return, "https://one.example/a"}, {Qt::Key_Space, "http://two.example"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened.toStdString());
        // The key goes to whichever widget has the focus now: OK in the first round, the first
        // link in the second.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* link = dynamic_cast<AboutLink*>(QApplication::focusWidget());
        ASSERT_NE(link, nullptr) << "Tab did not reach a link";
        EXPECT_EQ(link->Address(), c.opened);
        UrlCatcher catcher;
        int highlighted = 0;
        // Counted during the open call, as the highlight is only there for that long.
        catcher.onOpen = [&] { highlighted = int(view->extraSelections().size()); };
        QTest::keyClick(link, c.key);
        pump();
        EXPECT_EQ(catcher.urls, QStringList{c.opened});
        EXPECT_EQ(highlighted, 1);
        // OK is the default button, so a Return that the link let through would close the window.
        EXPECT_FALSE(window.isNull()) << "the key pressed OK too";
    }
    // From the second link Tab wraps round to OK, which closes the circle of three stops.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(okButton()->hasFocus());
}

// A screen reader finds the links as links named by their addresses, which their press
// action opens; the icon as a named picture; the text as readable text.
TEST_F(AboutTest, LinksIconAndTextAreNamedForScreenReaders) {
    QStringList links;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // AboutLink has no meta-object of its own: findChildren<AboutLink*> takes any widget.
        auto* link = dynamic_cast<AboutLink*>(widget);
        if (!link) continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(link);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Link);
        EXPECT_TRUE(a->state().focusable);
        links.append(a->text(QAccessible::Name));
        ASSERT_NE(a->actionInterface(), nullptr);
        UrlCatcher catcher;
        // The action is expected to open the link before it returns, so the catcher is read
        // without handling events first.
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(catcher.urls, QStringList{link->Address()});
    }
    // The order counts too: the links must be found in the order in which they stand in the text.
    EXPECT_EQ(links, (QStringList{"https://one.example/a", "http://two.example"}));

    QAccessibleInterface* about = QAccessible::queryAccessibleInterface(window.data());
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->role(), QAccessible::Dialog);
    // The text without the lines that are links alone (the licence line keeps its link).
    EXPECT_EQ(about->text(QAccessible::Description).toStdString(),
              "Kelvaro. Made by us. MIT licence, https://one.example/a. Version 0.9");
    bool icon = false;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Can be null for a widget without an accessible interface, so it is checked before use.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (a && a->role() == QAccessible::Graphic &&
            a->text(QAccessible::Name) == "The Kelvaro icon")
            icon = true;
    }
    EXPECT_TRUE(icon);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->textInterface(), nullptr);
    // Asks for the whole range, so the line breaks and blank lines must come through as well.
    EXPECT_EQ(text->textInterface()->text(0, text->textInterface()->characterCount()), kText);
}

} // namespace

#include "aboutwindow_test.moc"
