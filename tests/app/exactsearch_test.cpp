// The exact search of "Is game solvable?" on its own: the same answer in its thread and inline
// where no thread can be started, one report when it is done, and an owner that goes before the
// answer neither waits for the thread nor hears from it.
#include "app/exactsearch.h"
#include "apptesthelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

struct Position {
    const char* name;
    std::int32_t width;
    std::int32_t height;
    std::vector<std::int32_t> cells;
    Clearing answer;
};

// Positions the greedy clearing does not clear, so the exact search is what decides.
const Position kPositions[] = {
    // The greedy clearing pairs the 1 at (0, 0) with the one at (1, 2) and is stuck; pairing
    // (0, 0) with (2, 2) clears the board.
    {"ClearableAnotherWay",
     4,
     4,
     {1, 2, 0, 0, 0, 3, 4, 4, 3, 1, 1, 3, 2, 0, 3, 1},
     Clearing::clearable},
    // Two crossed pairs in a block: each pair needs four segments.
    {"CrossedPairs", 2, 2, {1, 2, 2, 1}, Clearing::notClearable},
};

std::thread noThread(std::function<void()>) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

class ExactSearchTest : public ::testing::TestWithParam<Position> {};

TEST_P(ExactSearchTest, GivesTheSolversAnswerInItsThreadAndInlineAlike) {
    const Position& p = GetParam();
    const SolveResult direct = solveClearing(p.width, p.height, p.cells);
    ASSERT_EQ(direct.answer, p.answer);
    for (const bool threadStarts : {true, false}) {
        SCOPED_TRACE(threadStarts ? "in its thread" : "inline");
        ExactSearch search(p.width, p.height, p.cells, kDefaultSolveBudget,
                           threadStarts ? ExactSearch::StartThread(ExactSearch::StartStdThread)
                                        : ExactSearch::StartThread(noThread));
        int reports = 0;
        QObject::connect(&search, &ExactSearch::finished, [&reports] { ++reports; });
        search.Start();
        // Where no thread starts, the search is done before Start returns.
        EXPECT_EQ(search.RanInline(), !threadStarts);
        if (!threadStarts) {
            EXPECT_TRUE(search.Done());
        }
        EXPECT_TRUE(search.Wait());
        EXPECT_TRUE(search.Done());
        QCoreApplication::processEvents();
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(search.Result().answer, direct.answer);
        EXPECT_EQ(search.Result().work, direct.work);
        EXPECT_EQ(search.Result().sequence.size(), direct.sequence.size());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(GreedyFailingPositions, ExactSearchTest, ::testing::ValuesIn(kPositions),
                         [](const ::testing::TestParamInfo<Position>& info) {
                             return std::string(info.param.name);
                         });

TEST(ExactSearchOwner, GoneBeforeTheAnswerNeitherWaitsNorHearsFromTheThread) {
    const Position& p = kPositions[0];
    HeldSearchThread thread;
    int reports = 0;
    auto search = std::make_unique<ExactSearch>(p.width, p.height, p.cells, kDefaultSolveBudget,
                                                thread.Starter());
    QObject::connect(search.get(), &ExactSearch::finished, [&reports] { ++reports; });
    search->Start();
    EXPECT_FALSE(search->Done());
    QElapsedTimer clock;
    clock.start();
    search.reset();
    EXPECT_LT(clock.elapsed(), 1000);

    // The thread now searches to the end and finds nobody to tell.
    EXPECT_TRUE(thread.WaitForEnd());
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 0);
}

} // namespace
