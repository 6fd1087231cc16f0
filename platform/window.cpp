// Top-level windows: geometry with inclusive edges, resizing modes of the children, the pulse,
// closing and quitting.
#include "platform/window.h"

#include "platform/accessibility.h"
#include "platform/platformcodes.h"
#include "platform/screen.h"
#include "platform/view.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr const char* kResizingModeProperty = "platformResizingMode";

std::vector<Window*>& registry() {
    static std::vector<Window*> windows;
    return windows;
}

Qt::WindowFlags qtFlags(window_type type, std::uint32_t flags) {
    Qt::WindowFlags f = (type == B_MODAL_WINDOW ? Qt::Dialog : Qt::Window) |
                        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (type != B_MODAL_WINDOW) f |= Qt::WindowMinimizeButtonHint;
    if (!(flags & B_NOT_ZOOMABLE) && !(flags & B_NOT_RESIZABLE) && type != B_MODAL_WINDOW)
        f |= Qt::WindowMaximizeButtonHint;
    return f;
}

std::optional<std::uint32_t> resizingModeOf(QWidget* w) {
    if (auto* v = dynamic_cast<View*>(w)) return v->ResizingMode();
    QVariant p = w->property(kResizingModeProperty);
    if (p.isValid()) return p.toUInt();
    return std::nullopt;
}

// One axis of a resizing mode: the new start and length of a child whose parent grew by delta.
void follow(bool first, bool second, int delta, int* start, int* length) {
    if (first && second)
        *length = std::max(0, *length + delta);
    else if (second)
        *start += delta;
    else if (!first)
        *start += delta / 2; // neither edge: stays centred
}

} // namespace

Window::Window(Rect frame, const char* title, window_type type, std::uint32_t flags)
    : QWidget(nullptr, qtFlags(type, flags)), type_(type), flags_(flags),
      title_(title ? title : "") {
    // The window's accessible interface (a frame or a dialog) is the platform's own.
    InstallAccessibility();
    setWindowTitle(QString::fromUtf8(title_));
    if (type == B_MODAL_WINDOW) setWindowModality(Qt::ApplicationModal);
    QRect g = frame.ToQRect();
    setGeometry(g);
    if (flags & B_NOT_RESIZABLE) setFixedSize(g.size());
    laidOutSize_ = g.size();
    registry().push_back(this);
}

Window::~Window() {
    std::erase(registry(), this);
    // Children are destroyed by QWidget; the views' destructors still see a Window.
    const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* c : children)
        delete c;
}

std::vector<Window*> Window::Windows() {
    return registry();
}

void Window::AddChild(View* view) {
    QRect g = view->geometry();
    view->setParent(this);
    view->setGeometry(g);
    view->show();
    view->attachedToWindowTree();
    if (shownOnce_) view->drawFirstTime();
}

void Window::AddChild(QWidget* widget, Rect frame, std::uint32_t resizingMode) {
    widget->setParent(this);
    widget->setGeometry(frame.ToQRect());
    SetResizingMode(widget, resizingMode);
    widget->show();
}

void Window::Show() {
    if (quitting_) return;
    MoveOnScreen();
    if (parentWindow_ && parentWindow_->windowHandle()) {
        // The window system learns of the parent with the window it makes for this one.
        create();
        if (QWindow* own = windowHandle()) own->setTransientParent(parentWindow_->windowHandle());
    }
    if (!shownOnce_) {
        shownOnce_ = true;
        for (View* v : View::ChildViews(this))
            v->drawFirstTime();
        StartRunning();
        SetPulseRate(pulseRate_);
    }
    show();
    activateWindow();
}

void Window::Hide() {
    hide();
}

void Window::stopForQuit() {
    quitting_ = true;
    hide();
    ClearQueue();
    if (pulseTimer_) pulseTimer_->stop();
}

void Window::Quit() {
    if (quitting_) return;
    stopForQuit();
    // Destroyed from a fresh event, never from inside one of its own handlers or signals.
    QPointer<Window> self(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [self] { delete self.data(); }, Qt::QueuedConnection);
}

void Window::MoveOnScreen() {
    const QRect content = geometry();
    const Window* screenOf = this;
    if (parentWindow_ && !QGuiApplication::screenAt(content.center())) screenOf = parentWindow_;
    const Rect area = ScreenAvailableFrame(screenOf);
    FrameInsets frame = WindowFrameInsets(this);
    const bool framed = frame.left != 0 || frame.top != 0 || frame.right != 0 || frame.bottom != 0;
    if (!framed && !isVisible() && parentWindow_) frame = WindowFrameInsets(parentWindow_);
    // low..high: where the content's first pixel may lie on one axis.
    auto into = [](float start, float length, float low, float high) {
        return std::max(low, std::min(start, high - length + 1));
    };
    const float x = into(float(content.left()), float(content.width()), area.left + frame.left,
                         area.right - frame.right);
    const float y = into(float(content.top()), float(content.height()), area.top + frame.top,
                         area.bottom - frame.bottom);
    if (x != float(content.left()) || y != float(content.top())) MoveTo(x, y);
}

void Window::SetParentWindow(Window* parent) {
    parentWindow_ = parent;
}

void Window::Activate(QWidget* window, const QString& token) {
    if (!window) return;
    // Qt 6.4 has no call that activates a window with a given token. Its Wayland plugin reads
    // XDG_ACTIVATION_TOKEN when a window is asked to activate and takes it out of the
    // environment; a token it did not use goes too, so no later activation takes it.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (wayland && !token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token.toLatin1());
    window->activateWindow();
    if (wayland && !token.isEmpty()) qunsetenv("XDG_ACTIVATION_TOKEN");
}

Rect Window::Frame() const {
    return Rect::FromQRect(geometry());
}

Rect Window::Bounds() const {
    return Rect(0, 0, float(width() - 1), float(height() - 1));
}

void Window::MoveBy(float dx, float dy) {
    setGeometry(geometry().translated(int(std::lround(dx)), int(std::lround(dy))));
}

void Window::MoveTo(float x, float y) {
    QRect g = geometry();
    g.moveTo(int(std::lround(x)), int(std::lround(y)));
    setGeometry(g);
}

void Window::ResizeTo(float width, float height) {
    QSize s(int(std::lround(width)) + 1, int(std::lround(height)) + 1);
    if (flags_ & B_NOT_RESIZABLE)
        setFixedSize(s);
    else
        resize(s);
    applyResize();
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyResize();
}

// Lays the children out for the new size, once per size change, whether it came through
// ResizeTo or from the window system.
void Window::applyResize() {
    if (size() == laidOutSize_) return;
    QSize old = laidOutSize_;
    laidOutSize_ = size();
    LayoutChildren(this, old.width(), old.height());
    FrameResized(float(width() - 1), float(height() - 1));
}

void Window::FrameResized(float, float) {}

void Window::LayoutChildren(QWidget* parent, int oldWidth, int oldHeight) {
    int dw = parent->width() - oldWidth;
    int dh = parent->height() - oldHeight;
    if (dw == 0 && dh == 0) return;
    const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* c : children) {
        if (c->isWindow()) continue;
        auto mode = resizingModeOf(c);
        if (!mode) continue;
        QRect g = c->geometry();
        int x = g.x(), y = g.y(), w = g.width(), h = g.height();
        follow(*mode & B_FOLLOW_LEFT, *mode & B_FOLLOW_RIGHT, dw, &x, &w);
        follow(*mode & B_FOLLOW_TOP, *mode & B_FOLLOW_BOTTOM, dh, &y, &h);
        if (QRect(x, y, w, h) == g) continue;
        c->setGeometry(x, y, w, h);
        if (auto* v = dynamic_cast<View*>(c))
            v->syncBackingSize(); // lays out the view's own children
        else if (w != g.width() || h != g.height())
            LayoutChildren(c, g.width(), g.height());
    }
}

void Window::SetResizingMode(QWidget* widget, std::uint32_t resizingMode) {
    widget->setProperty(kResizingModeProperty, QVariant::fromValue(uint(resizingMode)));
}

void Window::SetPulseRate(std::int64_t microseconds) {
    pulseRate_ = std::max<std::int64_t>(0, microseconds);
    if (!pulseTimer_) {
        pulseTimer_ = new QTimer(this);
        pulseTimer_->setTimerType(Qt::PreciseTimer);
        connect(pulseTimer_, &QTimer::timeout, this, [this] { pulse(); });
    }
    if (shownOnce_ && !quitting_ && pulseRate_ > 0)
        pulseTimer_->start(int(std::max<std::int64_t>(1, pulseRate_ / 1000)));
    else
        pulseTimer_->stop();
}

// A pulse waits in the queue like a message; at most one waits at a time, so a blocked window
// gets one pulse when it is free again rather than a burst.
void Window::pulse() {
    if (pulsePending_ || quitting_) return;
    pulsePending_ = true;
    post([this] {
        pulsePending_ = false;
        QList<QPointer<View>> views;
        for (View* v : View::ChildViews(this, true))
            if (v->Flags() & B_PULSE_NEEDED) views.append(v);
        for (const auto& v : views)
            if (v) v->Pulse();
    });
}

void Window::SetDefaultButton(QPushButton* button) {
    if (defaultButton_) defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button) button->setDefault(true);
}

const char* Window::Title() const {
    return title_.constData();
}

void Window::MessageReceived(Message* message) {
    if (message->what == B_QUIT_REQUESTED) {
        if (QuitRequested()) Quit();
        return;
    }
    Looper::MessageReceived(message);
}

void Window::closeEvent(QCloseEvent* event) {
    // The close button asks the window, through its queue, like B_QUIT_REQUESTED does.
    event->ignore();
    if (!quitting_) PostMessage(B_QUIT_REQUESTED);
}

void Window::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_ &&
        defaultButton_->isEnabled() && defaultButton_->isVisible()) {
        defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace platform
