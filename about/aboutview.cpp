// The about text: styles for the title and the two links, and opening a link on a click.
#include "about/aboutview.h"

#include "platform/color.h"
#include "platform/webbrowser.h"

#include <QFont>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr QColor kLinkColor(0, 0, 220);
constexpr QColor kTitleColor(0, 0, 0);
constexpr int kTitlePointSize = 16;

void applyFormat(QTextDocument* document, int start, int end, const QTextCharFormat& format) {
    if (start < 0 || end <= start) return;
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
}

} // namespace

TAboutView::TAboutView(platform::Rect frame, const char* text)
    : aboutText(QString::fromUtf8(text ? text : "")) {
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
    document()->setDocumentMargin(0);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, platform::PanelBackgroundColor().ToQColor());
    setPalette(colours);

    findLinks();
    setPlainText(aboutText);
    applyStyles();
}

TAboutView::~TAboutView() = default;

// lineEnd[0] ends the title line; link i starts at the first "http://" after lineEnd[i] and
// runs to the next newline, lineEnd[i + 1] (or to the end of a text without one). A text with
// fewer links leaves the missing offsets at -1, and those links are neither styled nor opened.
void TAboutView::findLinks() {
    lineEnd[0] = aboutText.indexOf(QLatin1Char('\n'));
    for (int i = 0; i < 2 && lineEnd[i] >= 0; ++i) {
        linkStart[i] = aboutText.indexOf(QLatin1String("http://"), lineEnd[i]);
        if (linkStart[i] < 0) break;
        lineEnd[i + 1] = aboutText.indexOf(QLatin1Char('\n'), linkStart[i]);
        if (lineEnd[i + 1] < 0) lineEnd[i + 1] = aboutText.size();
    }
}

void TAboutView::applyStyles() {
    const QFont base = document()->defaultFont();

    QTextCharFormat link;
    link.setFont(base);
    link.setForeground(kLinkColor);
    for (int i = 0; i < 2; ++i)
        applyFormat(document(), linkStart[i], lineEnd[i + 1], link);

    QFont titleFont = base;
    titleFont.setPointSize(kTitlePointSize);
    titleFont.setBold(true);
    QTextCharFormat title;
    title.setFont(titleFont);
    title.setForeground(kTitleColor);
    const int titleEnd = lineEnd[0] >= 0 ? lineEnd[0] : int(aboutText.size());
    applyFormat(document(), 0, titleEnd, title);
}

void TAboutView::MouseDown(platform::Point where) {
    const int offset = cursorForPosition(QPoint(int(where.x), int(where.y))).position();
    for (int i = 0; i < 2; ++i) {
        const int start = linkStart[i];
        const int end = lineEnd[i + 1];
        // The newline that ends the line counts as part of the link, so a click right of
        // the link's end on the same line hits it.
        if (start < 0 || offset < start || offset > end) continue;
        setHighlight(start, end);
        platform::OpenWebAddress(aboutText.mid(start, end - start).toStdString());
        setHighlight(-1, -1);
    }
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
    event->accept();
}

void TAboutView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
