// Tests of a kept game: taken from a game and replayed onto another as it was; every kind of
// damage found, and a game that fails to restore left alone.
#include "engine/keptgame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Plays seeded 18x8 games, takes kept games from them and restores those onto other games,
// comparing cells, deal and both histories. Equal seeds give equal deals, so playedGame called
// with different counts yields several states of one game, and one call can serve as the expected
// result of another. The damage tests start from a sound kept game, spoil it by one table row and
// check both the verdict and that the target game is unchanged. The last test covers games that
// are refused without being damaged.
constexpr std::int32_t k18x8 = 301;
constexpr std::int32_t kMedium = 312;

// An 18x8 game dealt from a seed, `removals` pairs removed by the hint, then `undos` undone.
Game playedGame(int removals, int undos, std::uint32_t seed = 11) {
    Game game(seed);
    // Set before newGame, because the deal depends on it; 5 is also the shuffle that restoring a
    // kMedium game sets.
    game.SetShuffle(5);
    game.setSize(18, 8);
    game.newGame();
    for (int i = 0; i < removals; ++i) {
        std::int32_t x1, y1, x2, y2;
        Path line;
        // EXPECT and not ASSERT, since gtest's fatal assertions need a function returning void.
        EXPECT_TRUE(game.getHint_I(x1, y1, x2, y2, line));
        EXPECT_TRUE(game.removePair(x1, y1, x2, y2).removable());
    }
    // Each undo moves a removal to the redo list: 5 removals and 2 undos leave 3 to undo and 2 to
    // redo.
    for (int i = 0; i < undos; ++i)
        game.undo();
    return game;
}

TEST(KeptGame, IsTakenWithItsDealAndReplaysAsItWas) {
    const Game played = playedGame(5, 2);
    const KeptGame kept = keptGameOf(played, k18x8, kMedium, 123'456, true);
    EXPECT_EQ(kept.cells, played.Cells());
    EXPECT_EQ(kept.undoList.size(), 3u);
    EXPECT_EQ(kept.redoList.size(), 2u);
    // The same seed with nothing removed gives back the full deal.
    EXPECT_EQ(kept.deal, playedGame(0, 0).Cells());
    EXPECT_EQ(kept.playedMs, 123'456);
    EXPECT_TRUE(kept.cheated);

    Game restored(99); // another game, on another size
    restored.setSize(30, 16);
    restored.SetDelay(750);
    ASSERT_EQ(restoreKeptGame(kept, restored), KeptGameCheck::restorable);
    EXPECT_EQ(restored.GetWidth(), 18);
    EXPECT_EQ(restored.Cells(), played.Cells());
    EXPECT_EQ(restored.GetUndoList(), played.GetUndoList());
    EXPECT_EQ(restored.GetRedoList(), played.GetRedoList());
    EXPECT_EQ(restored.GetShuffle(), 5);
    EXPECT_EQ(restored.GetDelay(), 750); // not the game's to keep
    EXPECT_EQ(keptGameOf(restored, k18x8, kMedium, 123'456, true), kept);
    // Restart, then Redo all the way: the removals come back in their order.
    Game again = restored;
    while (again.undo()) {
    }
    EXPECT_EQ(again.Cells(), kept.deal);
    // Redoes all 5 removals, the 2 that were undone before keeping included, so the result is
    // compared with playedGame(5, 0) and not with played.
    while (again.redo()) {
    }
    EXPECT_EQ(again.Cells(), playedGame(5, 0).Cells());
}

// Both games start from seed 42 and only one is restored, so their next deals agree only if
// restoring leaves the random sequence where it was.
TEST(KeptGame, RestoringKeepsTheGamesOwnRandomSequence) {
    Game a(42), b(42);
    a.setSize(18, 8);
    b.setSize(18, 8);
    b.SetShuffle(5); // what the kept level gives a
    ASSERT_EQ(restoreKeptGame(keptGameOf(playedGame(3, 0), k18x8, kMedium, 0, false), a),
              KeptGameCheck::restorable);
    a.newGame();
    b.newGame();
    EXPECT_EQ(a.Cells(), b.Cells());
}

struct Damage {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(KeptGame&)> change;
    KeptGameCheck expected;
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class KeptGameDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(KeptGameDamage, IsFoundAndLeavesTheGameAsItWas) {
    // Leaves 4 removals to undo and 2 to redo; the table's changes call front() and back() on
    // these lists, which must not be empty.
    KeptGame kept = keptGameOf(playedGame(6, 2), k18x8, kMedium, 5000, false);
    ASSERT_EQ(kept.undoList.size(), 4u);
    GetParam().change(kept);
    // Another seed with one removal made, so that a partly done restore would show in the cells or
    // in the undo list.
    Game game = playedGame(1, 0, 3);
    const Game before = game;
    const KeptGameCheck check = restoreKeptGame(kept, game);
    EXPECT_EQ(check, GetParam().expected) << describe(check);
    EXPECT_EQ(isDamage(check), true);
    EXPECT_EQ(game.Cells(), before.Cells());
    EXPECT_EQ(game.GetUndoList(), before.GetUndoList());
}

// The first removal of the undo list and the cells of the position.
Move& first(KeptGame& k) {
    // A reference into the list, so the table's changes write to the kept game itself.
    return k.undoList.front();
}

// Each row must give exactly its own verdict. For example, 305 is no size at all, while 304 is a
// known size whose cell count differs from 144. Column 18 is just past the last one, 17. A redo
// list of 72 with 4 removals to undo makes 76, more than the 72 pairs on the board.
const Damage kDamages[] = {
    {"UnknownSize", [](KeptGame& k) { k.sizeCode = 305; }, KeptGameCheck::unknownSize},
    {"UnknownLevel", [](KeptGame& k) { k.levelCode = 314; }, KeptGameCheck::unknownLevel},
    {"SizeOfAnotherBoard", [](KeptGame& k) { k.sizeCode = 304; }, KeptGameCheck::wrongCellCount},
    {"CellsCut", [](KeptGame& k) { k.cells.pop_back(); }, KeptGameCheck::wrongCellCount},
    {"DealCut", [](KeptGame& k) { k.deal.resize(100); }, KeptGameCheck::wrongCellCount},
    {"DealWithAForeignTile", [](KeptGame& k) { k.deal[7] = 45; }, KeptGameCheck::notADeal},
    {"DealWithAnEmptyCell", [](KeptGame& k) { k.deal[7] = 0; }, KeptGameCheck::notADeal},
    {"DealWithAHugeId", [](KeptGame& k) { k.deal[0] = 2'000'000'000; }, KeptGameCheck::notADeal},
    {"RemovalOfAnotherTile", [](KeptGame& k) { first(k).tile += 1; }, KeptGameCheck::brokenHistory},
    {"RemovalOutsideTheGrid", [](KeptGame& k) { first(k).x2 = 18; }, KeptGameCheck::brokenHistory},
    {"RemovalOfOneCellTwice",
     [](KeptGame& k) {
         // Both ends now name one cell, while the tile id still fits it.
         first(k).x2 = first(k).x1;
         first(k).y2 = first(k).y1;
     },
     KeptGameCheck::brokenHistory},
    {"RemovalMadeTwice", [](KeptGame& k) { k.undoList.push_back(k.undoList.front()); },
     KeptGameCheck::brokenHistory},
    {"RedoOfARemovalStillMade", [](KeptGame& k) { k.redoList.push_front(k.undoList.back()); },
     KeptGameCheck::brokenHistory},
    {"HistoryLongerThanTheBoard",
     [](KeptGame& k) { k.redoList.resize(18 * 8 / 2, k.redoList.front()); },
     KeptGameCheck::brokenHistory},
    {"RemovalLeftOut", [](KeptGame& k) { k.undoList.pop_back(); }, KeptGameCheck::cellsDisagree},
    {"CellsWithATileTooFew", [](KeptGame& k) { k.cells[k.cells.size() / 2] = 0; },
     KeptGameCheck::cellsDisagree},
    {"NegativeTime", [](KeptGame& k) { k.playedMs = -1; }, KeptGameCheck::badTime},
};

INSTANTIATE_TEST_SUITE_P(Damages, KeptGameDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeptGame, AnUnstartedOrFinishedGameIsNotRestoredAndIsNoDamage) {
    Game game;
    // Nothing removed, also when everything was taken back.
    EXPECT_EQ(restoreKeptGame(keptGameOf(playedGame(0, 0), k18x8, kMedium, 0, false), game),
              KeptGameCheck::notStarted);
    // Two removals taken back leave the undo list empty, so the game counts as not started
    // although its redo list holds 2.
    EXPECT_EQ(restoreKeptGame(keptGameOf(playedGame(2, 2), k18x8, kMedium, 0, true), game),
              KeptGameCheck::notStarted);
    // Played out: every deal is cleared by always taking the hint's pair.
    EXPECT_EQ(restoreKeptGame(keptGameOf(playedGame(72, 0), k18x8, kMedium, 0, false), game),
              KeptGameCheck::finished);
    EXPECT_FALSE(isDamage(KeptGameCheck::notStarted));
    EXPECT_FALSE(isDamage(KeptGameCheck::finished));
    // Still the width of a game never sized: none of the refused restores above touched it.
    EXPECT_EQ(game.GetWidth(), 0);
    EXPECT_TRUE(worthKeeping(playedGame(1, 0)));
    EXPECT_FALSE(worthKeeping(playedGame(1, 1)));
    // 72 removals empty the board, as 18 * 8 / 2 = 72.
    EXPECT_FALSE(worthKeeping(playedGame(72, 0)));
}

} // namespace
