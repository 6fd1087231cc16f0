// Hall of fame: ranking into the table of ten, the table in the settings file, and the window's
// cells, name field and buttons, driven offscreen.
#include "codes/messagecodes.h"
#include "fame/famewnd.h"
#include "settings/tpreferences.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Rect;

struct Entry {
    std::int32_t score = 0;
    std::int32_t time = 60;
    std::optional<std::int32_t> date = 86400 * 365;
    std::optional<std::string> size = "18x8";
    std::optional<std::string> name;
};

std::string key(char prefix, int i) {
    return prefix + std::to_string(i);
}

// The name storeTable gives entry i when the case names none: "n0", "n1", ...
std::string defaultName(int i) {
    return key('n', i);
}

// Stores a table as the game would, leaving out the keys an entry has no value for.
void storeTable(const std::vector<Entry>& entries, std::optional<std::int32_t> count = {}) {
    TPreferences prefs("Kelvaro_prefs");
    prefs.SetInt32("Anzahl", count.value_or(std::int32_t(entries.size())));
    for (int i = 0; i < int(entries.size()); ++i) {
        const Entry& e = entries[i];
        prefs.SetInt32(key('P', i).c_str(), e.score);
        prefs.SetInt32(key('I', i).c_str(), e.time);
        if (e.date) prefs.SetInt32(key('D', i).c_str(), *e.date);
        if (e.size) prefs.SetString(key('Z', i).c_str(), e.size->c_str());
        prefs.SetString(key('N', i).c_str(), e.name.value_or(defaultName(i)).c_str());
    }
}

std::vector<Entry> scoresOnly(const std::vector<std::int32_t>& scores) {
    std::vector<Entry> entries;
    for (std::int32_t s : scores) {
        Entry e;
        e.score = s;
        entries.push_back(e);
    }
    return entries;
}

std::int32_t storedInt(const char* name, std::int32_t fallback = -999) {
    TPreferences prefs("Kelvaro_prefs");
    return prefs.GetInt32(name, fallback);
}

std::optional<std::string> storedString(const std::string& name) {
    TPreferences prefs("Kelvaro_prefs");
    std::string value;
    if (!prefs.FindString(name, &value)) return std::nullopt;
    return value;
}

// The main window's stand-in: records what is posted to it.
class Recorder : public platform::Window {
public:
    Recorder() : Window(Rect(100, 100, 699, 514), "Main", platform::B_TITLED_WINDOW, 0) {}
    void MessageReceived(platform::Message* message) override { codes.push_back(message->what); }
    std::vector<std::uint32_t> codes;
};

class FameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(configDir.isValid());
        qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
        parent.Show();
    }
    void TearDown() override {
        delete fame.data();
        pump();
    }

    FameWnd* open(int score, int time = 75, int width = 30, int height = 16) {
        fame = new FameWnd(&parent, score, time, width, height);
        return fame;
    }

    // Handles everything queued, including windows that quit.
    static void pump() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, 0);
            QCoreApplication::processEvents();
        }
    }

    // Clicks the window's button with this label and lets the window handle it.
    void press(const char* label) {
        QPushButton* button = findButton(label);
        ASSERT_NE(button, nullptr) << label;
        button->click();
        pump();
    }

    QPushButton* findButton(const char* label) const {
        for (QPushButton* b : fame->findChildren<QPushButton*>())
            if (b->text() == QLatin1String(label)) return b;
        return nullptr;
    }

    // The text cell covering exactly this rectangle of the window (edges inclusive), or null.
    QLabel* cellAt(Rect r) const {
        for (QLabel* label : fame->findChildren<QLabel*>())
            if (QRect(label->mapTo(fame.data(), QPoint(0, 0)), label->size()) == r.ToQRect())
                return label;
        return nullptr;
    }

    static Rect cell(int column, int row) {
        static const int left[] = {10, 42, 82, 150, 200, 322};
        static const int right[] = {40, 80, 142, 198, 320, 382};
        return Rect(left[column], 15 * row + 10, right[column], 15 * row + 23);
    }

    QString cellText(int column, int row) const {
        QLabel* label = cellAt(cell(column, row));
        return label ? label->text() : QStringLiteral("<no cell>");
    }

    QTemporaryDir configDir;
    Recorder parent;
    QPointer<FameWnd> fame;
};

// One ranking case: the stored scores, the new score, where it lands, and the resulting
// order as indices into the stored entries (-1 for the new entry).
struct RankCase {
    const char* what;
    std::vector<std::int32_t> stored;
    std::int32_t score = 0;
    std::int32_t rank;
    std::vector<int> order;
};

TEST_F(FameTest, RanksANewResultBelowEqualScoresAndDropsTheTenth) {
    const std::vector<std::int32_t> full = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 120};
    const std::vector<RankCase> cases = {
        {"empty table, score 0", {}, 0, 0, {-1}},
        {"tie goes below equal scores", {500, 400, 400, 300}, 400, 3, {0, 1, 2, -1, 3}},
        {"beats none, free slot", {300, 200}, 100, 2, {0, 1, -1}},
        {"score 0 takes a free slot", {300, 200}, 0, 2, {0, 1, -1}},
        {"below nine entries",
         {900, 800, 700, 600, 500, 400, 300, 200, 100},
         50,
         9,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, -1}},
        {"full table, tie with the tenth", full, 120, -2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"full table, score 0", full, 0, -2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"full table, new first", full, 5000, 0, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"full table, beats the tenth only", full, 121, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, -1}},
    };
    for (const RankCase& c : cases) {
        SCOPED_TRACE(c.what);
        storeTable(scoresOnly(c.stored));
        const std::int32_t before = std::int32_t(std::time(nullptr));
        FameWnd* w = open(c.score, 75, 30, 16);
        const std::int32_t after = std::int32_t(std::time(nullptr));

        EXPECT_EQ(w->NewRank(), c.rank);
        ASSERT_EQ(w->Count(), int(c.order.size()));
        for (int i = 0; i < w->Count(); ++i) {
            SCOPED_TRACE(i);
            const int from = c.order[i];
            if (from < 0) {
                EXPECT_EQ(w->Score(i), c.score);
                EXPECT_EQ(w->Time(i), 75);
                EXPECT_EQ(w->Size(i), "30x16");
                EXPECT_EQ(w->Name(i), "");
                EXPECT_GE(w->Date(i), before);
                EXPECT_LE(w->Date(i), after);
            } else {
                // All five fields move together.
                EXPECT_EQ(w->Score(i), c.stored[from]);
                EXPECT_EQ(w->Name(i), defaultName(from));
                EXPECT_EQ(w->Size(i), "18x8");
                EXPECT_EQ(w->Date(i), 86400 * 365);
            }
        }
        delete w;
    }
}

TEST_F(FameTest, StoredCountOutsideTheTableIsClamped) {
    const struct {
        std::int32_t stored;
        int count;
    } cases[] = {{-3, 0}, {11, 10}, {2147483647, 10}, {-2147483647 - 1, 0}};
    std::vector<std::int32_t> eleven = {1100, 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storeTable(scoresOnly(eleven), c.stored);
        // A result that beats every entry must still keep the table within its ten slots.
        FameWnd* w = open(5000);
        EXPECT_EQ(w->NewRank(), 0);
        EXPECT_EQ(w->Count(), std::min(c.count + 1, 10));
        EXPECT_EQ(cellText(1, 10), c.count == 10 ? "300" : "");
        delete w;
    }
}

TEST_F(FameTest, CellsShowTheEntriesInTheirColumns) {
    std::tm noon{};
    noon.tm_year = 2024 - 1900;
    noon.tm_mon = 1;
    noon.tm_mday = 29;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    const std::int32_t leapDay = std::int32_t(std::mktime(&noon));
    const std::string hostile = "<b>x</b><img src=a>";
    storeTable({
        Entry{900, 3725, std::nullopt, "18x8", "Bo"},
        Entry{800, 100 * 3600, leapDay, "<i>30x16</i>", hostile},
        Entry{700, 59, 0, std::nullopt, std::nullopt},
    });
    open(-1, -1, -1, -1);

    const char* titles[] = {"Rank", "Score", "Time", "Size", "Player", "Date"};
    const Qt::Alignment aligns[] = {Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight,
                                    Qt::AlignLeft,    Qt::AlignLeft,  Qt::AlignLeft};
    const std::vector<std::vector<QString>> rows = {
        {"1", "900", "01:02:05", "18x8", "Bo", ""},
        {"2", "800", "100:00:00", "<i>30x16</i>", QString::fromStdString(hostile), "2024-02-29"},
        {"3", "700", "00:00:59", "", "n2", ""},
    };
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row <= 10; ++row) {
            SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
            QLabel* label = cellAt(cell(column, row));
            ASSERT_NE(label, nullptr);
            QString expected;
            if (row == 0)
                expected = titles[column];
            else if (column == 0)
                expected = QString::number(row);
            else if (row <= 3)
                expected = rows[row - 1][column];
            EXPECT_EQ(label->text(), expected);
            // Names and sizes come from the file: never read as markup.
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, aligns[column]);
        }
    }
    EXPECT_EQ(fame->findChildren<QLabel*>().size(), 66);
}

TEST_F(FameTest, WindowFromTheMenuHasResetAndFocusOnOk) {
    open(-1, -1, -1, -1);
    EXPECT_EQ(fame->Frame(), Rect(0, 0, 390, 210));
    EXPECT_STREQ(fame->Title(), "Kelva-Fame");
    EXPECT_EQ(fame->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(fame->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(fame->minimumSize(), fame->maximumSize());

    QPushButton* ok = findButton("OK");
    QPushButton* reset = findButton("Reset");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(ok->geometry(), Rect(165, 181, 225, 201).ToQRect());
    EXPECT_EQ(reset->geometry(), Rect(10, 183, 70, 203).ToQRect());
    EXPECT_EQ(fame->DefaultButton(), ok);
    EXPECT_EQ(fame->focusWidget(), ok);
    EXPECT_EQ(fame->NameControl(), nullptr);
    EXPECT_TRUE(fame->findChildren<QLineEdit*>().isEmpty());
}

TEST_F(FameTest, NewEntryAtIndexNineGetsTheNameFieldInRowTen) {
    storeTable(scoresOnly({900, 800, 700, 600, 500, 400, 300, 200, 100}));
    const std::int32_t before = std::int32_t(std::time(nullptr));
    open(50, 3725, 24, 12);

    QLineEdit* field = fame->NameControl();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->geometry(), Rect(198, 158, 318, 171).ToQRect());
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(fame->focusWidget(), field);
    EXPECT_EQ(findButton("Reset"), nullptr);
    EXPECT_EQ(cellAt(cell(4, 10)), nullptr);

    // The new row shows the result itself, dated when the window was built.
    EXPECT_EQ(cellText(1, 10), "50");
    EXPECT_EQ(cellText(2, 10), "01:02:05");
    EXPECT_EQ(cellText(3, 10), "24x12");
    const std::time_t when = before;
    std::tm local{};
    localtime_r(&when, &local);
    EXPECT_EQ(cellText(5, 10), QString::asprintf("%d-%.2d-%.2d", local.tm_year + 1900,
                                                 local.tm_mon + 1, local.tm_mday));
}

TEST_F(FameTest, EnterInTheNameFieldStoresTheTableAndStartsANewGame) {
    storeTable({Entry{500, 10, 1000, "14x6", "Al"}, Entry{300, 20, 2000, "18x8", "Cy"}});
    open(400, 75, 30, 16);
    fame->Show();
    QTest::keyClicks(fame->NameControl(), "<b>Bea</b>");
    QTest::keyClick(fame->NameControl(), Qt::Key_Return);
    pump();

    EXPECT_TRUE(fame.isNull()) << "the window is destroyed after OK";
    EXPECT_EQ(parent.codes, std::vector<std::uint32_t>{MSG_NEW_GAME});
    EXPECT_EQ(storedInt("Anzahl"), 3);
    EXPECT_EQ(storedInt("P0"), 500);
    EXPECT_EQ(storedString("N0"), "Al");
    EXPECT_EQ(storedInt("P1"), 400);
    EXPECT_EQ(storedInt("I1"), 75);
    EXPECT_EQ(storedString("Z1"), "30x16");
    EXPECT_EQ(storedString("N1"), "<b>Bea</b>");
    EXPECT_EQ(storedInt("P2"), 300);
    EXPECT_EQ(storedInt("D2"), 2000);
    EXPECT_EQ(storedString("N2"), "Cy");

    // The next window reads the table back.
    open(-1, -1, -1, -1);
    EXPECT_EQ(fame->Count(), 3);
    EXPECT_EQ(cellText(4, 2), "<b>Bea</b>");
}

TEST_F(FameTest, OkWithAnEmptyNameStoresAnEmptyName) {
    open(0, 5, 14, 6);
    fame->Show();
    press("OK");
    EXPECT_TRUE(fame.isNull());
    EXPECT_EQ(parent.codes, std::vector<std::uint32_t>{MSG_NEW_GAME});
    EXPECT_EQ(storedInt("Anzahl"), 1);
    EXPECT_EQ(storedInt("P0"), 0);
    EXPECT_EQ(storedString("N0"), "");
    EXPECT_EQ(storedString("Z0"), "14x6");
}

// A window that writes its table would add the missing "D1" and "Z1" keys.
TEST_F(FameTest, OkWithoutANewEntryWritesNoTable) {
    const std::vector<std::int32_t> full = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 120};
    const struct {
        const char* what;
        int score;
        std::vector<std::uint32_t> posted;
    } cases[] = {
        {"from the menu", -1, {}},
        {"result outside a full table", 120, {MSG_NEW_GAME}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Entry> entries = scoresOnly(full);
        entries[1].date.reset();
        entries[1].size.reset();
        storeTable(entries);
        parent.codes.clear();

        open(c.score);
        EXPECT_NE(findButton("Reset"), nullptr);
        fame->Show();
        press("OK");

        EXPECT_TRUE(fame.isNull());
        EXPECT_EQ(parent.codes, c.posted);
        EXPECT_EQ(storedInt("D1"), -999);
        EXPECT_EQ(storedString("Z1"), std::nullopt);
        EXPECT_EQ(storedInt("P9"), 120);
    }
}

// Every alert or question that opens while it lives is recorded (title, text and the
// default button's label) and closed with the button labelled `answer`, or with its first
// button.
class AlertCatcher {
public:
    explicit AlertCatcher(QString answer = QString()) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            const QPushButton* preset = box->defaultButton();
            seen.push_back({box->windowTitle(), box->text(), preset ? preset->text() : QString()});
            QAbstractButton* chosen = box->buttons().isEmpty() ? nullptr : box->buttons().front();
            for (QAbstractButton* b : box->buttons())
                if (!answer.isEmpty() && b->text() == answer) chosen = b;
            if (chosen) chosen->click();
        });
        timer.start();
    }
    struct Seen {
        QString title;
        QString text;
        QString preset;
    };
    std::vector<Seen> seen;

private:
    QTimer timer;
};

// Reset asks first; a yes empties the table and closes the window.
TEST_F(FameTest, ResetEmptiesTheTableAndLeavesTheOldKeys) {
    storeTable(scoresOnly({800, 700, 600, 500, 400, 300, 200, 100}));
    open(-1, -1, -1, -1);
    fame->Show();
    {
        AlertCatcher yes(QStringLiteral("Yes"));
        press("Reset");
        ASSERT_EQ(yes.seen.size(), 1u);
        EXPECT_EQ(yes.seen[0].text, "Clear all ten entries of the hall of fame?");
        EXPECT_EQ(yes.seen[0].preset, "No");
    }

    EXPECT_TRUE(fame.isNull());
    EXPECT_TRUE(parent.codes.empty());
    EXPECT_EQ(storedInt("Anzahl"), 0);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(storedInt(key('P', i).c_str()), 800 - 100 * i);
        EXPECT_EQ(storedString(key('N', i)), defaultName(i));
    }

    open(-1, -1, -1, -1);
    EXPECT_EQ(fame->Count(), 0);
    EXPECT_EQ(cellText(1, 1), "");
    EXPECT_EQ(cellText(0, 1), "1");
}

// Reset's question says No unless the player chooses Yes (Return and Escape both answer
// No): the table and the window stay.
TEST_F(FameTest, ResetAnsweredNoKeepsTheTableAndTheWindow) {
    storeTable(scoresOnly({800, 700}));
    open(-1, -1, -1, -1);
    fame->Show();
    AlertCatcher no(QStringLiteral("No"));
    press("Reset");
    ASSERT_EQ(no.seen.size(), 1u);
    EXPECT_FALSE(fame.isNull());
    EXPECT_EQ(storedInt("Anzahl"), 2);
    EXPECT_EQ(fame->Count(), 2);
}

// Escape does what OK does: a typed name is stored, the window goes, a new game follows.
TEST_F(FameTest, EscapeKeepsTheTypedNameAsOkDoes) {
    open(400, 75, 30, 16);
    fame->Show();
    pump();
    QApplication::setActiveWindow(fame.data());
    fame->NameControl()->setText(QStringLiteral("Esc"));
    QTest::keyClick(fame->NameControl(), Qt::Key_Escape);
    pump();
    EXPECT_TRUE(fame.isNull());
    EXPECT_EQ(storedString("N0"), std::string("Esc"));
    EXPECT_EQ(parent.codes, std::vector<std::uint32_t>{MSG_NEW_GAME});
}

// A screen reader reads the grid as a table: six titled columns, ten rows, the entries' texts,
// "no entry" for a row without one, and the new entry's name as the field holds it; the
// field itself is named "Your name".
TEST_F(FameTest, TheGridReadsAsATableOfTenRowsUnderTheTitles) {
    storeTable({Entry{500, 3725, 0, "14x6", "Ann"}});
    open(300, 75, 18, 8);
    fame->Show();
    QAccessibleInterface* table = nullptr;
    for (QWidget* w : fame->findChildren<QWidget*>())
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w))
            if (i->tableInterface()) table = i;
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_EQ(grid->rowCount(), 10);
    ASSERT_EQ(grid->columnCount(), 6);
    const char* titles[] = {"Rank", "Score", "Time", "Size", "Player", "Date"};
    for (int column = 0; column < 6; ++column) {
        QAccessibleInterface* cell = grid->cellAt(0, column);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->tableCellInterface(), nullptr);
        const auto headers = cell->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(headers.size(), 1);
        EXPECT_EQ(headers[0]->text(QAccessible::Name), titles[column]);
        EXPECT_EQ(grid->cellAt(3, column)->tableCellInterface()->rowIndex(), 3);
    }
    auto name = [&](int row, int column) {
        return grid->cellAt(row, column)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(0, 0), "1");
    EXPECT_EQ(name(0, 1), "500");
    EXPECT_EQ(name(0, 2), "01:02:05");
    EXPECT_EQ(name(0, 3), "14x6");
    EXPECT_EQ(name(0, 4), "Ann");
    // The new entry, second: its name cell follows the field.
    fame->NameControl()->setText(QStringLiteral("Bo"));
    EXPECT_EQ(name(1, 1), "300");
    EXPECT_EQ(name(1, 4), "Bo");
    EXPECT_EQ(name(2, 0), "3");
    EXPECT_EQ(name(2, 1), "no entry");
    EXPECT_EQ(name(2, 4), "");
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(fame->NameControl());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), "Your name");
    // The text cells keep their places in the window.
    EXPECT_EQ(cellText(4, 1), "Ann");
    EXPECT_EQ(cellText(1, 2), "300");
}

// Other messages do nothing. Closed by the desktop, the window keeps a new entry with the
// name typed so far, as OK would, but deals no new game; without a new entry it writes nothing.
TEST_F(FameTest, OtherMessagesAreIgnoredAndCloseKeepsOnlyANewEntry) {
    open(-1, -1, -1, -1);
    fame->Show();
    fame->close();
    pump();
    EXPECT_TRUE(fame.isNull());
    EXPECT_EQ(storedInt("Anzahl"), -999);

    open(400);
    fame->Show();
    fame->PostMessage(MSG_NEW_GAME);
    fame->PostMessage(MSG_ABOUT_OK);
    pump();
    ASSERT_FALSE(fame.isNull());
    EXPECT_TRUE(parent.codes.empty());
    EXPECT_EQ(storedInt("Anzahl"), -999);

    fame->NameControl()->setText(QStringLiteral("Ma"));
    fame->close();
    pump();
    EXPECT_TRUE(fame.isNull());
    EXPECT_TRUE(parent.codes.empty());
    EXPECT_EQ(storedInt("Anzahl"), 1);
    EXPECT_EQ(storedInt("P0"), 400);
    EXPECT_EQ(storedString("N0"), "Ma");
}

// The name the player types goes to the file with its length, NUL included, through the
// real window's OK; the next window reads it back whole.
TEST_F(FameTest, NameWithANulByteRoundTripsThroughOk) {
    open(400, 75, 30, 16);
    fame->Show();
    const QString typed = QStringLiteral("Ann") + QChar(0) + QStringLiteral("Bo");
    fame->NameControl()->setText(typed);
    press("OK");
    EXPECT_TRUE(fame.isNull());
    EXPECT_EQ(storedString("N0"), std::string("Ann\0Bo", 6));
    open(-1, -1, -1, -1);
    EXPECT_EQ(fame->Name(0), std::string("Ann\0Bo", 6));
}

// A name with line breaks shows on one line, the breaks as spaces; the stored text stays.
TEST_F(FameTest, LineBreaksInANameShowAsSpaces) {
    storeTable({Entry{500, 10, 1000, "14x6", "Line one\nline two\r\nthree\rfour"}});
    open(-1, -1, -1, -1);
    EXPECT_EQ(cellText(4, 1), "Line one line two three four");
    EXPECT_EQ(fame->Name(0), "Line one\nline two\r\nthree\rfour");
}

// Numbers no game gives, from a hand-edited file: negative times show as 00:00:00, and a
// number wider than its column is cut to it.
TEST_F(FameTest, HostileNumbersShowSanely) {
    storeTable({Entry{2147483647, -2147483648, 1, "18x8", "a"}, Entry{5, -1, 1, "18x8", "b"},
                Entry{4, 2147483647, 1, "18x8", "c"}});
    open(-1, -1, -1, -1);
    EXPECT_EQ(cellText(2, 1), "00:00:00");
    EXPECT_EQ(cellText(2, 2), "00:00:00");
    for (const auto& [column, row] : {std::pair{1, 1}, std::pair{2, 3}}) {
        QLabel* label = cellAt(cell(column, row));
        ASSERT_NE(label, nullptr);
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    }
}

// A confirmed entry that cannot be saved is told once, in an alert; the game goes on.
TEST_F(FameTest, FailedSaveOfAConfirmedEntryIsToldOnce) {
    ASSERT_TRUE(QDir(configDir.path()).mkdir("Kelvaro_prefs")); // a folder in the file's place
    AlertCatcher alerts;
    open(400, 75, 30, 16);
    fame->Show();
    fame->NameControl()->setText(QStringLiteral("Bea"));
    press("OK");
    pump();
    ASSERT_EQ(alerts.seen.size(), 1u);
    EXPECT_EQ(alerts.seen[0].title, "Information");
    EXPECT_EQ(alerts.seen[0].text,
              "The hall of fame could not be saved in " + configDir.path() +
                  "/Kelvaro_prefs: something other than a file is in the settings file's place.");
    EXPECT_TRUE(fame.isNull());
    EXPECT_EQ(parent.codes, std::vector<std::uint32_t>{MSG_NEW_GAME});
}

} // namespace
