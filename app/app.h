// TApp: the application object; it opens the main window and the about box, keeps the game to
// one running copy per user and display, and quits in order on a signal or the session's end.
#pragma once

#include "app/singlelaunch.h"
#include "platform/application.h"

#include <QPointer>
#include <QString>

#include <memory>

class QTranslator;
class QuitSignals;
class TMainWindow;
struct CommandLine;

// The application's signature: it names the program to the platform.
extern const char app_sign[];

class TApp : public platform::Application {
public:
    // argc and argv: the program's command line, for Qt's own options (platform::Application);
    // without one the game starts as if it had none.
    TApp(int* argc = nullptr, char** argv = nullptr);
    ~TApp() override;

    // Running when no other copy of the game runs for this user on this display; HandedOver
    // when the running copy has been asked to bring its window forward, and Failed when it
    // cannot be reached (standard error says so): in both cases this one ends without running.
    // `line` gives the display of Qt's -display option; the running copy is handed the
    // launcher's token for bringing a window forward: on Wayland `waylandToken`
    // (XDG_ACTIVATION_TOKEN), on X11 `x11StartupId` (DESKTOP_STARTUP_ID). Each may be left
    // out.
    struct LaunchDetails {
        const CommandLine* line = nullptr;
        QString waylandToken;
        QString x11StartupId;
    };
    SingleLaunch::Claim claimLaunch(const LaunchDetails& details);
    SingleLaunch::Claim claimLaunch();
    // For a start that ends without a window: tells an X11 desktop that its launch is over, so
    // the launcher stops showing that the game is starting (platform::EndStartupNotification).
    void EndLaunchFeedback(const LaunchDetails& details);

    // Removes what killed saves left in the settings folder, then opens the main window at
    // (100, 100)-(699, 514).
    void ReadyToRun() override;
    // Quits as the base does; once the windows agree, this copy takes no more launches (its
    // server closes and the lock is given up) before anything is saved, so a start during the
    // quit opens a window of its own.
    bool QuitRequested() override;
    // Opens a new about box at (300, 200).
    void AboutRequested() override;

    // The desktop session ends (QGuiApplication::commitDataRequest): a win whose name box is
    // open, the options and the game in progress are written at once, and the quit of the menu
    // follows.
    void SessionEnds();

    // The main window, or null before ReadyToRun and once it is gone.
    TMainWindow* MainWindow() const;

private:
    // Brings the main window forward (the hall of fame, an alert or the about box over it,
    // when one is open), with the launcher's token of the start that asked for it.
    void bringForward(const QString& token);
    void loadTranslations();
    // SIGTERM, SIGINT, SIGHUP and the session's end: the same quit as the menu's.
    void quitInOrder();

    // Not owned: a shown window owns itself. Null once it is gone.
    QPointer<TMainWindow> mainWindow;
    std::unique_ptr<SingleLaunch> launch;
    std::unique_ptr<QuitSignals> quitSignals;
    // The game's texts and Qt's own (the line edit's menu) in the desktop's language; empty
    // when there is no translation for it.
    std::unique_ptr<QTranslator> gameTexts;
    std::unique_ptr<QTranslator> qtTexts;
};
