// TApp: the application object; it opens the main window and the about box, keeps the game to
// one running copy per user and display, and quits in order on a signal or the session's end.
#include "app/app.h"

#include "about/abouttext.h"
#include "about/aboutwindow.h"
#include "app/commandline.h"
#include "app/keptgamefile.h"
#include "app/mainwindow.h"
#include "app/quitsignals.h"
#include "app/singlelaunch.h"
#include "fame/fametable.h"
#include "fame/famewnd.h"
#include "platform/platformcodes.h"
#include "platform/resources.h"
#include "platform/startupnotification.h"
#include "settings/tpreferences.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTranslator>

const char app_sign[] = "application/x-vnd.Tamn-Kelva";

TApp::TApp(int* argc, char** argv)
    : platform::Application(app_sign, argc, argv), launch(std::make_unique<SingleLaunch>()) {
    QCoreApplication::setApplicationName(QStringLiteral("Kelvaro"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kelvaro::kAboutVersion));
    // No application display name: Qt would append it to every window title it hands the
    // window system ("About — Kelvaro"), and each window's title is to be shown as it stands.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kelvaro.Kelvaro"));
    loadTranslations();
    // Every owner of keys in the settings file: a save of a file grown beyond its limits keeps
    // their keys. A new owner is added here.
    for (TPreferences::KeyOwner owner : {&TMainWindow::KeepsKey, &FameTable::KeepsKey})
        TPreferences::KeepKeysOf(owner);
    // The icon at every size it is drawn at, each a picture of its own size (16 to 256 pixels);
    // the window system takes the size it shows.
    QIcon icon;
    const QDir icons(QStringLiteral(":/kelvaro/icons"));
    for (const QString& name : icons.entryList(QDir::Files)) {
        const QString path = icons.filePath(name);
        icon.addFile(path, QImageReader(path).size());
    }
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
    QObject::connect(launch.get(), &SingleLaunch::activationRequested, launch.get(),
                     [this](const QString& token) { bringForward(token); });

    // A logout or shutdown sends SIGTERM (a closed terminal SIGHUP, Ctrl+C SIGINT); the desktop
    // session asks for the data first. Each runs the quit of the menu, so the options are
    // written. The handlers only hand the signal to the event loop.
    quitSignals = std::make_unique<QuitSignals>();
    QObject::connect(quitSignals.get(), &QuitSignals::quitRequested, launch.get(),
                     [this] { quitInOrder(); });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, launch.get(),
                     [this](QSessionManager&) { SessionEnds(); });
    // Any other end of the loop (Qt's own quit) also stops taking launches before the
    // windows, and with them the options, are saved.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, launch.get(),
                     [this] { launch->release(); });
}

TApp::~TApp() = default;

void TApp::SessionEnds() {
    // The session may end the process once this returns: a win whose name box is open, the
    // options and the game in progress go now; the quit follows from the queue.
    for (platform::Window* w : platform::Window::Windows())
        if (auto* fame = dynamic_cast<FameWnd*>(w)) fame->KeepNewEntry(true);
    if (mainWindow) {
        mainWindow->SaveOptions();
        mainWindow->KeepGame();
    }
    quitInOrder();
}

void TApp::quitInOrder() {
    PostMessage(B_QUIT_REQUESTED);
}

bool TApp::QuitRequested() {
    if (!platform::Application::QuitRequested()) return false;
    launch->release();
    return true;
}

SingleLaunch::Claim TApp::claimLaunch() {
    return claimLaunch(LaunchDetails{});
}

SingleLaunch::Claim TApp::claimLaunch(const LaunchDetails& details) {
    if (details.line)
        launch->SetDisplayArgument(QString::fromLocal8Bit(details.line->x11Display.c_str()));
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    launch->SetActivationToken(wayland ? details.waylandToken : details.x11StartupId);
    return launch->claim();
}

void TApp::EndLaunchFeedback(const LaunchDetails& details) {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        platform::EndStartupNotification(details.x11StartupId);
}

void TApp::ReadyToRun() {
    TPreferences::RemoveLeftovers(TPreferences::kFileName);
    TPreferences::RemoveLeftovers(keptgame::kFileName);
    mainWindow = new TMainWindow(platform::Rect(100, 100, 699, 514));
    mainWindow->Show();
}

void TApp::AboutRequested() {
    auto* about = new TAboutWindow(TAboutWindow::Text().toUtf8().constData());
    // A child of the main window for the window system, so that it stays over it and, on
    // Wayland, is placed by it.
    about->SetParentWindow(mainWindow);
    about->MoveBy(300, 200);
    about->Show();
}

// The desktop's languages in order of preference (LANGUAGE, else LC_ALL, LC_MESSAGES, LANG), as
// every Qt application reads them; the first one the game has a catalogue for wins. Without
// one (English, the C locale, a language not translated) the texts stay as written.
void TApp::loadTranslations() {
    const QLocale desktop;
    gameTexts = std::make_unique<QTranslator>();
    if (gameTexts->load(desktop, QStringLiteral("kelvaro"), QStringLiteral("_"),
                        QStringLiteral(":/kelvaro/i18n")))
        QCoreApplication::installTranslator(gameTexts.get());
    else
        gameTexts.reset();
    // Qt's own texts, where the distribution installed them, in the language the game uses.
    qtTexts = std::make_unique<QTranslator>();
    if (gameTexts &&
        qtTexts->load(QLocale(gameTexts->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts.get());
    else
        qtTexts.reset();
}

TMainWindow* TApp::MainWindow() const {
    return mainWindow;
}

void TApp::bringForward(const QString& token) {
    if (!mainWindow) return;
    if (mainWindow->isMinimized()) mainWindow->showNormal();
    mainWindow->raise();
    // An open alert, hall of fame or about box holds the input: it comes to the front over the
    // window and takes the activation, which a token allows once.
    QWidget* target = QApplication::activeModalWidget();
    if (target)
        target->raise();
    else
        target = mainWindow;
    platform::Window::Activate(target, token);
}
