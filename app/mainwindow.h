// TMainWindow: the game's main window with its menus, the board, the status line, every
// command and notification, and the score.
#pragma once

#include "app/exactsearch.h"
#include "app/keptgamewriter.h"
#include "codes/options.h"
#include "engine/keptgame.h"
#include "engine/solver.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class Board;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;

class TMainWindow : public platform::Window {
    Q_DECLARE_TR_FUNCTIONS(TMainWindow)

public:
    // Builds the window at frame (screen coordinates, edges inclusive), hidden. Reads the
    // stored size, speed and level, and posts itself the speed and then the size command, so
    // the first game is dealt once the window runs.
    explicit TMainWindow(platform::Rect frame);
    // Writes the options in force (SaveOptions) and the game in progress (KeepGame).
    ~TMainWindow() override;
    // Stores "Size", "Speed" and "Level" in the settings file when they changed; a failure goes
    // to standard error, since this runs while the game quits.
    void SaveOptions() const;
    // True for the keys the options keep in the settings file: "Size", "Speed" and "Level"
    // (TPreferences::KeepKeysOf).
    static bool KeepsKey(std::string_view key);
    // Stores the game in progress, with the time played until now, in its file and waits until
    // it is written; a game not worth keeping (no pair removed, or over) leaves the file without
    // a game. Runs at every quit. Between quits the game is stored within a second of every
    // change (a move, undo, redo, restart, a hint, a new deal), by a thread of its own, with
    // the time played at that change.
    void KeepGame();

    // Runs the command of the message's code (the table of buildCommands), passes every other
    // code to the platform, and then brings Undo and Redo up to date.
    void MessageReceived(platform::Message* message) override;
    // Closing the window ends the program: the application is asked to quit.
    bool QuitRequested() override;

    // The score of a cleared w x h board in t seconds: 0 after Undo or Get hint.
    int getScore(int w, int h, int t) const;

    // Read access for the application and tests.
    Board* BoardView() const { return boardView; }
    QMenuBar* MenuBar() const { return menuBar; }
    // The menu item that posts code, or null.
    QAction* ItemFor(std::uint32_t code) const;
    std::string TimeText() const;
    std::string ModeText() const;
    bool Cheated() const { return cheated; }
    std::int32_t SizeCode() const { return sizeCode; }
    std::int32_t SpeedCode() const { return speedCode; }
    std::int32_t LevelCode() const { return levelCode; }
    // The work budget of the exact search behind "Is game solvable?" (kDefaultSolveBudget
    // unless a test sets a smaller one).
    void SetSolveBudget(std::int64_t work) { solveBudget = work; }
    // How the exact search starts its thread (std::thread unless a test gives another).
    void SetSearchThread(ExactSearch::StartThread start) { searchThread = std::move(start); }

    // The rules shown by Help > Rules, in English; the alert shows them translated.
    static const char kRulesText[];

protected:
    // Minimising or hiding the window pauses the game (losing the focus does not).
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The steps of building the window, in their order: the stored options (a code that names
    // no item stands for the default), the game kept from the last run (it sets the size and
    // level), the menus, the status line (returns its height), and the board's handlers.
    void readOptions();
    void takeKeptGame();
    void buildMenus();
    int buildStatusLine();
    void connectBoard();
    QAction* addItem(QMenu* menu, const QString& label, std::uint32_t code, char letter);
    // A submenu of Options: one checkable item per (code, label), the one of marked checked.
    QMenu* addRadioMenu(QMenu* options, const QString& title,
                        const std::vector<std::pair<std::uint32_t, QString>>& items,
                        std::int32_t marked);
    // Fills `commands`: the menus' commands, one per option of codes/options.h, and the
    // board's two notifications.
    void buildCommands();
    // Enables Undo exactly when there is something to undo, and Redo likewise; disables what
    // would play while the game is paused (Undo, Redo, Get hint, Restart game, Is game
    // solvable?) and checks Pause then.
    void updateItems();
    // Pauses the game unless it is paused already: the window was minimised or hidden.
    void pauseGame();
    void setCheated(bool on);
    void alert(const QString& title, const QString& text);

    // The commands, one each.
    void quitGame();
    void undoMove();
    void redoMove();
    void showHallOfFame();
    void restartGame();
    void dealNewGame();
    void showHint();
    void tellSolvable();
    // Pauses the game, or goes on with it.
    void togglePause();
    void showRules();
    void showAbout();
    void showTime(const platform::Message& message);
    // The status line's clock text for t seconds, "Your time: 01:02:05"; the hours grow
    // beyond two digits.
    static QString clockText(std::int32_t t);
    void endOfGame(const platform::Message& message);
    void chooseSize(const kelvaro::SizeOption& size);
    void chooseSpeed(const kelvaro::SpeedOption& speed);
    void chooseLevel(const kelvaro::LevelOption& level);

    void openHallOfFame(int score, int time, int width, int height);

    // The game as it would be kept now (none when it is not worth keeping), with this time.
    std::optional<KeptGame> gameToKeep(std::int64_t playedMs) const;
    // After a command or a move: when the game differs from the one last handed to the
    // writer (the time aside), it is handed over within keepDelayMs, with the time played now.
    void gameMayHaveChanged();
    // The text of the "Is game solvable?" alert: greedy clearing first, exact search after
    // (ExactSearch); none when the game quits during the search.
    std::optional<QString> solvableAnswer();

    // What each message code the window handles runs; every other code goes to the platform.
    std::unordered_map<std::uint32_t, std::function<void(const platform::Message&)>> commands;
    std::int64_t solveBudget = kDefaultSolveBudget;
    ExactSearch::StartThread searchThread = ExactSearch::StartStdThread;

    QMenuBar* menuBar = nullptr;
    QLabel* timeView = nullptr;
    QLabel* modeView = nullptr;
    Board* boardView = nullptr;
    bool cheated = false;
    std::int32_t sizeCode = kelvaro::kDefaultSizeCode;
    std::int32_t speedCode = kelvaro::kDefaultSpeedCode;
    std::int32_t levelCode = kelvaro::kDefaultLevelCode;

    // The game in progress between runs. keptAtStart: the kept game to restore with the first
    // size command, if any. lastKept: the game last handed to the writer (unset until the first
    // one, while what the file holds is not known to be what the window has).
    std::optional<KeptGame> keptAtStart;
    std::int32_t dealtLevelCode = kelvaro::kDefaultLevelCode; // the level the game was dealt at
    std::optional<std::optional<KeptGame>> lastKept;
    std::unique_ptr<KeptGameWriter> keeper;
    QTimer* keepTimer = nullptr;
};
