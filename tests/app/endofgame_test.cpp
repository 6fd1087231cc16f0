// The end of a game: the window's score, the notice and new deal of a stuck one,
// and the hall of fame opened from the menu and for a cleared board.
#include "apptesthelpers.h"

#include "codes/messagecodes.h"
#include "fame/famewnd.h"
#include "view/board.h"

#include <QLineEdit>

namespace {

using platform::Rect;

// The window scores with the free function and its own cheat flag.
TEST_F(AppTest, WindowScoresWithItsCheatFlag) {
    openWindow();
    EXPECT_EQ(window->getScore(18, 8, 600), 224);
    command(MSG_HINT);
    EXPECT_EQ(window->getScore(18, 8, 600), 0);
}

// The hall-of-fame windows open now.
std::vector<FameWnd*> fameWindows() {
    std::vector<FameWnd*> found;
    for (platform::Window* w : platform::Window::Windows())
        if (auto* fame = dynamic_cast<FameWnd*>(w)) found.push_back(fame);
    return found;
}

void postEndOfGame(TMainWindow* window, std::int32_t seconds) {
    platform::Message end(MSG_END_OF_GAME);
    end.AddInt32(kTimeField, seconds);
    window->PostMessage(end);
}

TEST_F(AppTest, StuckBoardShowsTheNoticeAndDealsAgainWithoutScore) {
    openWindow();
    command(MSG_HINT);
    ASSERT_TRUE(removeOnePair(window));
    AlertCatcher alerts;
    postEndOfGame(window, 75);
    settle();

    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_EQ(alerts.Alerts()[0].title, "End of game");
    EXPECT_EQ(alerts.Alerts()[0].text, "No more moves possible!");
    EXPECT_EQ(alerts.Alerts()[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(window->BoardView()->tilesLeft(), 18 * 8);
    EXPECT_FALSE(window->BoardView()->canUndo());
    EXPECT_FALSE(window->Cheated());
    EXPECT_TRUE(fameWindows().empty());
}

TEST_F(AppTest, HallOfFameFromTheMenuHasNoResultAndOpensBelowLeftOfTheWindow) {
    openWindow();
    ASSERT_EQ(window->Frame().LeftTop(), platform::Point(100, 100));
    command(MSG_HALL_OF_FAME);
    const std::vector<FameWnd*> fame = fameWindows();
    ASSERT_EQ(fame.size(), 1u);
    EXPECT_EQ(fame[0]->NewScore(), -1);
    EXPECT_EQ(fame[0]->NameControl(), nullptr);
    EXPECT_EQ(fame[0]->Frame().LeftTop(), platform::Point(50, 130));
    EXPECT_FALSE(fame[0]->IsHidden());
    EXPECT_EQ(window->BoardView()->tilesLeft(), 18 * 8);
}

struct ClearedCase {
    std::uint32_t sizeCommand;
    int w, h;
    bool cheat;
};

TEST_F(AppTest, ClearedBoardOpensTheHallOfFameWithScoreTimeAndSize) {
    const ClearedCase cases[] = {{302, 24, 12, false}, {300, 14, 6, false}, {301, 18, 8, true}};
    for (const ClearedCase& c : cases) {
        if (!window) openWindow();
        command(c.sizeCommand);
        command(MSG_NEW_GAME);
        if (c.cheat) command(MSG_HINT);
        clearBoard(window);
        postEndOfGame(window, 600);
        settle();

        const std::vector<FameWnd*> fame = fameWindows();
        ASSERT_EQ(fame.size(), 1u) << c.w << "x" << c.h;
        const int expected = c.cheat ? 0 : window->getScore(c.w, c.h, 600);
        EXPECT_EQ(fame[0]->NewScore(), expected);
        // The result entered the (empty) table with the time and size it was given.
        ASSERT_EQ(fame[0]->NewRank(), 0);
        EXPECT_EQ(fame[0]->Score(0), expected);
        EXPECT_EQ(fame[0]->Time(0), 600);
        EXPECT_EQ(fame[0]->Size(0), std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(fame[0]->Frame().LeftTop(), platform::Point(50, 130));
        // No new deal until the hall of fame asks for one.
        EXPECT_EQ(window->BoardView()->tilesLeft(), 0);
        delete fame[0];
    }
}

TEST_F(AppTest, PlayedOutGameEntersTheHallOfFameAndItsOkDealsTheNextGame) {
    storeOptions(300, 306, 311); // 14x6, the quickest board
    openWindow();
    // Every deal can be cleared by always taking the pair the hint search finds.
    int removals = 0;
    while (removeOnePair(window))
        ++removals;
    ASSERT_EQ(removals, 14 * 6 / 2);
    settle(); // the board's end-of-game notice

    const std::vector<FameWnd*> fame = fameWindows();
    ASSERT_EQ(fame.size(), 1u);
    ASSERT_NE(fame[0]->NameControl(), nullptr);
    EXPECT_GT(fame[0]->NewScore(), 0);
    EXPECT_EQ(window->BoardView()->tilesLeft(), 0);

    fame[0]->NameControl()->setText("Ada");
    fame[0]->PostMessage(MSG_FAME_OK);
    settle();
    EXPECT_TRUE(fameWindows().empty());
    EXPECT_EQ(window->BoardView()->tilesLeft(), 14 * 6);
    EXPECT_FALSE(window->Cheated());
}

} // namespace
