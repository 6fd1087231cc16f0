// What the application tests share: a fresh settings directory per test, a main window that
// has run its start-up commands, the alerts it shows, and the settings file's options.
#include "apptesthelpers.h"

#include "platform/screen.h"
#include "settings/tpreferences.h"
#include "view/board.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRect>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

// The 5 ms timer also fires inside the event loop that a modal message box runs, so a test whose
// call blocks on an alert gets control back once the box is clicked away. The handler captures
// this and the timer is a member, so polling ends with the catcher, which must live for as long as
// alerts are expected.
AlertCatcher::AlertCatcher() {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        Seen s{box->windowTitle().toStdString(), box->text().toStdString(), {}};
        for (QAbstractButton* b : box->buttons())
            s.buttons.push_back(b->text().toStdString());
        // The alert is copied into strings before the click, because the click closes the box.
        // Once it is hidden, the next tick finds no visible box and does not record it twice.
        seen.push_back(s);
        if (!box->buttons().isEmpty()) box->buttons().front()->click();
    });
    timer.start();
}

// The returned starter captures this, so the object must outlive the thread it starts. The flags
// are never reset, so one object can hold back one thread only; a second would find released
// already set.
ExactSearch::StartThread HeldSearchThread::Starter() {
    return [this](std::function<void()> job) {
        return std::thread([this, job = std::move(job)] {
            std::unique_lock lock(mutex);
            started = true;
            changed.notify_all();
            // The predicate is checked before waiting, so a Release that comes before the thread
            // gets here is not lost.
            changed.wait_for(lock, std::chrono::seconds(3), [this] { return released; });
            // The mutex is free while the job runs, so Started and Release can be called during
            // the search without blocking.
            lock.unlock();
            job();
            lock.lock();
            ended = true;
            changed.notify_all();
        });
    };
}

bool HeldSearchThread::Started() const {
    const std::lock_guard lock(mutex);
    return started;
}

void HeldSearchThread::Release() {
    const std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
}

bool HeldSearchThread::WaitForEnd() {
    // Release locks the same non-recursive mutex, so it has to run before the lock below is taken.
    Release();
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [this] { return ended; });
}

void AppTest::SetUp() {
    ASSERT_TRUE(configDir.isValid());
    // Set before TApp is created, so that the settings are looked up in this test's own directory
    // from the start.
    qputenv("XDG_CONFIG_HOME", configDir.path().toUtf8());
    // Large enough for the 18x8 and 24x12 boards at full scale.
    platform::SetScreenSizeForTesting(1280, 1024);
    app = std::make_unique<TApp>();
}

void AppTest::TearDown() {
    app.reset(); // destroys the windows still open
    settle();
    platform::ClearScreenSizeForTesting();
}

TMainWindow* AppTest::openWindow() {
    window = new TMainWindow(platform::Rect(100, 100, 699, 514));
    window->Show();
    settle();
    return window;
}

void AppTest::settle() {
    settleQueues();
}

// Each round counts the waiting messages before it processes events, and only a round that found
// none counts as quiet. If one message posts a second, rounds 1 and 2 find one each and reset the
// count, and rounds 3 to 5 find none and end the loop. The 5 s limit stops windows that keep
// posting from hanging the test; it is checked between rounds and reports nothing when it is
// reached.
void settleQueues() {
    QElapsedTimer clock;
    clock.start();
    // Posted messages may post more; a few rounds without news mean the queues are empty.
    for (int quiet = 0; quiet < 3 && clock.elapsed() < 5000;) {
        std::size_t queued = 0;
        for (platform::Window* w : platform::Window::Windows())
            queued += w->QueueLength();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        quiet = queued == 0 ? quiet + 1 : 0;
    }
}

// Works on the window from the latest openWindow call, so that must come first.
void AppTest::command(std::uint32_t code) {
    window->PostMessage(code);
    settle();
}

bool AppTest::settingsFileExists() const {
    return QFileInfo(QDir(configDir.path()).filePath("Kelvaro_prefs")).isFile();
}

StoredOptions AppTest::storedOptions() const {
    TPreferences prefs("Kelvaro_prefs");
    return {prefs.GetInt32("Size", -1), prefs.GetInt32("Speed", -1), prefs.GetInt32("Level", -1)};
}

void AppTest::storeOptions(std::int32_t size, std::int32_t speed, std::int32_t level) const {
    TPreferences prefs("Kelvaro_prefs");
    prefs.SetInt32("Size", size);
    prefs.SetInt32("Speed", speed);
    prefs.SetInt32("Level", level);
}

int chromeHeight(TMainWindow* window) {
    const QRect board = window->BoardView()->geometry();
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. In a window 100
    // rows high with the board's bottom at 81, rows 82 to 99 lie below it: 100 - 1 - 81 = 18. With
    // a menu bar of 21 rows the answer is 39.
    return window->MenuBar()->height() + (window->height() - 1 - board.bottom());
}

void clearBoard(TMainWindow* window) {
    Board* board = window->BoardView();
    for (int y = 0; y < board->GetHeight(); ++y)
        for (int x = 0; x < board->GetWidth(); ++x)
            board->SetField(x, y, 0);
}

// Rows may differ in length, and cells they don't cover keep their ids, so call clearBoard first
// for a board with nothing else on it. The rows must fit the board, as no bounds are checked here.
void placeRows(Board* board, const std::vector<std::vector<std::int32_t>>& rows) {
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            board->SetField(std::int32_t(x), std::int32_t(y), rows[y][x]);
}

// Cell (x, y) ends up at index y * width + x, so (2, 1) on an 18x8 board is entry 20.
std::vector<std::int32_t> cells(TMainWindow* window) {
    Board* board = window->BoardView();
    std::vector<std::int32_t> ids;
    for (int y = 0; y < board->GetHeight(); ++y)
        for (int x = 0; x < board->GetWidth(); ++x)
            ids.push_back(board->GetField(x, y));
    return ids;
}

bool removeOnePair(TMainWindow* window) {
    Board* board = window->BoardView();
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Path hint{};
    if (!board->getHint_I(x1, y1, x2, y2, hint)) return false;
    board->Marked(x1, y1);
    board->Marked(x2, y2);
    // Both cells must be empty afterwards, so a pair that the two clicks did not remove also
    // answers false.
    return board->GetField(x1, y1) == 0 && board->GetField(x2, y2) == 0;
}

std::string visibleText(const QAction* action) {
    const QString text = action->text();
    QString shown;
    // "A&&B" gives "A&B", since the first marker is skipped and the second copied. A lone marker
    // at the very end has nothing after it and is kept.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&x" shows x underlined (or plain); "&&" shows one "&".
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown.toStdString();
}

int expectOwnMnemonics(TMainWindow* window) {
    std::vector<QList<QAction*>> menus{window->MenuBar()->actions()};
    // The search is recursive, so submenus are checked as well, each as a menu of its own.
    for (QMenu* menu : window->MenuBar()->findChildren<QMenu*>())
        menus.push_back(menu->actions());
    for (const QList<QAction*>& actions : menus) {
        // The list starts empty for each menu, so two menus may use the same letter.
        std::vector<QKeySequence> letters;
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            const QKeySequence letter = QKeySequence::mnemonic(action->text());
            EXPECT_FALSE(letter.isEmpty()) << visibleText(action);
            EXPECT_EQ(std::count(letters.begin(), letters.end(), letter), 0)
                << visibleText(action) << " repeats " << letter.toString().toStdString();
            letters.push_back(letter);
        }
    }
    return int(menus.size());
}
