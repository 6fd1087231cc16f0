// What assistive technology (a screen reader, over AT-SPI on Linux) is told about the game's
// windows: their roles, status texts that do not chatter, and short spoken messages.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// Installs, once, the accessible interfaces below with Qt (QAccessible::installFactory).
// Windows call it when they are made, so it is in place before anything asks for them. Other
// layers install their own interfaces the same way; the latest installed is asked first.
void InstallAccessibility();

// Gives a plain Qt widget another accessible role than Qt's own for its class, for instance
// a frame that is the window's status line (QAccessible::StatusBar).
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// A label that stays quiet: its accessible name is fixed ("Your time") while what it shows
// ("Your time: 00:01:05") is its accessible text, read when asked for. Changing the text sends
// no event, so a clock is not spoken every second; news worth telling goes to an Announcer.
class StatusText : public QLabel {
public:
    StatusText(const QString& accessibleName, QWidget* parent = nullptr);
};

// Tells assistive technology short messages, each once: an accessible object of the role
// notification among the window's children, named after the latest message. Each message is
// a name change followed by the notification showing, which screen readers speak at once.
// Messages said during one turn of the event loop go out together as one, joined into one
// sentence after another, so that one key press is one utterance that nothing cuts short.
class Announcer : public QObject {
public:
    // The announcer of the top-level window `widget` is in, made on first use; null for a
    // widget without a window.
    static Announcer* Of(QWidget* widget);

    explicit Announcer(QWidget* window);

    // Queues a message; it goes out when the event loop turns (or at Flush). A message with a
    // `kind` takes the place of one of the same kind still queued, so that a run of the same
    // step (Restart game undoes every move) is told by its last message alone.
    void Say(const QString& message, const QString& kind = QString());
    // Sends what was said and is not out yet, now.
    void Flush();
    // The latest message sent: the notification's accessible name.
    const QString& Text() const { return text; }
    // Every message sent so far, oldest first (for tests).
    const QStringList& Sent() const { return sent; }

private:
    QStringList pending;
    QStringList pendingKinds; // the kind of each pending message, empty for none
    QString text;
    QStringList sent;
    bool flushQueued = false;
};

} // namespace platform
