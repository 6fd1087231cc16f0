// A top-level window and its message queue. The window is a QWidget: views and plain Qt widgets
// (menu bar, labels, buttons, line edits, text views) are its children, placed in the window's
// coordinates (bounds (0, 0)-(width-1, height-1), right and bottom inclusive).
#pragma once

#include "platform/interfacedefs.h"
#include "platform/looper.h"
#include "platform/rect.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QPushButton;
class QTimer;

namespace platform {

class View;

class Window : public QWidget, public Looper {
public:
    // frame: the content area in screen coordinates, edges inclusive. The window starts hidden;
    // its queue is handled from the first Show on.
    Window(Rect frame, const char* title, window_type type, std::uint32_t flags);
    ~Window() override;

    // Adds a view (or any Qt widget) as a child at its frame; a view's AttachedToWindow follows.
    void AddChild(View* view);
    void AddChild(QWidget* widget, Rect frame, std::uint32_t resizingMode = B_FOLLOW_NONE);

    // Shows the window (the first Show draws every view and starts the queue and the pulse).
    // Every Show first moves the window into its screen's available area (MoveOnScreen).
    void Show();
    void Hide();
    bool IsHidden() const { return isHidden(); }
    // Closes the window: it is hidden and stops handling messages at once, and is destroyed
    // (its destructor runs) from the event loop right after the current event, or when the
    // application's loop ends, whichever comes first.
    void Quit();
    bool IsQuitting() const { return quitting_; }

    // Content area in screen coordinates and in window coordinates, edges inclusive.
    Rect Frame() const;
    Rect Bounds() const;
    void MoveBy(float dx, float dy);
    void MoveTo(float x, float y);
    // Moves the window, the window system's frame included, into the available area of the
    // screen it opens on where it reaches out of it; a window that lies inside stays where it
    // is, and one larger than the area keeps its frame's top-left corner at the area's, so its
    // title bar stays reachable. The screen is the one under the window's middle, else its
    // parent window's. Before the window system has framed the window, the parent's frame
    // stands in for its own.
    void MoveOnScreen();

    // The window this one belongs to for the window system (a dialog's main window), or null:
    // it stays over that window, and on Wayland it is that window's child
    // (xdg_toplevel.set_parent), placed by it and kept with it. Ownership does not change; the
    // parent is told to the window system when the window is shown.
    void SetParentWindow(Window* parent);
    Window* ParentWindow() const { return parentWindow_; }

    // Asks the window system to bring the window forward and give it the input. `token` is the
    // launcher's token of the start that asked for it (Wayland's xdg-activation), or empty; a
    // compositor that prevents focus stealing raises the window only with a token it issued.
    static void Activate(QWidget* window, const QString& token = {});
    // Makes the bounds (0, 0, width, height): width + 1 by height + 1 pixels. Children follow
    // by their resizing modes, then FrameResized is called.
    void ResizeTo(float width, float height);

    // Pulse interval in microseconds (0: no pulse). While the window runs, every view with
    // B_PULSE_NEEDED gets Pulse at this interval, in line with the window's messages.
    void SetPulseRate(std::int64_t microseconds);
    std::int64_t PulseRate() const { return pulseRate_; }

    // The button that Enter or Return presses while the window is active.
    void SetDefaultButton(QPushButton* button);
    QPushButton* DefaultButton() const { return defaultButton_; }

    const char* Title() const;
    window_type Type() const { return type_; }
    std::uint32_t Flags() const { return flags_; }

    // Hooks. QuitRequested: asked when the window is closed by its close button or gets
    // B_QUIT_REQUESTED; returning true lets it close (the base version returns true).
    // FrameResized: after the size changed.
    virtual bool QuitRequested() { return true; }
    virtual void FrameResized(float width, float height);

    // Handles B_QUIT_REQUESTED (QuitRequested, then Quit) and ignores everything else.
    void MessageReceived(Message* message) override;

    // The windows alive now, oldest first.
    static std::vector<Window*> Windows();

    // Applies the resizing modes of the children of parent after it changed from oldWidth x
    // oldHeight pixels to its present size; recurses into children whose size changed.
    static void LayoutChildren(QWidget* parent, int oldWidth, int oldHeight);
    // Gives a Qt widget a resizing mode (views take theirs from their constructor).
    static void SetResizingMode(QWidget* widget, std::uint32_t resizingMode);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class View;
    friend class Application;

    void pulse();
    void applyResize();
    // Queues a call in line with the window's messages (mouse presses of its views).
    void post(std::function<void()> call) { EnqueueCall(std::move(call)); }
    // Hides the window, drops its queue and stops its pulse: the part of Quit that runs at once.
    void stopForQuit();

    window_type type_;
    std::uint32_t flags_;
    std::int64_t pulseRate_ = 0;
    QTimer* pulseTimer_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    QPointer<Window> parentWindow_;
    QByteArray title_;
    bool pulsePending_ = false;
    bool shownOnce_ = false;
    bool quitting_ = false;
    QSize laidOutSize_;
};

} // namespace platform
