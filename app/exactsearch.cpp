// ExactSearch: the exact search behind "Is game solvable?" in a thread of its own, inline where
// no thread can be started, and the wait for it that holds the player's input back.
#include "app/exactsearch.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <QTimer>

#include <mutex>
#include <system_error>
#include <utility>

namespace {

// How long the search may run before the cursor shows it.
constexpr int kBusyCursorMs = 100;

// Holds back the player's input to every window while it lives: what a modal alert does, for
// the time before the alert can be shown.
class InputHold : public QObject {
public:
    InputHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputHold() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

} // namespace

// What the search's thread works on, shared with the owner. The position is fixed before the
// thread starts and only read after; the thread keeps the whole block alive as long as it runs,
// so an owner destroyed first (the game quits during a search) leaves nothing dangling. Under
// the mutex the owner is cleared when it goes, and the thread hands over its answer only while
// the owner is still there: the queued call it posts then is dropped by Qt if the owner is
// destroyed before it runs. The solver itself uses no object with static storage, so a thread
// still running while the process exits touches nothing that exit destroys.
struct ExactSearch::Shared {
    std::int32_t width;
    std::int32_t height;
    std::vector<std::int32_t> cells;
    std::int64_t budget;

    std::mutex mutex;
    ExactSearch* owner = nullptr; // guarded by mutex
    bool delivered = false;       // guarded by mutex: the answer is on its way to the owner

    SolveResult search() const { return solveClearing(width, height, cells, budget); }

    // Runs on the search's thread.
    void searchAndDeliver() {
        SolveResult found = search();
        const std::lock_guard lock(mutex);
        if (!owner) return;
        delivered = true;
        ExactSearch* to = owner;
        QMetaObject::invokeMethod(
            to, [to, found = std::move(found)]() mutable { to->finish(std::move(found)); },
            Qt::QueuedConnection);
    }
};

std::thread ExactSearch::StartStdThread(std::function<void()> job) {
    return std::thread(std::move(job));
}

ExactSearch::ExactSearch(std::int32_t width, std::int32_t height, std::vector<std::int32_t> cells,
                         std::int64_t budget, StartThread start)
    : shared(std::make_shared<Shared>()), startThread(std::move(start)) {
    shared->width = width;
    shared->height = height;
    shared->cells = std::move(cells);
    shared->budget = budget;
    shared->owner = this;
}

ExactSearch::~ExactSearch() {
    bool delivered = false;
    {
        const std::lock_guard lock(shared->mutex);
        shared->owner = nullptr;
        delivered = shared->delivered;
    }
    if (!worker.joinable()) return;
    // A thread that has handed over its answer is returning; one that has not may have all of
    // its budget still to spend, and nobody waits for that.
    if (delivered)
        worker.join();
    else
        worker.detach();
}

void ExactSearch::Start() {
    try {
        worker = startThread([keep = shared] { keep->searchAndDeliver(); });
        return;
    } catch (const std::system_error&) {
        // No thread to be had (a process or thread limit): the same search, here and now.
    }
    ranInline = true;
    finish(shared->search());
}

bool ExactSearch::Wait() {
    if (done) return true;
    const InputHold hold;
    QEventLoop loop;
    connect(this, &ExactSearch::finished, &loop, &QEventLoop::quit);
    bool busy = false;
    QTimer busyCursor;
    busyCursor.setSingleShot(true);
    connect(&busyCursor, &QTimer::timeout, [&busy] {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        busy = true;
    });
    busyCursor.start(kBusyCursorMs);
    loop.exec();
    busyCursor.stop();
    if (busy) QGuiApplication::restoreOverrideCursor();
    return done;
}

void ExactSearch::finish(SolveResult found) {
    result = std::move(found);
    done = true;
    emit finished();
}
