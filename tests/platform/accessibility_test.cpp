// What the platform tells assistive technology: windows as frames and dialogs, status texts
// that keep their names, and the announcer's messages, one per turn of the event loop.
#include "platform/accessibility.h"
#include "platform/window.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Rect;

// Three rounds, so that work which a handler posts while one round runs is still delivered in a
// later one. The null receiver and type 0 select posted events of every type for every object.
void pump() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        QCoreApplication::processEvents();
    }
}

// The window is never shown: role and name must be right from construction on. Both types get the
// same title, so only the role may differ between the cases.
TEST(PlatformAccessibility, WindowsAreFramesOrDialogsNamedByTheirTitles) {
    const struct {
        platform::window_type type;
        QAccessible::Role role;
    } cases[] = {{platform::B_TITLED_WINDOW, QAccessible::Window},
                 {platform::B_MODAL_WINDOW, QAccessible::Dialog}};
    for (const auto& c : cases) {
        platform::Window window(Rect(0, 0, 99, 99), "Kelvaro", c.type, 0);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&window);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), c.role);
        EXPECT_EQ(a->text(QAccessible::Name), "Kelvaro");
    }
}

// The announcer is the window's last child, a notification named by the latest message.
TEST(PlatformAccessibility, TheAnnouncerIsTheWindowsLastChildANotification) {
    platform::Window window(Rect(0, 0, 99, 99), "Kelvaro", platform::B_TITLED_WINDOW, 0);
    auto* label = new QLabel(&window);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&window);
    // The label alone is counted here, so a new window has no announcer yet; the first call of Of
    // adds it, and the count below rises to 2.
    ASSERT_EQ(a->childCount(), 1);
    // Of accepts any widget inside the window, here the label, and finds the announcer of the
    // window around it.
    platform::Announcer* announcer = platform::Announcer::Of(label);
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(platform::Announcer::Of(&window), announcer) << "one announcer per window";
    ASSERT_EQ(a->childCount(), 2);
    QAccessibleInterface* notification = a->child(1);
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(a->indexOfChild(notification), 1);
    EXPECT_EQ(notification->parent(), a);
    EXPECT_TRUE(notification->state().invisible) << "nothing to show before a message";
    announcer->Say("Bamboo 3 chosen");
    // Say only queues the message. The name and the visible state change once the event loop has
    // turned, so the checks must come after this.
    pump();
    EXPECT_EQ(notification->text(QAccessible::Name), "Bamboo 3 chosen");
    EXPECT_FALSE(notification->state().invisible);
}

// What is said in one turn goes out once, one sentence after another.
TEST(PlatformAccessibility, MessagesOfOneTurnGoOutAsOne) {
    const struct {
        const char* what;
        std::vector<const char*> said;
        const char* sent;
    } cases[] = {
        {"one message as it is", {"Hint: none"}, "Hint: none"},
        {"two joined by a full stop",
         {"A and B do not match", "B chosen"},
         "A and B do not match. B chosen"},
        {"no second stop after one", {"Removed.", "Cheat mode"}, "Removed. Cheat mode"},
        {"nor after ! or ?", {"Clear!", "Sure?", "Yes"}, "Clear! Sure? Yes"},
        {"empty messages are not said", {"", "Alone", ""}, "Alone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case gives a new announcer, so Sent holds nothing from the case
        // before.
        platform::Window window(Rect(0, 0, 99, 99), "Kelvaro", platform::B_TITLED_WINDOW, 0);
        platform::Announcer* announcer = platform::Announcer::Of(&window);
        for (const char* message : c.said)
            announcer->Say(message);
        EXPECT_TRUE(announcer->Sent().isEmpty()) << "sent before the loop turned";
        pump();
        // Comparing the whole list also proves the number of sends: three messages such as
        // "Clear!", "Sure?" and "Yes" must leave one element, not three.
        EXPECT_EQ(announcer->Sent(), QStringList{c.sent});
        EXPECT_EQ(announcer->Text(), c.sent);
    }
}

// A message of a kind takes the place of the one of that kind still queued.
TEST(PlatformAccessibility, AMessageOfAKindReplacesTheQueuedOneOfItsKind) {
    platform::Window window(Rect(0, 0, 99, 99), "Kelvaro", platform::B_TITLED_WINDOW, 0);
    platform::Announcer* announcer = platform::Announcer::Of(&window);
    announcer->Say("Taken back: 1", "history");
    announcer->Say("Cheat mode");
    announcer->Say("Taken back: 2", "history");
    pump();
    // The replacement is queued at the end and does not inherit the old position: "Taken back: 1"
    // is dropped, "Cheat mode" moves to the front and "Taken back: 2" follows it.
    EXPECT_EQ(announcer->Sent(), QStringList{"Cheat mode. Taken back: 2"});
}

// A status text keeps its name; what it shows is its text, read when asked for.
TEST(PlatformAccessibility, AStatusTextKeepsItsNameAndShowsItsText) {
    platform::Window window(Rect(0, 0, 99, 99), "Kelvaro", platform::B_TITLED_WINDOW, 0);
    // The string given here is the lasting accessible name; setText changes only the shown text.
    auto* time = new platform::StatusText("Your time", &window);
    time->setText("Your time: 00:00:59");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(time);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::StaticText);
    EXPECT_EQ(a->text(QAccessible::Name), "Your time");
    ASSERT_NE(a->textInterface(), nullptr);
    QAccessibleTextInterface* text = a->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()), "Your time: 00:00:59");
    // Both interfaces were fetched before this change and are used again after it, so they must
    // read the label live and not keep a copy.
    time->setText("Your time: 01:00:00");
    EXPECT_EQ(a->text(QAccessible::Name), "Your time");
    // "Your time: " takes up offsets 0 to 10, so 11 is the first digit; an end of -1 means up to
    // the end of the text.
    EXPECT_EQ(text->text(11, -1), "01:00:00");
    // An end before the start gives an empty string; the two offsets are not swapped.
    EXPECT_EQ(text->text(5, 2), "");
}

} // namespace
