// What the application tests share: a fresh settings directory per test, a main window that
// has run its start-up commands, the alerts it shows, and the settings file's options.
#pragma once

#include "app/app.h"
#include "app/mainwindow.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Every alert that opens while it lives is recorded and closed with its button.
class AlertCatcher {
public:
    struct Seen {
        std::string title;
        std::string text;
        std::vector<std::string> buttons;
    };

    AlertCatcher();
    const std::vector<Seen>& Alerts() const { return seen; }

private:
    QTimer timer;
    std::vector<Seen> seen;
};

// Starts the exact search's thread held before it searches, as a long search would be, until
// Release; after 3 s it searches anyway, so that an owner that waits for the thread is seen
// waiting (3 s) instead of hanging. Lives until the thread has ended (WaitForEnd).
class HeldSearchThread {
public:
    ExactSearch::StartThread Starter();
    // The thread runs and waits to be released.
    bool Started() const;
    void Release();
    // Releases the thread and waits until it has searched and ended (10 s at most).
    bool WaitForEnd();

private:
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool released = false;
    bool ended = false;
};

// The three options as the settings file holds them; -1 for a missing key.
struct StoredOptions {
    std::int32_t size = -1;
    std::int32_t speed = -1;
    std::int32_t level = -1;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A main window at (100, 100)-(699, 514), shown, its start-up commands handled.
    TMainWindow* openWindow();
    // Handles what is queued for the windows until nothing is left.
    static void settle();
    // Posts a bare command to the window and handles it.
    void command(std::uint32_t code);

    bool settingsFileExists() const;
    StoredOptions storedOptions() const;
    void storeOptions(std::int32_t size, std::int32_t speed, std::int32_t level) const;

    QTemporaryDir configDir;
    std::unique_ptr<TApp> app;
    TMainWindow* window = nullptr;
};

// Handles what is queued for the windows until nothing is left.
void settleQueues();

// What a menu item's label shows: its text without the mnemonic marker ("&Quit" shows "Quit").
std::string visibleText(const QAction* action);

// Checks that every menu title and item of the window has an underlined letter of its own,
// distinct within its menu; answers how many menus (the bar included) it looked at.
int expectOwnMnemonics(TMainWindow* window);

// The rows the window shows above and below the board's frame: its menu bar and its status
// strip, as tall as the desktop's font makes them (21 and 18 rows with DejaVu Sans at 9 points).
int chromeHeight(TMainWindow* window);

// Empties every cell of the board, so the window sees a cleared board.
void clearBoard(TMainWindow* window);
// Puts rows of ids on the top left of the board.
void placeRows(Board* board, const std::vector<std::vector<std::int32_t>>& rows);
// The board's tile ids, row by row.
std::vector<std::int32_t> cells(TMainWindow* window);
// Removes one removable pair through the board's click handling; false when there is none.
bool removeOnePair(TMainWindow* window);
