// The board for a screen reader: the table of named cells, the events that follow the frame,
// the choice and the removals, and the moves said in words through the window's announcer.
#include "platform/accessibility.h"
#include "tests/view/boardfixture.h"
#include "view/boardaccessible.h"
#include "view/tilekinds.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <ostream>
#include <string>
#include <vector>

// Texts in failure messages as text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// An event as the update handler saw it: its type, the cell (-1 for the board itself or any
// other object) and the name of what it is about.
struct Seen {
    QAccessible::Event type;
    int child;
    QString name;
};
std::vector<Seen>* seen = nullptr;

void record(QAccessibleEvent* event) {
    if (!seen) return;
    QAccessibleInterface* about = event->accessibleInterface();
    seen->push_back({event->type(), event->child(), about ? about->text(QAccessible::Name) : ""});
}

class BoardAccessibilityFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        seen = &events;
        BoardAccessibility::SetObserverForTesting(record);
        // The same layout as the keyboard's tests: a joinable pair A, A2 of kind 1 at (4, 3)
        // and (5, 3), a tile B of kind 2 at (6, 5) with its partner walled in at (2, 6), an
        // empty cell at (1, 0), every other cell a checkerboard of kinds 40 and 41.
        sizeBoard(18, 8);
        board->newGame();
        fillCheckerboard();
        place(4, 3, 1);
        place(5, 3, 1);
        place(6, 5, 2);
        place(2, 6, 2);
        place(1, 0, 0);
        redraw();
        QApplication::setActiveWindow(window.get());
        board->setFocus();
        pump();
        ASSERT_TRUE(board->hasFocus()) << "the board cannot take the keyboard focus";
        announcer = platform::Announcer::Of(board);
        ASSERT_NE(announcer, nullptr);
        events.clear();
    }
    void TearDown() override {
        seen = nullptr;
        BoardAccessibility::SetObserverForTesting({});
        BoardFixture::TearDown();
    }

    QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(board); }
    QAccessibleInterface* cell(int x, int y) const {
        return table()->tableInterface()->cellAt(y, x);
    }

    // Keys to the board, then the message said for them ("" for none).
    QString keys(const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>& pressed) {
        const qsizetype before = announcer->Sent().size();
        for (const auto& [key, modifiers] : pressed)
            QTest::keyClick(board, key, modifiers);
        pump();
        const QStringList& sent = announcer->Sent();
        if (sent.size() == before) return QString();
        EXPECT_EQ(sent.size(), before + 1) << "more than one message for one action";
        return sent.back();
    }
    QString key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { return keys({{k, m}}); }
    // Moves the shown frame by dx, dy with the arrow keys.
    void move(int dx, int dy) {
        for (; dx > 0; --dx)
            key(Qt::Key_Right);
        for (; dx < 0; ++dx)
            key(Qt::Key_Left);
        for (; dy > 0; --dy)
            key(Qt::Key_Down);
        for (; dy < 0; ++dy)
            key(Qt::Key_Up);
    }
    int count(QAccessible::Event type, int child) const {
        int n = 0;
        for (const Seen& e : events)
            n += e.type == type && e.child == child;
        return n;
    }

    std::vector<Seen> events;
    platform::Announcer* announcer = nullptr;
};

// The table: one cell per grid cell, row by row, each named by its tile (or "empty") and its
// place counted from 1; the board named by its size and the tiles left.
TEST_F(BoardAccessibilityFixture, TheBoardIsATableOfCellsNamedByTileAndPlace) {
    QAccessibleInterface* t = table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->role(), QAccessible::Table);
    ASSERT_NE(t->tableInterface(), nullptr);
    EXPECT_EQ(t->tableInterface()->rowCount(), 8);
    EXPECT_EQ(t->tableInterface()->columnCount(), 18);
    EXPECT_EQ(t->childCount(), 144);
    EXPECT_EQ(t->text(QAccessible::Name),
              QString("Board, 18 by 8, %1 tiles left").arg(board->tilesLeft()));
    EXPECT_FALSE(t->text(QAccessible::Description).isEmpty());
    const struct {
        int x, y;
        const char* name;
    } cases[] = {{4, 3, "Character 1, row 4, column 5"},
                 {6, 5, "Character 2, row 6, column 7"},
                 {1, 0, "empty, row 1, column 2"},
                 {0, 0, "Flower Bamboo, row 1, column 1"},
                 {2, 7, "Flower Orchid, row 8, column 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* a = cell(c.x, c.y);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Cell);
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name);
        EXPECT_EQ(t->child(c.y * 18 + c.x), a);
        EXPECT_EQ(t->indexOfChild(a), c.y * 18 + c.x);
        EXPECT_EQ(a->tableCellInterface()->rowIndex(), c.y);
        EXPECT_EQ(a->tableCellInterface()->columnIndex(), c.x);
        EXPECT_EQ(a->parent(), t);
    }
}

// The names of the kinds follow the faces of the tile sheet, group first.
TEST(TileKinds, NamesFollowTheSheetsFaces) {
    const struct {
        int id;
        const char* name;
    } cases[] = {{1, "Character 1"},    {9, "Character 9"},
                 {10, "Circle 1"},      {19, "Bamboo 1"},
                 {27, "Bamboo 9"},      {28, "Season Winter"},
                 {31, "Season Summer"}, {32, "Wind North"},
                 {34, "Wind East"},     {36, "Blank"},
                 {37, "Dragon Green"},  {39, "Dragon White"},
                 {40, "Flower Bamboo"}, {43, "Flower Chrysanthemum"},
                 {45, "Felt"},          {46, "Tile 46"}};
    for (const auto& c : cases)
        EXPECT_EQ(tilekinds::KindName(c.id), c.name) << c.id;
    EXPECT_EQ(tilekinds::FaceName(45), nullptr);
    EXPECT_EQ(tilekinds::FaceName(-1), nullptr);
}

// The frame, a choice and a removal: the focus goes to the framed cell, the chosen cell is
// selected, the removed cells are renamed, and each step is said once.
TEST_F(BoardAccessibilityFixture, FrameChoiceAndRemovalSendTheirEventsAndAreSaid) {
    EXPECT_EQ(key(Qt::Key_Right), "");
    EXPECT_EQ(count(QAccessible::Focus, 0), 1) << "the first arrow key focuses the top-left cell";
    EXPECT_TRUE(cell(0, 0)->state().focused);
    events.clear();
    key(Qt::Key_Right);
    EXPECT_EQ(count(QAccessible::Focus, 1), 1);
    EXPECT_FALSE(cell(0, 0)->state().focused);
    EXPECT_TRUE(cell(1, 0)->state().focused);

    move(3, 3); // onto A at (4, 3)
    events.clear();
    EXPECT_EQ(key(Qt::Key_Space), "Character 1 chosen");
    EXPECT_EQ(count(QAccessible::SelectionAdd, 3 * 18 + 4), 1);
    EXPECT_TRUE(cell(4, 3)->state().selected);
    const int left = board->tilesLeft();

    key(Qt::Key_Right);
    events.clear();
    EXPECT_EQ(key(Qt::Key_Space),
              QString("Character 1 and Character 1 removed, %1 tiles left").arg(left - 2));
    EXPECT_EQ(count(QAccessible::NameChanged, 3 * 18 + 4), 1);
    EXPECT_EQ(count(QAccessible::NameChanged, 3 * 18 + 5), 1);
    EXPECT_EQ(count(QAccessible::SelectionRemove, 3 * 18 + 4), 1);
    EXPECT_EQ(count(QAccessible::NameChanged, -1), 1) << "the board's name counts the tiles";
    EXPECT_EQ(cell(4, 3)->text(QAccessible::Name), "empty, row 4, column 5");
    EXPECT_EQ(cell(5, 3)->text(QAccessible::Name), "empty, row 4, column 6");
    EXPECT_EQ(table()->text(QAccessible::Name),
              QString("Board, 18 by 8, %1 tiles left").arg(left - 2));
}

// The other moves in words: a choice taken back, another kind, a partner no line reaches,
// the kind highlighted, a hint and no hint.
TEST_F(BoardAccessibilityFixture, RefusalsHighlightsAndHintsAreSaid) {
    key(Qt::Key_Right);
    move(6, 5); // B at (6, 5)
    EXPECT_EQ(key(Qt::Key_Space), "Character 2 chosen");
    EXPECT_EQ(key(Qt::Key_Space), "Character 2 no longer chosen");
    EXPECT_EQ(key(Qt::Key_Space), "Character 2 chosen");
    move(-2, -2); // A at (4, 3)
    EXPECT_EQ(key(Qt::Key_Space), "Character 2 and Character 1 do not match. Character 1 chosen");
    EXPECT_TRUE(cell(4, 3)->state().selected);
    EXPECT_FALSE(cell(6, 5)->state().selected);
    move(2, 2);
    EXPECT_EQ(key(Qt::Key_Space), "Character 1 and Character 2 do not match. Character 2 chosen");
    move(-4, 1); // the walled-in partner at (2, 6)
    EXPECT_EQ(key(Qt::Key_Space), "Character 2 and Character 2: no line joins them");
    EXPECT_TRUE(cell(6, 5)->state().selected);

    events.clear();
    EXPECT_EQ(key(Qt::Key_Space, Qt::ShiftModifier), "Character 2 highlighted, 2 tiles");
    EXPECT_EQ(cell(2, 6)->text(QAccessible::Description), "highlighted");
    EXPECT_EQ(cell(6, 5)->text(QAccessible::Description), "highlighted");
    EXPECT_EQ(count(QAccessible::DescriptionChanged, 6 * 18 + 2), 1);
    EXPECT_EQ(cell(4, 3)->text(QAccessible::Description), "");

    std::int32_t x1, y1, x2, y2;
    Path line;
    ASSERT_TRUE(board->getHint_I(x1, y1, x2, y2, line));
    board->getHint();
    pump();
    EXPECT_EQ(announcer->Sent().back(),
              QString("Hint: %1 at row %2, column %3 and row %4, column %5")
                  .arg(tilekinds::KindName(board->GetField(x1, y1)))
                  .arg(y1 + 1)
                  .arg(x1 + 1)
                  .arg(y2 + 1)
                  .arg(x2 + 1));
    clearBoard();
    place(0, 0, 3);
    place(17, 7, 4);
    redraw();
    board->getHint();
    pump();
    EXPECT_EQ(announcer->Sent().back(), "Hint: no pair can be removed");
}

// The last pair says the board is clear, not "0 tiles left".
TEST_F(BoardAccessibilityFixture, TheLastPairSaysTheBoardIsClear) {
    clearBoard();
    place(4, 3, 1);
    place(5, 3, 1);
    redraw();
    key(Qt::Key_Right);
    move(4, 3);
    key(Qt::Key_Space);
    EXPECT_EQ(key(Qt::Key_Right), "");
    EXPECT_EQ(key(Qt::Key_Space), "Character 1 and Character 1 removed, the board is clear");
    EXPECT_EQ(table()->text(QAccessible::Name), "Board, 18 by 8, 0 tiles left");
}

// A paused board tells nothing of the position, as it shows nothing: every cell is named
// hidden (and renamed, so that no screen reader keeps the old names), the board paused.
TEST_F(BoardAccessibilityFixture, APausedBoardHidesEveryCellsTile) {
    board->SetPaused(true);
    pump();
    EXPECT_EQ(announcer->Sent().back(), "Paused — press P to go on");
    EXPECT_EQ(cell(4, 3)->text(QAccessible::Name), "hidden, row 4, column 5");
    EXPECT_EQ(cell(1, 0)->text(QAccessible::Name), "hidden, row 1, column 2");
    EXPECT_EQ(table()->text(QAccessible::Name), "Board, 18 by 8, paused");
    int renamed = 0;
    for (const Seen& e : events)
        renamed += e.type == QAccessible::NameChanged && e.child >= 0;
    EXPECT_EQ(renamed, 18 * 8);

    board->SetPaused(false);
    pump();
    EXPECT_EQ(announcer->Sent().back(), "The game goes on");
    EXPECT_EQ(cell(4, 3)->text(QAccessible::Name), "Character 1, row 4, column 5");
    EXPECT_EQ(table()->text(QAccessible::Name),
              QString("Board, 18 by 8, %1 tiles left").arg(board->tilesLeft()));
}

// Undo and redo say what came back or went again; of a run of them in one turn (Restart game
// undoes every move) only the last is said. A new deal says so.
TEST_F(BoardAccessibilityFixture, UndoRedoAndNewDealsAreSaid) {
    key(Qt::Key_Right);
    move(4, 3);
    key(Qt::Key_Space);
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    const int left = board->tilesLeft();
    board->undo();
    pump();
    EXPECT_EQ(announcer->Sent().back(),
              QString("Taken back: Character 1 and Character 1, %1 tiles left").arg(left + 2));
    EXPECT_EQ(cell(4, 3)->text(QAccessible::Name), "Character 1, row 4, column 5");
    board->redo();
    pump();
    EXPECT_EQ(announcer->Sent().back(),
              QString("Made again: Character 1 and Character 1 removed, %1 tiles left").arg(left));
    const qsizetype before = announcer->Sent().size();
    board->undo();
    board->redo();
    board->undo();
    pump();
    EXPECT_EQ(announcer->Sent().size(), before + 1) << "a run of undos and redos is one message";
    EXPECT_TRUE(announcer->Sent().back().startsWith("Taken back:"));
    board->newGame();
    pump();
    EXPECT_EQ(announcer->Sent().back(), "New game, 18 by 8, 144 tiles");
}

// A new size makes new cells: none of the old size stands for a cell of the new one.
TEST_F(BoardAccessibilityFixture, ANewSizeMakesNewCells) {
    QAccessibleInterface* old = cell(17, 7);
    ASSERT_NE(old, nullptr);
    const QAccessible::Id oldId = QAccessible::uniqueId(old);
    sizeBoard(14, 6);
    ASSERT_NE(table()->child(0), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(oldId), nullptr);
    EXPECT_EQ(table()->tableInterface()->columnCount(), 14);
    EXPECT_EQ(table()->childCount(), 84);
    EXPECT_EQ(table()->text(QAccessible::Name), "Board, 14 by 6, 84 tiles left");
    EXPECT_EQ(table()->tableInterface()->cellAt(6, 0), nullptr);
}

} // namespace
