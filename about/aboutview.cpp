// The about text: styles for the title and the two links, and opening a link on a click.
#include "about/aboutview.h"

#include "platform/color.h"
#include "platform/webbrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// The classic colours, kept wherever they can be read on the panel.
constexpr QColor kLinkColor(0, 0, 220);
constexpr QColor kTitleColor(0, 0, 0);
constexpr int kTitlePointSize = 16;
// The plain font is never made smaller than this to fit the text area.
constexpr double kSmallestPointSize = 6;

void applyFormat(QTextDocument* document, int start, int end, const QTextCharFormat& format) {
    if (start < 0 || end <= start) return;
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
}

} // namespace

TAboutView::TAboutView(platform::Rect frame, const char* text)
    : areaWidth(int(frame.Width()) + 1), areaHeight(int(frame.Height()) + 1),
      aboutText(QString::fromUtf8(text ? text : "")) {
    setGeometry(frame.ToQRect());

    // A plain read-only text: no frame, no scroll bars, no margin, no caret, no selection,
    // no keyboard focus and no context menu.
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setCursor(Qt::ArrowCursor);
    viewport()->setMouseTracking(true);
    document()->setDocumentMargin(0);

    // The text lies on the panel: the panel's colour behind it, and the colour of text on the
    // panel for the plain lines.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, platform::PanelBackgroundColor().ToQColor());
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);

    findLinks();
    setPlainText(aboutText);
    fitFont();
}

TAboutView::~TAboutView() = default;

// lineEnd[0] ends the title line; link i starts at the first "http://" or "https://" after
// lineEnd[i] and runs to the next newline, lineEnd[i + 1] (or to the end of a text without one).
// A text with fewer links leaves the missing offsets at -1, and those links are neither styled
// nor opened.
void TAboutView::findLinks() {
    lineEnd[0] = aboutText.indexOf(QLatin1Char('\n'));
    for (int i = 0; i < 2 && lineEnd[i] >= 0; ++i) {
        const int plain = aboutText.indexOf(QLatin1String("http://"), lineEnd[i]);
        const int secure = aboutText.indexOf(QLatin1String("https://"), lineEnd[i]);
        linkStart[i] = plain < 0 ? secure : secure < 0 ? plain : std::min(plain, secure);
        if (linkStart[i] < 0) break;
        lineEnd[i + 1] = aboutText.indexOf(QLatin1Char('\n'), linkStart[i]);
        if (lineEnd[i + 1] < 0) lineEnd[i + 1] = aboutText.size();
    }
}

QColor TAboutView::LinkColor(const QPalette& palette) {
    const QColor panel = palette.color(QPalette::Window);
    if (platform::Contrast(kLinkColor, panel) >= platform::kReadableContrast) return kLinkColor;
    return platform::ReadableOn(palette.color(QPalette::Link), panel);
}

QColor TAboutView::TitleColor(const QPalette& palette) {
    const QColor panel = palette.color(QPalette::Window);
    if (platform::Contrast(kTitleColor, panel) >= platform::kReadableContrast) return kTitleColor;
    return platform::ReadableOn(palette.color(QPalette::WindowText), panel);
}

void TAboutView::applyStyles() {
    const QFont base = document()->defaultFont();

    QTextCharFormat link;
    link.setFont(base);
    link.setForeground(LinkColor(palette()));
    for (int i = 0; i < 2; ++i)
        applyFormat(document(), linkStart[i], lineEnd[i + 1], link);

    QFont titleFont = base;
    titleFont.setPointSize(kTitlePointSize);
    titleFont.setBold(true);
    QTextCharFormat title;
    title.setFont(titleFont);
    title.setForeground(TitleColor(palette()));
    const int titleEnd = lineEnd[0] >= 0 ? lineEnd[0] : int(aboutText.size());
    applyFormat(document(), 0, titleEnd, title);
}

// The text area keeps its size whatever the desktop's font, and its lines never wrap: the
// plain font (the links' too) is made smaller, in half points, until every line fits the
// area's width and all of them its height. The title keeps its 16-point bold face.
void TAboutView::fitFont() {
    QFont base = document()->defaultFont();
    for (;;) {
        document()->setDefaultFont(base);
        applyStyles();
        if (linesFit()) return;
        if (base.pointSizeF() > 0) {
            if (base.pointSizeF() <= kSmallestPointSize) return;
            base.setPointSizeF(base.pointSizeF() - 0.5);
        } else {
            if (base.pixelSize() <= 8) return;
            base.setPixelSize(base.pixelSize() - 1);
        }
    }
}

bool TAboutView::linesFit() {
    QTextDocument* text = document();
    text->setTextWidth(areaWidth);
    if (text->documentLayout()->documentSize().height() > areaHeight) return false;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
        if (block.layout()->lineCount() > 1) return false;
    return true;
}

int TAboutView::linkAt(QPoint where) {
    const int offset = cursorForPosition(where).position();
    for (int i = 0; i < 2; ++i) {
        // The newline that ends the line counts as part of the link, so a click right of
        // the link's end on the same line hits it.
        if (linkStart[i] >= 0 && offset >= linkStart[i] && offset <= lineEnd[i + 1]) return i;
    }
    return -1;
}

void TAboutView::MouseDown(platform::Point where) {
    const int i = linkAt(QPoint(int(where.x), int(where.y)));
    if (i < 0) return;
    const int start = linkStart[i];
    const int end = lineEnd[i + 1];
    setHighlight(start, end);
    platform::OpenWebAddress(aboutText.mid(start, end - start).toStdString());
    setHighlight(-1, -1);
}

// Shows the range start..end as selected (or nothing for -1) and puts it on the screen at
// once, so the link is seen highlighted while the browser is asked to open it.
void TAboutView::setHighlight(int start, int end) {
    QList<QTextEdit::ExtraSelection> selections;
    if (start >= 0) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(document());
        selection.cursor.setPosition(start);
        selection.cursor.setPosition(end, QTextCursor::KeepAnchor);
        selection.format.setBackground(palette().highlight());
        selection.format.setForeground(palette().highlightedText());
        selections.append(selection);
    }
    setExtraSelections(selections);
    viewport()->repaint();
}

void TAboutView::mousePressEvent(QMouseEvent* event) {
    MouseDown(platform::Point(float(event->position().x()), float(event->position().y())));
    event->accept();
}

// The second press of a double click has already opened its link once; it and the other
// mouse events neither select nor move a caret.
void TAboutView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void TAboutView::mouseMoveEvent(QMouseEvent* event) {
    const bool onLink = linkAt(event->position().toPoint()) >= 0;
    viewport()->setCursor(onLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
    event->accept();
}

void TAboutView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
