// Loopers, windows and the application: ordering, blocking alerts, pulses, quitting.
#include "platform/alert.h"
#include "platform/application.h"
#include "platform/platformcodes.h"
#include "platform/view.h"
#include "testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using platform::Message;
using platform::Rect;

namespace {

// A view that counts its pulses.
struct Counter : platform::View {
    using platform::View::View;
    // Starts at zero and is raised only by Pulse(), so a test can read the number of pulses
    // delivered so far at any moment.
    int pulses = 0;
    void Pulse() override { ++pulses; }
};

} // namespace

// Fifty-two messages end up in the queue: codes 1 to 50 before the window is shown, 51 with a
// field, and 100 posted from inside the handler of code 1.
TEST(Looper, MessagesWaitForTheFirstShowThenRunInPostingOrder) {
    auto* w = new RecordingWindow;
    QPointer<RecordingWindow> guard(w);
    for (std::uint32_t c = 1; c <= 50; ++c)
        w->PostMessage(c);
    // Gives the event loop time to deliver something; without it the empty check below would hold
    // trivially.
    pumpFor(50);
    EXPECT_TRUE(w->codes.empty()); // not running before Show

    Message withField(51);
    withField.AddInt32("Time", 75);
    w->PostMessage(withField);
    std::int32_t seen = -1;
    // RecordingWindow pushes the code before it calls onMessage, so during the handling of code 1
    // the list already holds exactly one entry.
    w->onMessage = [&](Message* m) {
        if (m->what == 51) m->FindInt32("Time", &seen);
        // Posting from a handler queues behind what is already waiting; it never recurses.
        if (m->what == 1) {
            // Codes 2 to 51 are already waiting, so 100 must come last. The size staying at 1
            // shows that PostMessage returned without handling anything in a nested call.
            w->PostMessage(100);
            EXPECT_EQ(w->codes.size(), 1u);
        }
    };
    w->Show();
    ASSERT_TRUE(pumpUntil([&] { return w->codes.size() == 52; }));
    std::vector<std::uint32_t> expected;
    for (std::uint32_t c = 1; c <= 51; ++c)
        expected.push_back(c);
    expected.push_back(100);
    EXPECT_EQ(w->codes, expected);
    EXPECT_EQ(seen, 75);
    w->Quit();
    // The QPointer turns null when the window object is destroyed, so the test can watch for that
    // without touching the dead window.
    EXPECT_TRUE(pumpUntil([&] { return guard.isNull(); }));
}

// The handler of code 1 opens an alert and stays inside Go() until the button is clicked.
// Meanwhile the other window must go on handling messages, while the blocked one keeps code 2
// queued and gets no pulses.
TEST(Looper, SynchronousAlertBlocksOnlyItsOwnWindowsQueueAndPulses) {
    auto* blocked = new RecordingWindow;
    auto* other = new RecordingWindow;
    auto* counter =
        new Counter(Rect(0, 0, 9, 9), "", platform::B_FOLLOW_NONE, platform::B_PULSE_NEEDED);
    blocked->AddChild(counter);
    // The rate is in microseconds: 20000 is 20 ms, so the 200 ms pumped below would have room for
    // about ten pulses.
    blocked->SetPulseRate(20000);

    std::vector<std::uint32_t> whileOpen, otherWhileOpen;
    int pulsesWhenOpened = -1, pulsesWhenClosed = -1;
    QString alertText, alertTitle;
    blocked->onMessage = [&](Message* m) {
        if (m->what != 1) return;
        // This must be scheduled before Go(), which does not return while the box is open. The
        // timer then fires from the event loop that runs during the alert.
        QTimer::singleShot(0, [&] {
            // The alert is open now: post to both windows and let time pass.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            alertText = box->text();
            alertTitle = box->windowTitle();
            EXPECT_EQ(box->icon(), QMessageBox::Information);
            ASSERT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->buttons().front()->text(), "OK");
            blocked->PostMessage(2);
            other->PostMessage(3);
            pulsesWhenOpened = counter->pulses;
            pumpFor(200);
            // The lists are copied before the click, because code 2 may be handled as soon as the
            // alert has closed.
            whileOpen = blocked->codes;
            otherWhileOpen = other->codes;
            pulsesWhenClosed = counter->pulses;
            // Clicking the only button ends the alert, and Go() then returns 0 to the handler.
            box->buttons().front()->click();
        });
        EXPECT_EQ((new platform::Alert("Information", "This game is solveable"))->Go(), 0);
    };
    blocked->Show();
    other->Show();
    blocked->PostMessage(1);
    // Code 1 was recorded before the alert opened, so a size of 2 means that the held-back code 2
    // has arrived as well.
    ASSERT_TRUE(pumpUntil([&] { return blocked->codes.size() == 2; }));
    EXPECT_EQ(alertTitle, "Information");
    EXPECT_EQ(alertText, "This game is solveable");
    EXPECT_EQ(whileOpen, std::vector<std::uint32_t>{1});
    EXPECT_EQ(otherWhileOpen, std::vector<std::uint32_t>{3});
    // Both counts start at -1 and would also match if the timer had never fired; the title, text
    // and whileOpen checks rule that out.
    EXPECT_EQ(pulsesWhenOpened, pulsesWhenClosed); // no pulse while the alert was open
    EXPECT_EQ(blocked->codes, (std::vector<std::uint32_t>{1, 2}));
    ASSERT_TRUE(pumpUntil([&] { return counter->pulses > pulsesWhenClosed; }));
    delete blocked;
    delete other;
}

// Three views tell the cases apart: a direct child with the pulse flag, a flagged view nested in
// it, and a child without the flag.
TEST(Looper, PulsesComeAtTheSetRateToViewsThatAskForThem) {
    RecordingWindow w;
    auto* wants = new Counter(Rect(0, 0, 9, 9), "", platform::B_FOLLOW_NONE,
                              platform::B_WILL_DRAW | platform::B_PULSE_NEEDED);
    auto* nested =
        new Counter(Rect(0, 0, 4, 4), "", platform::B_FOLLOW_NONE, platform::B_PULSE_NEEDED);
    auto* ignores =
        new Counter(Rect(0, 0, 9, 9), "", platform::B_FOLLOW_NONE, platform::B_WILL_DRAW);
    w.AddChild(wants);
    wants->AddChild(nested);
    w.AddChild(ignores);
    w.SetPulseRate(50000); // 50 ms
    pumpFor(150);
    EXPECT_EQ(wants->pulses, 0); // not before the window runs
    QElapsedTimer clock;
    clock.start();
    w.Show();
    pumpFor(1000);
    // One pulse per 50 ms: never more, and on a busy machine not much fewer.
    const int interval = 50;
    // The clock starts before Show, so this is an upper bound. At exactly 1000 ms it is 1000 / 50
    // + 1 = 21, and the lower bound is then 21 / 2 = 10.
    int most = int(clock.elapsed() / interval) + 1;
    EXPECT_LE(wants->pulses, most);
    EXPECT_GE(wants->pulses, most / 2);
    // Pulses reach nested views too, as often as their parent.
    EXPECT_EQ(nested->pulses, wants->pulses);
    EXPECT_EQ(ignores->pulses, 0);
    w.SetPulseRate(0);
    int stopped = wants->pulses;
    pumpFor(200);
    // One pulse may already be on its way when the rate becomes 0. A timer still running would add
    // about four in 200 ms.
    EXPECT_LE(wants->pulses, stopped + 1);
}

TEST(Looper, CloseButtonAsksQuitRequestedThenDestroysTheWindow) {
    auto* w = new RecordingWindow;
    QPointer<RecordingWindow> guard(w);
    w->Show();
    w->agreeToQuit = false;
    w->close();
    ASSERT_TRUE(pumpUntil([&] { return w->quitAsked == 1; }));
    // Leaves time for a destruction that might follow the refused request, so that the checks
    // below mean something.
    pumpFor(20);
    ASSERT_FALSE(guard.isNull());
    EXPECT_TRUE(w->isVisible());
    w->agreeToQuit = true;
    w->close();
    EXPECT_TRUE(pumpUntil([&] { return guard.isNull(); }));
}

// Quit is called while the window's own handler is still on the stack, so the object has to
// survive until that handler returns.
TEST(Looper, QuitFromAHandlerHidesAtOnceAndDestroysAfterward) {
    auto* w = new RecordingWindow;
    QPointer<RecordingWindow> guard(w);
    bool hiddenRightAway = false;
    w->onMessage = [&](Message* m) {
        if (m->what != 1) return;
        w->Quit();
        // Stored in a local because the window is gone by the time the test can check it.
        hiddenRightAway = w->isHidden();
        w->PostMessage(2); // dropped: the window is quitting
    };
    w->Show();
    w->PostMessage(1);
    // Posted before code 1 is handled, so the window quits with a message still waiting.
    w->PostMessage(3);
    ASSERT_TRUE(pumpUntil([&] { return guard.isNull(); }));
    EXPECT_TRUE(hiddenRightAway);
}

namespace {

// Counts ReadyToRun calls and records each code before passing the message on, so the base class
// still does its own handling.
class TestApp : public platform::Application {
public:
    TestApp() : platform::Application("application/x-vnd.test") {}
    void ReadyToRun() override {
        ++ready;
        if (onReady) onReady();
    }
    void MessageReceived(Message* m) override {
        codes.push_back(m->what);
        platform::Application::MessageReceived(m);
    }
    int ready = 0;
    std::vector<std::uint32_t> codes;
    std::function<void()> onReady;
};

// A window like the game's main window: closing it asks the application to quit.
class MainLikeWindow : public RecordingWindow {
public:
    // The destructor writes through this pointer, so the flag must outlive the window.
    explicit MainLikeWindow(bool* destroyed) : destroyed_(destroyed) {}
    ~MainLikeWindow() override { *destroyed_ = true; }
    // Needs a current Application. The request is posted, not handled here, so the application
    // acts on it after this window has given its answer.
    bool QuitRequested() override {
        platform::Application::Current()->PostMessage(B_QUIT_REQUESTED);
        return RecordingWindow::QuitRequested();
    }

private:
    bool* destroyed_;
};

} // namespace

// Closing main asks it once and posts a quit request. The application then asks hidden, whose
// answer posts a second request. That one must ask nobody, so both totals stay at 1.
TEST(Application, QuitRequestClosesEveryWindowOnceAndEndsRun) {
    TestApp app;
    EXPECT_EQ(platform::Application::Current(), &app);
    bool mainDestroyed = false, hiddenDestroyed = false;
    MainLikeWindow* main = nullptr;
    MainLikeWindow* hidden = nullptr;
    app.PostMessage(7); // queued before Run: handled after ReadyToRun
    int mainAsked = 0, hiddenAsked = 0;
    app.onReady = [&] {
        EXPECT_TRUE(app.codes.empty());
        main = new MainLikeWindow(&mainDestroyed);
        hidden = new MainLikeWindow(&hiddenDestroyed);
        // The totals live in the test because the windows and their own counters are destroyed
        // before Run returns.
        main->quitAskedTotal = &mainAsked;
        hidden->quitAskedTotal = &hiddenAsked;
        main->Show();
        QTimer::singleShot(50, [&] { main->close(); }); // the close button
    };
    app.Run();
    EXPECT_EQ(app.ready, 1);
    EXPECT_TRUE(mainDestroyed);
    EXPECT_TRUE(hiddenDestroyed); // a window never shown is closed as well
    // The closed window is not asked again, though its quit request reached the application,
    // and neither window's second request asks anyone.
    EXPECT_EQ(mainAsked, 1);
    EXPECT_EQ(hiddenAsked, 1);
    EXPECT_TRUE(platform::Window::Windows().empty());
    // Stops the test here if nothing was recorded, since front() on an empty vector is undefined.
    ASSERT_FALSE(app.codes.empty());
    EXPECT_EQ(app.codes.front(), 7u);
    EXPECT_TRUE(app.IsQuitting());
}

// The first request is refused, so the application keeps running. After 100 ms the window agrees
// and two requests follow: the first asks it again and starts the quit, the second asks nobody.
TEST(Application, WindowThatRefusesKeepsTheApplicationRunning) {
    TestApp app;
    auto* stubborn = new RecordingWindow;
    stubborn->agreeToQuit = false;
    int quitAskedAtFirstRequest = -1, quitAskedTotal = 0;
    stubborn->quitAskedTotal = &quitAskedTotal;
    app.onReady = [&] {
        stubborn->Show();
        app.PostMessage(B_QUIT_REQUESTED);
        QTimer::singleShot(100, [&] {
            // Copied while the window still exists; after Run it has been destroyed and could not
            // be read.
            quitAskedAtFirstRequest = stubborn->quitAsked;
            EXPECT_FALSE(app.IsQuitting());
            EXPECT_EQ(platform::Window::Windows().size(), 1u);
            stubborn->agreeToQuit = true;
            app.PostMessage(B_QUIT_REQUESTED);
            app.PostMessage(B_QUIT_REQUESTED); // a second request while quitting does no harm
        });
    };
    app.Run();
    EXPECT_EQ(quitAskedAtFirstRequest, 1);
    EXPECT_EQ(quitAskedTotal, 1 + 1); // once per request that reached it
    EXPECT_TRUE(platform::Window::Windows().empty());
}

TEST(Window, EnterPressesTheDefaultButton) {
    RecordingWindow w;
    auto* edit = new QLineEdit;
    auto* ok = new QPushButton("OK");
    w.AddChild(edit, Rect(10, 10, 100, 30));
    w.AddChild(ok, Rect(10, 40, 70, 60));
    int clicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
    w.SetDefaultButton(ok);
    w.Show();
    edit->setFocus();
    // The line edit has the focus, so the key has to get past it to the default button.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    // Qt::Key_Enter is the keypad key, distinct from Key_Return, and this time it goes to the
    // window itself.
    QTest::keyClick(&w, Qt::Key_Enter);
    EXPECT_EQ(clicks, 2);
}

TEST(Window, ModalWindowsBlockTheOthersAndFlagsReachTheWindowSystem) {
    RecordingWindow main(Rect(100, 100, 699, 514), platform::B_TITLED_WINDOW,
                         platform::B_NOT_RESIZABLE | platform::B_NOT_ZOOMABLE);
    RecordingWindow modal(Rect(0, 0, 390, 210), platform::B_MODAL_WINDOW,
                          platform::B_NOT_RESIZABLE);
    EXPECT_EQ(main.Type(), platform::B_TITLED_WINDOW);
    EXPECT_EQ(main.windowModality(), Qt::NonModal);
    EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes are how Qt fixes a widget's size.
    EXPECT_EQ(main.minimumSize(), main.maximumSize()); // the user cannot resize it
    EXPECT_EQ(main.windowTitle(), "test");
    main.Show();
    modal.Show();
    EXPECT_EQ(modal.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), &modal);
    // Hiding must end the modal state as well, or the main window would stay blocked.
    modal.Hide();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
