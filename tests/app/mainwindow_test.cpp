// The main window as it starts: settings read, menus with their codes, keys and marks, the
// layout of menu bar, board and status line, the clock text and the alerts of the Help and
// Game menus.
#include "apptesthelpers.h"

#include "codes/messagecodes.h"
#include "codes/options.h"
#include "fame/fametable.h"
#include "platform/platformcodes.h"
#include "settings/tpreferences.h"
#include "view/board.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>

namespace {

using platform::Rect;

// The label of the checked item of the Options submenu with the given title.
std::string markedItem(TMainWindow* window, const char* submenu) {
    for (QAction* top : window->MenuBar()->actions())
        if (visibleText(top) == "Options")
            for (QAction* sub : top->menu()->actions())
                if (visibleText(sub) == submenu)
                    for (QAction* item : sub->menu()->actions())
                        if (item->isChecked()) return visibleText(item);
    return "";
}

TEST_F(AppTest, FirstStartMarksDefaultsDealsEighteenByEightAndWritesNothing) {
    ASSERT_FALSE(settingsFileExists());
    openWindow();

    EXPECT_FALSE(settingsFileExists()); // the options were only read
    EXPECT_EQ(markedItem(window, "Size"), "18x8");
    EXPECT_EQ(markedItem(window, "Speed"), "Medium");
    EXPECT_EQ(markedItem(window, "Level"), "Medium");

    Board* board = window->BoardView();
    EXPECT_EQ(board->GetWidth(), 18);
    EXPECT_EQ(board->GetHeight(), 8);
    EXPECT_EQ(board->tilesLeft(), 18 * 8);
    EXPECT_EQ(board->GetGame().GetDelay(), 500);
    EXPECT_EQ(board->GetGame().GetShuffle(), 5);

    EXPECT_EQ(window->TimeText(), "");
    EXPECT_EQ(window->ModeText(), "");
    EXPECT_EQ(window->windowTitle().toStdString(), "Kelvaro");
    EXPECT_EQ(window->PulseRate(), 125000);
    // The board's size command resized the window around the 18x8 board at scale 1.0: the
    // board's cells and margins, the menu bar above it and the status strip below.
    EXPECT_EQ(board->Frame().Height(), 8 * 56 + 39);
    EXPECT_EQ(window->Frame(),
              Rect(100, 100, 100 + 18 * 40 + 39, 100 + 8 * 56 + 39 + float(chromeHeight(window))));
}

TEST_F(AppTest, WindowTitlesReachTheWindowSystemAsTheyStand) {
    // Once an application display name is set, Qt appends it to every title it hands the
    // window system ("Kelva-Fame — Kelvaro"). Without one it follows the application name.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    const QString displayName = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    EXPECT_EQ(displayName.toStdString(), "probe");
    EXPECT_EQ(name.toStdString(), "Kelvaro");
}

TEST_F(AppTest, ApplicationCarriesTheProjectsVersion) {
    EXPECT_EQ(QCoreApplication::applicationVersion().toStdString(), KELVARO_VERSION);
}

TEST_F(AppTest, StoredOptionsAreMarkedAndApplied) {
    storeOptions(302, 306, 313);
    openWindow();
    EXPECT_EQ(markedItem(window, "Size"), "24x12");
    EXPECT_EQ(markedItem(window, "Speed"), "Very fast");
    EXPECT_EQ(markedItem(window, "Level"), "Hard");
    EXPECT_EQ(window->BoardView()->GetWidth(), 24);
    EXPECT_EQ(window->BoardView()->GetHeight(), 12);
    EXPECT_EQ(window->BoardView()->GetGame().GetDelay(), 125);
    EXPECT_EQ(window->BoardView()->GetGame().GetShuffle(), 9);
}

TEST_F(AppTest, OutOfRangeStoredCodesFallBackToTheDefaults) {
    // 305 lies between the size and speed commands and names no item.
    storeOptions(299, 305, 0);
    openWindow();
    EXPECT_EQ(markedItem(window, "Size"), "18x8");
    EXPECT_EQ(markedItem(window, "Speed"), "Medium");
    EXPECT_EQ(markedItem(window, "Level"), "Medium");
    EXPECT_EQ(window->BoardView()->GetWidth(), 18);
    EXPECT_EQ(window->BoardView()->tilesLeft(), 18 * 8);
    EXPECT_EQ(window->BoardView()->GetGame().GetDelay(), 500);
    EXPECT_EQ(window->BoardView()->GetGame().GetShuffle(), 5);

    delete window;
    const StoredOptions stored = storedOptions();
    EXPECT_EQ(stored.size, 301);
    EXPECT_EQ(stored.speed, 308);
    EXPECT_EQ(stored.level, 312);
}

// A settings file grown to the limit of values by another program: the quit's save, which
// adds the speed and the level, keeps what the game's owners keep (the options and the hall of
// fame) and drops the rest.
TEST_F(AppTest, AFileBeyondItsLimitsKeepsTheOptionsAndTheHallOfFame) {
    const char* own = "int32 \"Size\" 302\nint32 \"Anzahl\" 1\nint32 \"P0\" 250\n"
                      "int32 \"I0\" 600\nint32 \"D0\" 1766361600\nstring \"Z0\" \"18x8\"\n"
                      "string \"N0\" \"Anna\"\n";
    std::string file = "kelvaro-message 1 'pref'\n";
    for (std::size_t i = 0; i + 7 < platform::Message::kMaxValues; ++i)
        file += "int32 \"x\" 1\n";
    file += std::string(own) + "end\n";
    {
        QFile out(QDir(configDir.path()).filePath("Kelvaro_prefs"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(file.data(), qint64(file.size())), qint64(file.size()));
    }
    openWindow();
    EXPECT_EQ(window->BoardView()->GetWidth(), 24);
    window->ItemFor(310)->trigger(); // Speed Very slow
    settle();
    delete window;

    TPreferences prefs("Kelvaro_prefs");
    EXPECT_EQ(prefs.LoadStatus(), settings::ReadStatus::Whole);
    EXPECT_FALSE(prefs.HasInt32("x"));
    EXPECT_EQ(prefs.GetInt32("Size", 0), 302);
    EXPECT_EQ(prefs.GetInt32("Speed", 0), 310);
    EXPECT_EQ(prefs.GetInt32("Level", 0), 312);
    FameTable table;
    table.Read(prefs);
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(table.At(0).score, 250);
    EXPECT_EQ(table.At(0).time, 600);
    EXPECT_EQ(table.At(0).date, 1766361600);
    EXPECT_EQ(table.At(0).size, "18x8");
    EXPECT_EQ(table.At(0).name, "Anna");
}

TEST_F(AppTest, MenusHoldEveryItemWithItsCodeAndCommandLetter) {
    openWindow();
    std::vector<std::string> titles;
    for (QAction* top : window->MenuBar()->actions())
        titles.push_back(visibleText(top));
    EXPECT_EQ(titles, (std::vector<std::string>{"File", "Game", "Options", "Help"}));

    struct Item {
        std::uint32_t code;
        const char* label;
        const char* key; // "" for none
    };
    const Item items[] = {
        {MSG_QUIT, "Quit", "Ctrl+Q"},
        {MSG_UNDO, "Undo", "Ctrl+U"},
        {MSG_REDO, "Redo", "Ctrl+R"},
        {MSG_HINT, "Get hint", "Ctrl+H"},
        {MSG_NEW_GAME, "New game", "Ctrl+N"},
        {MSG_RESTART, "Restart game", "Ctrl+T"},
        {MSG_SOLVABLE, "Is game solvable?", ""},
        {MSG_HALL_OF_FAME, "Hall of Fame", "Ctrl+F"},
        {MSG_PAUSE, "Pause", "P"},
        {MSG_RULES, "Rules", ""},
        {B_ABOUT_REQUESTED, "About", "Ctrl+B"},
    };
    for (const Item& item : items) {
        QAction* action = window->ItemFor(item.code);
        ASSERT_NE(action, nullptr) << item.label;
        EXPECT_EQ(visibleText(action), item.label);
        const QList<QKeySequence> keys = action->shortcuts();
        if (*item.key) {
            EXPECT_TRUE(keys.contains(QKeySequence(item.key))) << item.label;
        }
    }
    // The Options submenus hold the option tables' items, in their order, without shortcuts.
    const auto expectItems = [this](const char* submenu, const auto& table) {
        SCOPED_TRACE(submenu);
        QMenu* menu = nullptr;
        for (QAction* sub : window->MenuBar()->actions().at(2)->menu()->actions())
            if (visibleText(sub) == submenu) menu = sub->menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), qsizetype(table.size()));
        for (std::size_t i = 0; i < table.size(); ++i) {
            QAction* action = menu->actions().at(qsizetype(i));
            EXPECT_EQ(action, window->ItemFor(table[i].code));
            EXPECT_EQ(action->text().toStdString(), table[i].label);
            EXPECT_TRUE(action->isCheckable());
            EXPECT_TRUE(action->shortcuts().isEmpty());
        }
    };
    expectItems("Size", kelvaro::kSizeOptions);
    expectItems("Speed", kelvaro::kSpeedOptions);
    expectItems("Level", kelvaro::kLevelOptions);
    EXPECT_EQ(window->ItemFor(305), nullptr);

    // Game menu order, with its separators.
    std::vector<std::string> game;
    for (QAction* a : window->MenuBar()->actions().at(1)->menu()->actions())
        game.push_back(a->isSeparator() ? "-" : visibleText(a));
    EXPECT_EQ(game, (std::vector<std::string>{"Undo", "Redo", "-", "Get hint", "-", "New game",
                                              "Restart game", "-", "Is game solvable?", "-",
                                              "Hall of Fame", "-", "Pause"}));
    EXPECT_TRUE(window->ItemFor(MSG_PAUSE)->isCheckable());
    EXPECT_EQ(window->ItemFor(MSG_PAUSE)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}));
}

// Alt plus the underlined letter opens a menu or chooses an item, so within the menu bar and
// within each menu every entry has a letter and no two share one.
TEST_F(AppTest, EveryMenuAndItemHasItsOwnMnemonic) {
    openWindow();
    // The bar, its four menus and the three submenus.
    EXPECT_EQ(expectOwnMnemonics(window), 1 + 4 + 3);
}

TEST_F(AppTest, EveryCommandKeyTriggersItsItemAlone) {
    openWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    std::vector<std::uint32_t> triggered;
    for (QAction* action : window->MenuBar()->findChildren<QAction*>())
        if (action->data().isValid())
            QObject::connect(action, &QAction::triggered, window, [&triggered, action] {
                triggered.push_back(action->data().toUInt());
            });

    // Undo and Redo answer only while they would do something: one removal undone of two.
    ASSERT_TRUE(removeOnePair(window));
    ASSERT_TRUE(removeOnePair(window));
    command(MSG_UNDO);

    // The letters of the menus, with the command modifier.
    std::vector<std::pair<QKeySequence, std::uint32_t>> cases = {
        {QKeySequence("Ctrl+Q"), MSG_QUIT},         {QKeySequence("Ctrl+U"), MSG_UNDO},
        {QKeySequence("Ctrl+R"), MSG_REDO},         {QKeySequence("Ctrl+H"), MSG_HINT},
        {QKeySequence("Ctrl+N"), MSG_NEW_GAME},     {QKeySequence("Ctrl+T"), MSG_RESTART},
        {QKeySequence("Ctrl+F"), MSG_HALL_OF_FAME}, {QKeySequence("Ctrl+B"), B_ABOUT_REQUESTED},
    };
    // The desktop's own keys besides the letters. Quit is left out: without a desktop theme Qt
    // knows no standard quit key; Ctrl+Q is the item's own letter anyway.
    const std::pair<std::uint32_t, QKeySequence::StandardKey> standard[] = {
        {MSG_UNDO, QKeySequence::Undo},
        {MSG_REDO, QKeySequence::Redo},
        {MSG_NEW_GAME, QKeySequence::New},
        {MSG_RULES, QKeySequence::HelpContents},
    };
    for (const auto& [code, key] : standard) {
        ASSERT_FALSE(QKeySequence::keyBindings(key).isEmpty()) << code;
        for (const QKeySequence& binding : QKeySequence::keyBindings(key))
            cases.emplace_back(binding, code);
    }
    // Last, since the first pauses (and so disables Undo, Redo ...) and the second goes on.
    cases.emplace_back(QKeySequence(Qt::Key_P), MSG_PAUSE);
    cases.emplace_back(QKeySequence(Qt::Key_Pause), MSG_PAUSE);

    // A key bound to two items would trigger neither.
    for (const auto& [key, code] : cases) {
        triggered.clear();
        QTest::keySequence(window, key);
        EXPECT_EQ(triggered, std::vector<std::uint32_t>{code}) << key.toString().toStdString();
    }
}

TEST_F(AppTest, BoardLiesBetweenMenuBarAndStatusLine) {
    // Before the first size command the window has its start frame, 600 x 415.
    window = new TMainWindow(Rect(100, 100, 699, 514));
    const int menuHeight = window->MenuBar()->height();
    EXPECT_GT(menuHeight, 10);
    EXPECT_EQ(Rect::FromQRect(window->MenuBar()->geometry()), Rect(0, 0, 599, menuHeight - 1));
    EXPECT_EQ(window->BoardView()->Frame(), Rect(0, menuHeight, 599, 396));

    auto* box = qobject_cast<QFrame*>(window->BoardView()->parentWidget()->findChild<QFrame*>(
        QString(), Qt::FindDirectChildrenOnly));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Rect::FromQRect(box->geometry()), Rect(-2, 396, 601, 416));
    const QList<QLabel*> labels = box->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(Rect::FromQRect(labels[0]->geometry()), Rect(6, 2, 300, 18));
    EXPECT_EQ(Rect::FromQRect(labels[1]->geometry()), Rect(297, 2, 597, 18));
    EXPECT_TRUE(labels[1]->alignment() & Qt::AlignRight);
}

TEST_F(AppTest, ClockShowsHoursMinutesSecondsWithGrowingHours) {
    openWindow();
    const std::pair<std::int32_t, const char*> cases[] = {
        {59, "Your time: 00:00:59"},
        {3600, "Your time: 01:00:00"},
        {3725, "Your time: 01:02:05"},
        {100 * 3600, "Your time: 100:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        platform::Message time(MSG_TIME);
        time.AddInt32(kTimeField, seconds);
        window->PostMessage(time);
        settle();
        EXPECT_EQ(window->TimeText(), text);
    }
    // A clock message without its field leaves the text as it was.
    command(MSG_TIME);
    EXPECT_EQ(window->TimeText(), "Your time: 100:00:00");
}

TEST_F(AppTest, RulesAlertShowsTheRulesWithOneOkButton) {
    openWindow();
    AlertCatcher alerts;
    command(MSG_RULES);
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    const AlertCatcher::Seen& rules = alerts.Alerts()[0];
    EXPECT_EQ(rules.title, "Info");
    EXPECT_EQ(rules.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(rules.text, TMainWindow::kRulesText);

    std::vector<std::string> lines;
    std::string line;
    for (char c : rules.text + "\n") {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].rfind("Kelvaro is similiar to Mahjongg.", 0), 0u);
    EXPECT_EQ(lines[3], "Remember that lines may cross the empty border.");
    EXPECT_EQ(lines[4], "");
    EXPECT_NE(lines[5].find("which may be removed.The game is over"), std::string::npos);
    EXPECT_EQ(lines[6], "If you use the features Undo, Hint or Redo, no highscore will be "
                        "generated.");
}

TEST_F(AppTest, SolvableAlertTellsBothAnswersAndLeavesTheBoard) {
    openWindow();
    Board* board = window->BoardView();
    AlertCatcher alerts;

    const std::vector<std::int32_t> before = cells(window);
    command(MSG_SOLVABLE);
    // A fresh deal is proved clearable before it is offered.
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_EQ(alerts.Alerts()[0].title, "Information");
    EXPECT_EQ(alerts.Alerts()[0].text, "This game is solveable");
    EXPECT_EQ(alerts.Alerts()[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(cells(window), before);

    // Two crossed pairs in a block: each pair needs four segments, so nothing can go.
    clearBoard(window);
    board->SetField(0, 0, 1);
    board->SetField(1, 0, 2);
    board->SetField(0, 1, 2);
    board->SetField(1, 1, 1);
    command(MSG_SOLVABLE);
    ASSERT_EQ(alerts.Alerts().size(), 2u);
    EXPECT_EQ(alerts.Alerts()[1].text, "This game is NOT solveable");
    EXPECT_EQ(board->tilesLeft(), 4);
    EXPECT_FALSE(window->Cheated());
}

// Where the greedy clearing gets stuck the exact search decides, and says "solveable" when
// another order clears the board; the position, the history and the cheat flag stay.
TEST_F(AppTest, SolvableAlertSearchesWhereTheGreedyClearingFails) {
    openWindow();
    Board* board = window->BoardView();
    AlertCatcher alerts;
    ASSERT_TRUE(removeOnePair(window));
    clearBoard(window);
    // The greedy clearing pairs the 1 at (0, 0) with the one at (1, 2) and is left with
    // the other two 1s crossed with two 3s; pairing (0, 0) with (2, 2) clears it.
    placeRows(board, {{1, 2, 0, 0}, {0, 3, 4, 4}, {3, 1, 1, 3}, {2, 0, 3, 1}});
    ASSERT_FALSE(board->solvable(false));
    const std::vector<std::int32_t> before = cells(window);
    const std::size_t undos = board->GetGame().GetUndoList().size();

    command(MSG_SOLVABLE);
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_EQ(alerts.Alerts()[0].title, "Information");
    EXPECT_EQ(alerts.Alerts()[0].text, "This game is solveable");
    EXPECT_EQ(cells(window), before);
    EXPECT_EQ(board->GetGame().GetUndoList().size(), undos);
    EXPECT_FALSE(board->canRedo());
    EXPECT_FALSE(window->Cheated());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// When the search runs out of its budget the alert says so and guesses nothing.
TEST_F(AppTest, SolvableAlertSaysWhenTheSearchGaveUp) {
    openWindow();
    Board* board = window->BoardView();
    AlertCatcher alerts;
    clearBoard(window);
    placeRows(board, {{1, 2, 0, 0}, {0, 3, 4, 4}, {3, 1, 1, 3}, {2, 0, 3, 1}});
    const std::vector<std::int32_t> before = cells(window);
    window->SetSolveBudget(3);

    command(MSG_SOLVABLE);
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_EQ(alerts.Alerts()[0].text,
              "The search gave up before it could tell whether this game is solveable");
    EXPECT_EQ(cells(window), before);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Where the search's thread cannot be started the search runs in the handler itself, with
// the same answers.
TEST_F(AppTest, SolvableAlertAnswersAlikeWhenNoThreadCanStart) {
    openWindow();
    Board* board = window->BoardView();
    AlertCatcher alerts;
    window->SetSearchThread([](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    const struct {
        std::vector<std::vector<std::int32_t>> rows;
        const char* answer;
    } cases[] = {
        {{{1, 2, 0, 0}, {0, 3, 4, 4}, {3, 1, 1, 3}, {2, 0, 3, 1}}, "This game is solveable"},
        {{{1, 2}, {2, 1}}, "This game is NOT solveable"},
    };
    for (const auto& c : cases) {
        clearBoard(window);
        placeRows(board, c.rows);
        ASSERT_FALSE(board->solvable(false));
        const std::vector<std::int32_t> before = cells(window);
        command(MSG_SOLVABLE);
        ASSERT_FALSE(alerts.Alerts().empty());
        EXPECT_EQ(alerts.Alerts().back().title, "Information");
        EXPECT_EQ(alerts.Alerts().back().text, c.answer);
        EXPECT_EQ(cells(window), before);
    }
    EXPECT_EQ(alerts.Alerts().size(), 2u);
}

TEST_F(AppTest, AboutOpensTheAboutBoxAtThreeHundredTwoHundred) {
    openWindow();
    command(B_ABOUT_REQUESTED);
    std::vector<platform::Window*> abouts;
    for (platform::Window* w : platform::Window::Windows())
        if (std::string(w->Title()) == "About") abouts.push_back(w);
    ASSERT_EQ(abouts.size(), 1u);
    EXPECT_EQ(abouts[0]->Frame(), Rect(300, 200, 610, 400));
    EXPECT_FALSE(abouts[0]->IsHidden());
}

} // namespace
