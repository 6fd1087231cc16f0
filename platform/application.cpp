// The application object: Qt's application, the event loop and quitting.
#include "platform/application.h"

#include "platform/platformcodes.h"
#include "platform/window.h"

#include <QApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

// Qt's painter and its image conversions and scalings hand a large piece of work to Qt's thread
// pool, cut in parts, and wait until the pool has done them, unless the calling thread is one
// of the pool's own; they ask this function. Where no thread can be started (a process or user
// at its limit of threads) the pool never runs the parts and the wait never ends: the game
// hung in its first paint, or in the first button of an alert. So for the process's main
// thread, where all the game's windows are painted, the answer is yes, and Qt does such work
// on it, in one go, as it does on a pool's own thread. For every other thread Qt's own answer
// holds. This definition, part of the program, stands in for Qt's own, which it asks through
// the dynamic linker.
bool QThreadPool::contains(const QThread* thread) const {
    if (thread && thread == QThread::currentThread() && ::syscall(SYS_gettid) == ::getpid())
        return true;
    using Contains = bool (*)(const QThreadPool*, const QThread*);
    static const auto qtContains =
        reinterpret_cast<Contains>(::dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));
    return qtContains && qtContains(this, thread);
}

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
