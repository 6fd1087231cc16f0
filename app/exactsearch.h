// ExactSearch: the exact search behind "Is game solvable?" on a copy of the cells, in a thread
// of its own (or on the calling thread where no thread can be started); it says when it is done.
#pragma once

#include "engine/solver.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class ExactSearch : public QObject {
    Q_OBJECT
public:
    // Starts a thread that runs the job, as std::thread's constructor does, and throws what it
    // throws (std::system_error) when no thread can be started.
    using StartThread = std::function<std::thread(std::function<void()> job)>;
    // std::thread itself.
    static std::thread StartStdThread(std::function<void()> job);

    // The position (width x height tile ids, row by row) and the work budget, as solveClearing
    // takes them; startThread starts the search's thread (tests give one that fails or waits).
    ExactSearch(std::int32_t width, std::int32_t height, std::vector<std::int32_t> cells,
                std::int64_t budget, StartThread startThread = StartStdThread);
    // A search that is not done yet is left to finish on its own thread, which then tells
    // no one: it works only on what it holds itself, so the owner never waits for it (the game
    // quits at once, whatever the search still has to do).
    ~ExactSearch() override;
    ExactSearch(const ExactSearch&) = delete;
    ExactSearch& operator=(const ExactSearch&) = delete;

    // Starts the search in a thread of its own. Where no thread can be started the search runs
    // here, with the same answer, and is done when Start returns. Call it once.
    void Start();
    // Waits in a nested event loop until the search is done, as a modal alert waits: the
    // windows keep drawing and the queue of the window whose handler waits stays held, the
    // player's input is held back, and after 100 ms the cursor shows the game is busy. True
    // when the search is done; false when the loop was ended before (the application quits).
    bool Wait();

    bool Done() const { return done; }
    // True when no thread could be started and the search ran in Start.
    bool RanInline() const { return ranInline; }
    // What the search found; valid once it is done.
    const SolveResult& Result() const { return result; }

signals:
    // The search is done; emitted on the thread that made the object (for a search that ran
    // inline, from within Start).
    void finished();

private:
    struct Shared;
    void finish(SolveResult found);

    std::shared_ptr<Shared> shared;
    StartThread startThread;
    std::thread worker;
    SolveResult result;
    bool done = false;
    bool ranInline = false;
};
