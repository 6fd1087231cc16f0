// The application object: Qt's application, the event loop and quitting.
#include "platform/application.h"

#include "platform/platformcodes.h"
#include "platform/window.h"

#include <QApplication>
#include <QMetaObject>

namespace platform {

namespace {

Application* gApplication = nullptr;

// The command line when the program passes none. Qt keeps references to it for the
// application's lifetime.
int gArgc = 1;
char gProgramName[] = "kelvaro";
char* gArgv[] = {gProgramName, nullptr};

void destroyAllWindows() {
    for (auto windows = Window::Windows(); !windows.empty(); windows = Window::Windows())
        delete windows.front();
}

} // namespace

Application::Application(const char* signature, int* argc, char** argv)
    : signature_(signature ? signature : "") {
    if (!QCoreApplication::instance()) {
        if (argc && argv && *argc > 0)
            ownApp_ = std::make_unique<QApplication>(*argc, argv);
        else
            ownApp_ = std::make_unique<QApplication>(gArgc, gArgv);
    }
    // The game decides when to quit (B_QUIT_REQUESTED), not Qt when its last window closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    gApplication = this;
}

Application::~Application() {
    destroyAllWindows();
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::Current() {
    return gApplication;
}

void Application::Run() {
    if (quitting_) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            RunAsHandler([this] { ReadyToRun(); });
            StartRunning();
        },
        Qt::QueuedConnection);
    QCoreApplication::exec();
    destroyAllWindows();
}

void Application::Quit() {
    quitting_ = true;
    QCoreApplication::exit(0);
}

bool Application::QuitRequested() {
    for (Window* w : Window::Windows()) {
        // A window may have been destroyed by another window's QuitRequested.
        auto alive = Window::Windows();
        if (std::find(alive.begin(), alive.end(), w) == alive.end() || w->IsQuitting()) continue;
        if (!w->QuitRequested()) return false;
        w->Quit();
    }
    return true;
}

void Application::MessageReceived(Message* message) {
    if (message->what == B_QUIT_REQUESTED) {
        if (!quitting_ && QuitRequested()) Quit();
        return;
    }
    Looper::MessageReceived(message);
}

} // namespace platform
