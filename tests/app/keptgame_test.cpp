// The game in progress outlives the program: every way of quitting (the menu, SIGTERM, SIGHUP,
// the session's end, and SIGKILL three seconds after a move) leaves it for the next start,
// which shows it as it was; a damaged kept game gives a new deal, a line on standard error and
// a copy of its bytes; and a restored game scores honestly.
#include "apptesthelpers.h"

#include "app/keptgamefile.h"
#include "app/score.h"
#include "codes/messagecodes.h"
#include "engine/keptgame.h"
#include "fame/famewnd.h"
#include "settings/tpreferences.h"
#include "view/board.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// What the player sees of a game: what the next start must show again.
struct Seen {
    std::vector<std::int32_t> cells;
    MoveList undo, redo;
    std::int64_t playedMs = 0;
    bool cheated = false;
    std::int32_t size = 0, level = 0;
};

Seen seenIn(TMainWindow* window) {
    const Board* board = window->BoardView();
    const Game& game = board->GetGame();
    return {game.Cells(),      game.GetUndoList(), game.GetRedoList(), board->PlayedMs(),
            window->Cheated(), window->SizeCode(), window->LevelCode()};
}

void expectShownAgain(TMainWindow* window, const Seen& before) {
    const Seen now = seenIn(window);
    EXPECT_EQ(now.cells, before.cells);
    EXPECT_EQ(now.undo, before.undo);
    EXPECT_EQ(now.redo, before.redo);
    EXPECT_NEAR(double(now.playedMs), double(before.playedMs), 1000);
    EXPECT_EQ(now.cheated, before.cheated);
    EXPECT_EQ(now.size, before.size);
    EXPECT_EQ(now.level, before.level);
    EXPECT_EQ(window->ModeText(), before.cheated ? "Cheat mode" : "");
    EXPECT_EQ(window->ItemFor(302)->isChecked(), before.size == 302);
    EXPECT_EQ(window->ItemFor(313)->isChecked(), before.level == 313);
}

std::string keptFile(const QTemporaryDir& dir) {
    return QDir(dir.path()).filePath(keptgame::kFileName).toStdString();
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The copies a damaged file left beside it.
QStringList damagedCopies(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList({QString(keptgame::kFileName) + ".damaged-*"}, QDir::Files);
}

enum class QuitBy { Menu, TermSignal, HangUpSignal, SessionEnd, KillThreeSecondsAfterAMove };

struct QuitCase {
    const char* name;
    QuitBy way;
    bool cheat;
};

void PrintTo(const QuitCase& c, std::ostream* os) {
    *os << c.name;
}

class KeptGameQuit : public AppTest, public ::testing::WithParamInterface<QuitCase> {
protected:
    // A game of 24x12 at Hard with three pairs removed and one of them taken back, 100 s played;
    // with a hint shown when `cheat`.
    static void playAGame(TMainWindow* window, bool cheat) {
        window->ItemFor(302)->trigger();
        window->ItemFor(313)->trigger();
        settle();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(removeOnePair(window));
        window->BoardView()->undo(); // taken back without the Undo command: no cheat by itself
        if (cheat) window->ItemFor(MSG_HINT)->trigger();
        window->BoardView()->SetPlayedMs(100'000);
        settle();
    }

    // The quit of the running loop, after the game was played.
    void quitTheLoop(bool cheat, Seen* before) {
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            TMainWindow* main = app->MainWindow();
            if (!main || main->BoardView()->GetWidth() == 0) return;
            poll.stop();
            playAGame(main, cheat);
            *before = seenIn(main);
            switch (GetParam().way) {
            case QuitBy::Menu:
                main->ItemFor(MSG_QUIT)->trigger();
                break;
            case QuitBy::TermSignal:
                ::kill(::getpid(), SIGTERM);
                break;
            case QuitBy::HangUpSignal:
                ::kill(::getpid(), SIGHUP);
                break;
            case QuitBy::SessionEnd:
                app->SessionEnds();
                break;
            case QuitBy::KillThreeSecondsAfterAMove:
                break;
            }
        });
        poll.start();
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
        app->Run();
    }

    // The same game played in a child process (gtest's death test, which runs this test again
    // up to here in a new process), killed with SIGKILL three seconds after its last move; what
    // it showed at that move is left in a file for this process.
    void killThreeSecondsAfterAMove(bool cheat, Seen* before) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The child runs SetUp again, with a folder of its own: it is told this one.
        const char* inherited = std::getenv("KELVARO_KEPT_GAME_FOLDER");
        const std::string folder = inherited ? inherited : configDir.path().toStdString();
        setenv("KELVARO_KEPT_GAME_FOLDER", folder.c_str(), 1);
        const std::string seenFile = folder + "/seen-at-the-move";
        EXPECT_EXIT(
            {
                qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder));
                openWindow();
                playAGame(window, cheat);
                ASSERT_TRUE(removeOnePair(window)); // the last change: a move
                const Seen seen = seenIn(window);
                std::ofstream out(seenFile);
                for (std::int32_t id : seen.cells)
                    out << id << ' ';
                out << '\n';
                for (const MoveList* list : {&seen.undo, &seen.redo}) {
                    for (const Move& m : *list)
                        out << m.x1 << ' ' << m.x2 << ' ' << m.y1 << ' ' << m.y2 << ' ' << m.tile
                            << ' ';
                    out << '\n';
                }
                out << seen.playedMs << ' ' << seen.cheated << ' ' << seen.size << ' ' << seen.level
                    << '\n';
                out.close();
                QTest::qWait(3000);
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        unsetenv("KELVARO_KEPT_GAME_FOLDER");
        std::ifstream in(seenFile);
        std::string line;
        std::getline(in, line);
        std::istringstream cellsLine(line);
        for (std::int32_t id; cellsLine >> id;)
            before->cells.push_back(id);
        for (MoveList* list : {&before->undo, &before->redo}) {
            std::getline(in, line);
            std::istringstream moves(line);
            for (Move m; moves >> m.x1 >> m.x2 >> m.y1 >> m.y2 >> m.tile;)
                list->push_back(m);
        }
        in >> before->playedMs >> before->cheated >> before->size >> before->level;
        ASSERT_EQ(before->cells.size(), 24u * 12u) << "the child left nothing in " << seenFile;
    }
};

TEST_P(KeptGameQuit, NextStartShowsTheGameAsItWas) {
    Seen before;
    if (GetParam().way == QuitBy::KillThreeSecondsAfterAMove)
        killThreeSecondsAfterAMove(GetParam().cheat, &before);
    else
        quitTheLoop(GetParam().cheat, &before);
    ASSERT_EQ(app->MainWindow(), nullptr) << "the game did not quit";
    ASSERT_EQ(before.undo.size(), GetParam().way == QuitBy::KillThreeSecondsAfterAMove ? 3u : 2u);

    // The next start, in the same settings folder.
    app.reset();
    settle();
    app = std::make_unique<TApp>();
    openWindow();
    expectShownAgain(window, before);
    // The clock goes on from the time kept.
    EXPECT_GE(window->BoardView()->getTimeForGame(), 99);
    // And the history goes on: Undo takes the last removal back, Redo makes it again.
    command(MSG_UNDO);
    EXPECT_EQ(window->BoardView()->GetGame().GetRedoList().front(), before.undo.back());
}

INSTANTIATE_TEST_SUITE_P(QuitWays, KeptGameQuit,
                         ::testing::Values(QuitCase{"Menu", QuitBy::Menu, true},
                                           QuitCase{"TermSignal", QuitBy::TermSignal, false},
                                           QuitCase{"HangUpSignal", QuitBy::HangUpSignal, true},
                                           QuitCase{"SessionEnd", QuitBy::SessionEnd, false},
                                           QuitCase{"KillThreeSecondsAfterAMove",
                                                    QuitBy::KillThreeSecondsAfterAMove, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Kept games that are not restored, each written into the file by hand.
struct NotRestoredCase {
    const char* name;
    std::string text; // the file
    bool damaged;     // a line on standard error and a copy of the bytes
};

void PrintTo(const NotRestoredCase& c, std::ostream* os) {
    *os << c.name;
}

// The text of a kept game from an 18x8 deal with one pair removed, as the game writes it,
// changed by `change`.
std::string keptText(const std::function<void(KeptGame&)>& change) {
    Game game(5);
    game.SetShuffle(5);
    game.setSize(18, 8);
    game.newGame();
    std::int32_t x1, y1, x2, y2;
    Path line;
    game.getHint_I(x1, y1, x2, y2, line);
    game.removePair(x1, y1, x2, y2);
    KeptGame kept = keptGameOf(game, 301, 312, 42'000, false);
    change(kept);
    std::string text;
    keptgame::toMessage(kept).Flatten(&text);
    return text;
}

class KeptGameNotRestored : public AppTest,
                            public ::testing::WithParamInterface<NotRestoredCase> {};

TEST_P(KeptGameNotRestored, GivesANewDealAndKeepsADamagedFileBesideIt) {
    const NotRestoredCase& c = GetParam();
    { std::ofstream(keptFile(configDir), std::ios::binary) << c.text; }
    ::testing::internal::CaptureStderr();
    openWindow();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    Board* board = window->BoardView();
    EXPECT_EQ(board->tilesLeft(), board->GetWidth() * board->GetHeight());
    EXPECT_FALSE(board->canUndo());
    EXPECT_EQ(errors.find("cannot be restored") != std::string::npos, c.damaged) << errors;

    // The game now in progress goes over the kept one, a damaged one kept beside it first.
    ASSERT_TRUE(removeOnePair(window));
    delete window;
    window = nullptr;
    const QStringList copies = damagedCopies(configDir);
    ASSERT_EQ(copies.size(), c.damaged ? 1 : 0);
    if (c.damaged) {
        EXPECT_EQ(readBytes(QDir(configDir.path()).filePath(copies[0]).toStdString()), c.text);
    }
    TPreferences kept(keptgame::kFileName);
    KeptGame game;
    std::string why;
    ASSERT_EQ(keptgame::fromMessage(kept, &game, &why), keptgame::Read::game) << why;
    EXPECT_EQ(game.undoList.size(), 1u);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string withLineCut(std::string text, const std::string& key) {
    const std::size_t at = text.find("int32 \"" + key + "\"");
    text.insert(at + 6, "\"");
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeptGameNotRestored,
    ::testing::Values(
        NotRestoredCase{"CellsOfAnotherSize", keptText([](KeptGame& k) { k.sizeCode = 300; }),
                        true},
        NotRestoredCase{"HistoryThatDoesNotReplay",
                        keptText([](KeptGame& k) { k.undoList.front().tile ^= 1; }), true},
        NotRestoredCase{"UnreadableLine", withLineCut(keptText([](KeptGame&) {}), "Size"), true},
        NotRestoredCase{"CheatFlagNeitherZeroNorOne",
                        replaced(keptText([](KeptGame&) {}), "\"Cheated\" 0", "\"Cheated\" 7"),
                        true},
        NotRestoredCase{"NotAKeptGame",
                        "\x7f"
                        "ELF\x02\x01\x01 binary garbage\n",
                        true},
        NotRestoredCase{"NoPairRemoved", keptText([](KeptGame& k) {
                            k.redoList = k.undoList;
                            k.undoList.clear();
                            k.cells = k.deal;
                        }),
                        false},
        NotRestoredCase{"NoGame", "kelvaro-message 1 'pref'\nend\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The hall of fame of a restored game: its time is the time kept plus the time played since,
// and a hint used before the quit still makes it score 0.
TEST_F(AppTest, RestoredGameScoresWithItsKeptTimeAndCheatFlag) {
    for (const bool cheated : {false, true}) {
        SCOPED_TRACE(cheated ? "cheated" : "not cheated");
        Game game(9);
        game.SetShuffle(1);
        game.setSize(14, 6);
        game.newGame();
        std::int32_t x1, y1, x2, y2;
        Path line;
        while (game.tilesLeft() > 2 && game.getHint_I(x1, y1, x2, y2, line))
            game.removePair(x1, y1, x2, y2);
        ASSERT_EQ(game.tilesLeft(), 2);
        {
            TPreferences file(keptgame::kFileName);
            static_cast<platform::Message&>(file) =
                keptgame::toMessage(keptGameOf(game, 300, 311, 200'000, cheated));
        }
        openWindow();
        ASSERT_EQ(window->BoardView()->tilesLeft(), 2);
        window->BoardView()->SetPlayedMs(window->BoardView()->PlayedMs() + 10'000); // 10 s more
        ASSERT_TRUE(removeOnePair(window));
        settle();
        FameWnd* fame = nullptr;
        for (platform::Window* w : platform::Window::Windows())
            if (auto* f = dynamic_cast<FameWnd*>(w)) fame = f;
        ASSERT_NE(fame, nullptr);
        EXPECT_EQ(fame->Time(fame->NewRank()), 210);
        EXPECT_EQ(fame->NewScore(), cheated ? 0 : window->getScore(14, 6, 210));
        EXPECT_GT(score::getScore(14, 6, 210, false), 0);
        delete fame;
        delete window;
        window = nullptr;
        // The cleared game is over: nothing is kept of it.
        TPreferences file(keptgame::kFileName);
        EXPECT_TRUE(file.IsEmpty());
    }
}

// A start that restores a game and a game that only ticks write nothing until the quit; a move
// is on the disk within two seconds.
TEST_F(AppTest, KeptGameIsWrittenOnlyOnChangeAndSoonAfterAMove) {
    openWindow();
    ASSERT_TRUE(removeOnePair(window));
    QElapsedTimer sinceMove;
    sinceMove.start();
    const std::string path = keptFile(configDir);
    while (readBytes(path).empty() && sinceMove.elapsed() < 3000)
        QTest::qWait(20);
    EXPECT_LT(sinceMove.elapsed(), 2000);
    delete window;
    window = nullptr;

    const std::string kept = readBytes(path);
    ASSERT_FALSE(kept.empty());
    openWindow();
    QTest::qWait(2500); // twenty clock messages and more
    EXPECT_EQ(readBytes(path), kept);
    command(308); // the speed in force: a command that changes nothing of the game
    QTest::qWait(1500);
    EXPECT_EQ(readBytes(path), kept);
}

} // namespace
