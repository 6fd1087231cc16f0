// The about box's links as focusable widgets: the keys open them, screen readers find them.
#include "about/aboutlinks.h"

#include "about/aboutview.h"
#include "platform/point.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The link for a screen reader: role link, named by its address, pressed by its action.
class AboutLinkAccessible : public QAccessibleWidget {
public:
    explicit AboutLinkAccessible(AboutLink* link) : QAccessibleWidget(link, QAccessible::Link) {}

    // The cast is unchecked: it holds because the constructor accepts nothing but an AboutLink.
    AboutLink* link() const { return static_cast<AboutLink*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return link()->Address();
        case QAccessible::Description:
            return QCoreApplication::translate("TAboutWindow", "Opens in the web browser");
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override {
        // The press action goes ahead of the names the base class offers, so those stay available
        // and doAction passes them on.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            link()->Open();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

// AboutLink has no Q_OBJECT, so its meta-object reports QWidget and the class name can't tell it
// apart; the dynamic_cast does. Returning null leaves every other object to Qt's remaining
// factories.
QAccessibleInterface* linkFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (auto* link = dynamic_cast<AboutLink*>(static_cast<QWidget*>(object)))
        return new AboutLinkAccessible(link);
    return nullptr;
}

} // namespace

// The geometry is measured once, here, so the view must already have its size, text and fitted
// font, which the TAboutView constructor sees to.
AboutLink::AboutLink(TAboutView* aboutView, int linkIndex)
    : QWidget(aboutView->viewport()), view(aboutView), index(linkIndex) {
    // installFactory returns nothing; the comma expression gives the static a value, so the
    // factory is installed once, with the first link built.
    static const bool installed = (QAccessible::installFactory(linkFactory), true);
    (void)installed;
    // The text takes the presses; this widget only takes the keys.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Line end 0 belongs to the title, so link 0 ends at line end 1 and link 1 at line end 2.
    // Missing offsets are -1 and fail the test below, which leaves the address empty.
    const int start = view->LinkStart(index);
    const int end = view->LineEnd(index + 1);
    if (start < 0 || end <= start) {
        setFocusPolicy(Qt::NoFocus);
        hide();
        return;
    }
    setFocusPolicy(Qt::TabFocus);
    address = view->toPlainText().mid(start, end - start);
    // Over the link's text, from its first character to its last, a pixel round it.
    QTextCursor cursor(view->document());
    cursor.setPosition(start);
    const QRect first = view->cursorRect(cursor);
    cursor.setPosition(end);
    const QRect last = view->cursorRect(cursor);
    // The pixel added on the left can fall outside: a link starting at x = 0 would begin at -1,
    // and the intersection brings it back to 0.
    setGeometry(
        QRect(QPoint(first.left() - 1, first.top()), QPoint(last.left() + 1, first.bottom()))
            .intersected(view->viewport()->rect()));
}

void AboutLink::Open() {
    // A link the text lacks has no offset to click on, and a press action can arrive without the
    // keyboard.
    if (address.isEmpty()) return;
    // As a click on the link's first character: the link flashes and the browser opens it.
    QTextCursor cursor(view->document());
    cursor.setPosition(view->LinkStart(index));
    const QRect first = view->cursorRect(cursor);
    // Two pixels in keeps the point on the link's side of the boundary with any text before it,
    // since MouseDown finds the link again from the position.
    view->MouseDown(platform::Point(float(first.left() + 2), float(first.center().y())));
}

void AboutLink::paintEvent(QPaintEvent*) {
    // QWidget repaints when focus comes or goes, so the frame also disappears through here.
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void AboutLink::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Shift and the keypad modifier are left out of the mask, so Enter on the keypad still
        // opens the link.
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) break;
        event->accept();
        Open();
        return;
    default:
        break;
    }
    // The base class ignores keys it has no use for, which lets them travel on to the parent
    // widget.
    QWidget::keyPressEvent(event);
}
