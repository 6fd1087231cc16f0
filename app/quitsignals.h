// QuitSignals: turns SIGTERM, SIGINT and SIGHUP (what a logout, a shutdown or a closed terminal
// sends) into a Qt signal in the GUI thread, so they can run the same orderly quit as the menu.
#pragma once

#include <QObject>

class QSocketNotifier;

// The handler does nothing but write a byte to one end of a socket pair; a socket notifier on
// the other end emits quitRequested from the event loop. One object per process.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    // Restores the signals' default handling.
    ~QuitSignals() override;

signals:
    // One of the signals arrived (once per signal).
    void quitRequested(int signal);

private:
    void readSignals();

    QSocketNotifier* notifier = nullptr;
};
