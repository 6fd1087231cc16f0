// Accessible interfaces of the platform's windows, status texts and announcers.
#include "platform/accessibility.h"

#include "platform/window.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {

constexpr const char* kRoleProperty = "platformAccessibleRole";
// Sent() keeps this many messages, the newest.
constexpr int kSentKept = 1000;

// The announcer among the window's children, or null. (Announcer has no meta-object of its
// own, so findChild would take any QObject for one.)
Announcer* announcerOf(const QWidget* window) {
    if (!window) return nullptr;
    for (QObject* child : window->children())
        if (auto* announcer = dynamic_cast<Announcer*>(child)) return announcer;
    return nullptr;
}

// A top-level window: a frame (or a dialog when modal) named by its title, with its announcer,
// if it has one, as its last child.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(Window* window)
        : QAccessibleWidget(window, window->Type() == B_MODAL_WINDOW ? QAccessible::Dialog
                                                                     : QAccessible::Window) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + (announcerOf(widget()) ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index == widgets)
            if (Announcer* announcer = announcerOf(widget()))
                return QAccessible::queryAccessibleInterface(announcer);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        Announcer* announcer = announcerOf(widget());
        if (child && announcer && child->object() == announcer)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
};

// The notification an announcer speaks through.
class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        QObject* window = object() ? object()->parent() : nullptr;
        return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        auto* announcer = static_cast<Announcer*>(object());
        return t == QAccessible::Name && announcer ? announcer->Text() : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        // Nothing to show before the first message.
        auto* announcer = static_cast<Announcer*>(object());
        s.invisible = !announcer || announcer->Text().isEmpty();
        return s;
    }
};

// A status text: its fixed name, and what it shows as its text.
class StatusTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatusTextAccessible(StatusText* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text interface: plain text without a caret or a selection.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString all = shown();
        if (startOffset < 0) startOffset = 0;
        if (endOffset < 0 || endOffset > all.size()) endOffset = int(all.size());
        return startOffset < endOffset ? all.mid(startOffset, endOffset - startOffset) : QString();
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    using QAccessibleWidget::text;

private:
    QString shown() const { return static_cast<QLabel*>(widget())->text(); }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (!object) return nullptr;
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* label = dynamic_cast<StatusText*>(widget)) return new StatusTextAccessible(label);
    if (auto* window = dynamic_cast<Window*>(widget)) return new WindowAccessible(window);
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid()) return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    if (widget) widget->setProperty(kRoleProperty, int(role));
}

StatusText::StatusText(const QString& accessibleName, QWidget* parent) : QLabel(parent) {
    InstallAccessibility();
    // A label with an accessible name of its own sends no name change when its text changes.
    setAccessibleName(accessibleName);
}

Announcer* Announcer::Of(QWidget* widget) {
    QWidget* window = widget ? widget->window() : nullptr;
    if (!window) return nullptr;
    if (Announcer* announcer = announcerOf(window)) return announcer;
    return new Announcer(window);
}

Announcer::Announcer(QWidget* window) : QObject(window) {
    InstallAccessibility();
    QAccessibleEvent created(this, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
}

void Announcer::Say(const QString& message, const QString& kind) {
    if (message.isEmpty()) return;
    const qsizetype same = kind.isEmpty() ? -1 : pendingKinds.indexOf(kind);
    if (same >= 0) {
        pending.removeAt(same);
        pendingKinds.removeAt(same);
    }
    pending.append(message);
    pendingKinds.append(kind);
    if (flushQueued) return;
    flushQueued = true;
    QTimer::singleShot(0, this, [this] { Flush(); });
}

void Announcer::Flush() {
    flushQueued = false;
    if (pending.isEmpty()) return;
    // One sentence after another: a part followed by another ends with a full stop (unless it
    // ends with one already, or with ! or ?).
    QString message;
    for (const QString& part : pending) {
        if (!message.isEmpty()) {
            const QChar last = message.back();
            if (last != QLatin1Char('.') && last != QLatin1Char('!') && last != QLatin1Char('?'))
                message += QLatin1Char('.');
            message += QLatin1Char(' ');
        }
        message += part;
    }
    pending.clear();
    pendingKinds.clear();
    text = message;
    sent.append(message);
    if (sent.size() > kSentKept) sent.removeFirst();
    // The name first, so that whoever reads it on the notification finds the new message.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace platform
