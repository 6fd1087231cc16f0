// The board as an accessible table of cells, and the moves of the game told in words.
#include "view/boardaccessible.h"

#include "platform/accessibility.h"
#include "view/board.h"
#include "view/tilekinds.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <map>

namespace {

// Where a cell is, as the player hears it: "row 2, column 5".
QString placeText(std::int32_t x, std::int32_t y) {
    // The grid counts from 0 and the player from 1, so x = 4, y = 1 reads "row 2, column 5". A
    // free function has no tr() of its own, so the translation context is written out and must
    // stay the one the class's tr() uses.
    return QCoreApplication::translate("BoardAccessibility", "row %1, column %2")
        .arg(y + 1)
        .arg(x + 1);
}

// One cell of the board's table. It lives in Qt's accessibility cache (it has no QObject of
// its own) and is told which cell it is by its index, row by row; the table deletes its
// cells when the board's size changes or the board goes, so a client never reads one cell
// under the name of another.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The index is taken as it comes: child() has checked its range by then, and isValid() checks
    // its upper end again on later use, since the board may have shrunk.
    CellAccessible(Board* board, int index) : board(board), index(index) {}

    // The pointer turns null when the board dies. With an index of 0 or more, passing this test
    // also means the width is not 0, which x() and y() need because they divide by it; so every
    // use of them has to come after this check.
    bool isValid() const override {
        return board && index < board->GetWidth() * board->GetHeight();
    }
    // With no object here, events about a cell go out under the board's object with the cell's
    // index as child, as send() does.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return board && board->window() ? board->window()->windowHandle() : nullptr;
    }
    // The table is asked of Qt each time instead of being stored, so a cell holds no pointer to it
    // that could go stale. indexOfChild() relies on getting the same interface back from Qt's
    // cache.
    QAccessibleInterface* parent() const override {
        return board ? QAccessible::queryAccessibleInterface(board.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return QString();
        switch (t) {
        case QAccessible::Name:
            // A paused board shows nothing of the position, and tells nothing either.
            if (board->IsPaused()) return BoardAccessibility::HiddenCellName(x(), y());
            return BoardAccessibility::CellName(board->GetField(x(), y()), x(), y());
        // The same conditions as in Update(), which sends DescriptionChanged when this text comes
        // or goes; change the two together.
        case QAccessible::Description:
            return !board->IsPaused() && highlighted() ? BoardAccessibility::HighlightedText()
                                                       : QString();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Clients want screen coordinates, while CellRect() is relative to the board. Mapping the
    // corner and keeping the size is enough, as the mapping only shifts.
    QRect rect() const override {
        if (!isValid()) return QRect();
        const QRect cell = board->CellRect(x(), y()).ToQRect();
        return QRect(board->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        // A stale cell reports nothing but invalid and returns before x() and y() are reached.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        // The same three conditions decide focusChild() and the focus index in Update(); if they
        // differed, a client would be told of focus on a cell that denies having it.
        s.focused = board->hasFocus() && board->FocusShown() && board->FocusX() == x() &&
                    board->FocusY() == y();
        s.selected = isSelected();
        return s;
    }
    // The class has two bases, so the pointer must be cast to the wanted one before it becomes a
    // void*; a bare "this" would point at the wrong part of the object.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // The table cell interface.
    bool isSelected() const override {
        // With no tile chosen the mark's x is negative, which equals no cell's x, so no separate
        // test is needed.
        return isValid() && board->GetMarkX() == x() && board->GetMarkY() == y();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // A stale cell answers -1 instead of dividing by a width that may be 0.
    int columnIndex() const override { return isValid() ? x() : -1; }
    int rowIndex() const override { return isValid() ? y() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Undoes index = x + y * width: on a board 18 wide, index 22 gives x = 4 and y = 1. The width
    // is read afresh, so the same index means another place once the width changes.
    std::int32_t x() const { return index % board->GetWidth(); }
    std::int32_t y() const { return index / board->GetWidth(); }
    bool highlighted() const {
        // Call it after isValid(). An empty field never counts as highlighted, and the chosen tile
        // is left out because its state already says it is selected.
        return board->GetField(x(), y()) != 0 && board->GetMarked(x(), y()) && !isSelected();
    }

    // Guarded, because Qt's cache owns the cell and a client may still ask it something when the
    // board is gone.
    QPointer<Board> board;
    int index;
};

// The board: a table of its cells.
class BoardTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTableAccessible(Board* board) : QAccessibleWidget(board, QAccessible::Table) {}
    // Qt drops an interface by itself when its QObject dies, but the cells have none, so the table
    // has to remove them.
    ~BoardTableAccessible() override { dropCells(); }

    // The unchecked cast holds because boardFactory() makes this interface for a Board and nothing
    // else.
    Board* board() const { return static_cast<Board*>(widget()); }

    // Forgets every cell interface (their ids die with them), for a grid of another size.
    void dropCells() {
        // This deletes the interface as well as its id, so a pointer got earlier from child() must
        // not be used afterwards.
        for (const auto& [index, id] : cells)
            QAccessible::deleteAccessibleInterface(id);
        cells.clear();
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            // While paused, the tile count stays out of the name too, as it is part of the
            // position.
            if (board()->IsPaused())
                return BoardAccessibility::PausedBoardName(board()->GetWidth(),
                                                           board()->GetHeight());
            return BoardAccessibility::BoardName(board()->GetWidth(), board()->GetHeight(),
                                                 board()->tilesLeft());
        case QAccessible::Description:
            return BoardAccessibility::BoardDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return board()->GetWidth() * board()->GetHeight(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // Cells made for another size are dropped, whether or not anyone was told of it.
        const QSize size(board()->GetWidth(), board()->GetHeight());
        // The sizes are compared, not the cell counts: 18 by 8 and 8 by 18 both have 144 cells,
        // but index 22 is x = 4, y = 1 in the first and x = 6, y = 2 in the second.
        if (size != cellsSize) {
            // Qt declares child() const, though it fills and empties the cache here; hence the
            // cast and the mutable fields.
            const_cast<BoardTableAccessible*>(this)->dropCells();
            cellsSize = size;
        }
        // The map holds ids, not pointers, so a cell that Qt has deleted meanwhile is noticed: its
        // id finds nothing and a new cell is made below.
        auto found = cells.find(index);
        if (found != cells.end())
            if (QAccessibleInterface* cell = QAccessible::accessibleInterface(found->second))
                return cell;
        auto* cell = new CellAccessible(board(), index);
        // Registering gives the cell to Qt's cache, which owns it from here on. The assignment
        // also replaces an id that no longer leads to a cell.
        cells[index] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // Asking for the cell interface is not const in Qt, hence the cast. An interface that is
        // no table cell, or that belongs to another table, falls through to -1.
        if (const QAccessibleTableCellInterface* cell =
                const_cast<QAccessibleInterface*>(child)->tableCellInterface())
            if (cell->table() == this)
                return cell->rowIndex() * board()->GetWidth() + cell->columnIndex();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The reverse of the cell's rect(): the screen point is brought into the board's
        // coordinates before its column and row are looked up.
        const QPoint local = board()->mapFromGlobal(QPoint(x, y));
        const std::int32_t column = board()->ColumnAt(float(local.x()));
        const std::int32_t row = board()->RowAt(float(local.y()));
        // The point may lie on the board's widget but outside the grid, so both ends of both
        // ranges are checked.
        if (column < 0 || row < 0 || column >= columnCount() || row >= rowCount()) return nullptr;
        return cellAt(row, column);
    }
    QAccessibleInterface* focusChild() const override {
        Board* b = board();
        // The frame's position is checked against the present grid, so a frame beyond it yields no
        // cell.
        if (!b->hasFocus() || !b->FocusShown() || b->FocusX() >= columnCount() ||
            b->FocusY() >= rowCount())
            return nullptr;
        return cellAt(b->FocusY(), b->FocusX());
    }

    // The table interface.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
        // The index rule that x() and y() undo: row 1, column 4 of 18 columns is 1 * 18 + 4 = 22.
        // Update() counts the same way, so its event indices lead to these cells.
        return child(row * columnCount() + column);
    }
    // A negative mark means that no tile is chosen. The board has a single mark, so the count is 0
    // or 1.
    int selectedCellCount() const override { return board()->GetMarkX() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> selected;
        if (board()->GetMarkX() >= 0)
            if (QAccessibleInterface* cell = cellAt(board()->GetMarkY(), board()->GetMarkX()))
                selected.append(cell);
        return selected;
    }
    QString columnDescription(int column) const override {
        return QCoreApplication::translate("BoardAccessibility", "column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("BoardAccessibility", "row %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return board()->GetWidth(); }
    int rowCount() const override { return board()->GetHeight(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Rows and columns are not chosen as a whole: the game chooses single tiles.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Qt calls this for the ModelReset that Update() sends, but not while no assistive technology
    // listens; the size check in child() covers that case.
    void modelChange(QAccessibleTableModelChangeEvent*) override { dropCells(); }

private:
    // Cell index to Qt's id, filled as cells are asked for, so cells that no client visits are
    // never made.
    mutable std::map<int, QAccessible::Id> cells;
    mutable QSize cellsSize; // the board's size when the cells were made
};

// Qt offers objects of many classes to its factories; null tells it to look further. The widget
// check must come first, as it is what makes the static_cast to QWidget valid. Qt takes over the
// interface returned.
QAccessibleInterface* boardFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (auto* board = dynamic_cast<Board*>(static_cast<QWidget*>(object)))
        return new BoardTableAccessible(board);
    return nullptr;
}

// One function shared by all boards. As a local static it is made on first use, so it exists
// whenever an event is sent.
std::function<void(QAccessibleEvent*)>& observer() {
    static std::function<void(QAccessibleEvent*)> seen;
    return seen;
}

void updateAccessibility(QAccessibleEvent* event) {
    // The observer comes first and sees the event whether or not Qt passes it on. Events live on
    // the sender's stack, so an observer must copy what it wants to keep.
    if (observer()) observer()(event);
    QAccessible::updateAccessibility(event);
}

// Sends an event about the board or one of its cells. Qt hands it on only while assistive
// technology listens; otherwise it costs a lookup.
void send(Board& board, QAccessible::Event type, int child = -1) {
    // Without a child number the event is about the board itself; with one, Qt finds the cell
    // through the table's child().
    QAccessibleEvent event(&board, type);
    if (child >= 0) event.setChild(child);
    updateAccessibility(&event);
}

} // namespace

BoardAccessibility::BoardAccessibility(Board& b) : board(b) {
    // The static runs its initializer once per program, so a second board does not install the
    // factory again.
    static const bool installed = (QAccessible::installFactory(boardFactory), true);
    (void)installed;
}

void BoardAccessibility::SetObserverForTesting(std::function<void(QAccessibleEvent*)> seen) {
    observer() = std::move(seen);
}

QString BoardAccessibility::CellName(std::int32_t id, std::int32_t x, std::int32_t y) {
    if (id == 0) return tr("empty, %1").arg(placeText(x, y));
    // Both texts go in with a single arg() call, so a percent sign with a digit in the first could
    // not be taken for a place marker of the second.
    return tr("%1, %2").arg(tilekinds::KindName(id), placeText(x, y));
}

// It takes no tile id, so the name cannot give away what lies under a paused board.
QString BoardAccessibility::HiddenCellName(std::int32_t x, std::int32_t y) {
    return tr("hidden, %1").arg(placeText(x, y));
}

QString BoardAccessibility::PausedBoardName(std::int32_t w, std::int32_t h) {
    return tr("Board, %1 by %2, paused").arg(w).arg(h);
}

QString BoardAccessibility::BoardName(std::int32_t w, std::int32_t h, std::int32_t left) {
    // A board without a grid has no size or tile count worth reading out.
    if (w <= 0 || h <= 0) return tr("Board");
    return tr("Board, %1 by %2, %3 tiles left").arg(w).arg(h).arg(left);
}

QString BoardAccessibility::BoardDescription() {
    return tr("The arrow keys move the frame from cell to cell, Home and End to the ends of the "
              "row, Page Up and Page Down to the ends of the column. Space or Return chooses the "
              "framed tile; a second tile of the same kind removes both when a line of at most "
              "three straight segments through empty cells joins them, round the edge of the "
              "board too. Shift+Space highlights every tile of the framed kind. Ctrl+H shows a "
              "hint, Ctrl+Z takes the last move back.");
}

QString BoardAccessibility::HighlightedText() {
    return tr("highlighted");
}

void BoardAccessibility::Changed() {
    // Several changes in one turn share one Update(), so a client hears the outcome and not the
    // steps between.
    if (queued) return;
    queued = true;
    // The board is the timer's context, so the callback is dropped if the board dies first.
    QTimer::singleShot(0, &board, [this] {
        // An Update() called directly in the meantime, say by a move being spoken, has cleared the
        // flag and told everything; the timer then has nothing to do.
        if (queued) Update();
    });
}

void BoardAccessibility::Update() {
    // Cleared before the work, so a Changed() that arrives while events are going out queues
    // another run.
    queued = false;
    const std::int32_t w = board.GetWidth();
    const std::int32_t h = board.GetHeight();
    // The remembered size starts at -1 by -1, so the first run on a real board counts as a resize
    // and tells every cell.
    const bool resized = w != width || h != height;
    if (resized) {
        width = w;
        height = h;
        cells.assign(std::size_t(std::max(0, w * h)), Cell{});
        // Indices of the old grid mean other places in the new one, so the old choice and focus
        // are forgotten and any present ones are sent anew below.
        selected = -1;
        focus = -1;
        // Cells of the old size must not stand for cells of the new one: the table drops
        // them (also by itself, the next time a cell is asked for).
        QAccessibleTableModelChangeEvent reset(&board,
                                               QAccessibleTableModelChangeEvent::ModelReset);
        // The reset goes out before any event with a cell index, so that the table has dropped its
        // old cells by the time a client looks one up.
        updateAccessibility(&reset);
        send(board, QAccessible::ObjectReorder);
    }

    // The same index as the table uses: a mark at x = 4, y = 1 on a board 18 wide gives 22.
    const int chosen = board.GetMarkX() >= 0 ? board.GetMarkX() + board.GetMarkY() * w : -1;
    const bool paused = board.IsPaused();
    for (std::int32_t y = 0; y < h; ++y) {
        for (std::int32_t x = 0; x < w; ++x) {
            const int index = x + y * w;
            // As the cell's name and description say it: the tile (none while paused), and
            // whether it is highlighted and not the chosen one.
            const std::int32_t id = paused ? kHidden : board.GetField(x, y);
            // An id above 0 rules out both an empty field (0) and a paused one (-1), so pausing
            // also takes highlights away and sends the change of description.
            const Cell now{id, id > 0 && board.GetMarked(x, y) && index != chosen};
            Cell& told = cells[std::size_t(index)];
            // After a resize the remembered cells are all empty, so an empty field would compare
            // as unchanged; the first condition has its name sent as well.
            if (resized || now.id != told.id) send(board, QAccessible::NameChanged, index);
            if (now.highlighted != told.highlighted)
                send(board, QAccessible::DescriptionChanged, index);
            // Stored whether or not an event went out, so the next run compares with this state.
            told = now;
        }
    }

    // The old cell is released before the new one is added: moving the choice from 22 to 23 sends
    // SelectionRemove for 22, then SelectionAdd for 23.
    if (chosen != selected) {
        if (selected >= 0 && !resized) send(board, QAccessible::SelectionRemove, selected);
        if (chosen >= 0) send(board, QAccessible::SelectionAdd, chosen);
        selected = chosen;
    }

    // The finished text is what gets compared, so a change of size, tile count, pause or language
    // shows without being tracked on its own.
    const QString newName = paused ? PausedBoardName(w, h) : BoardName(w, h, board.tilesLeft());
    if (newName != name) {
        name = newName;
        send(board, QAccessible::NameChanged);
    }

    // Focus comes last, when names and selection have been told, because a client tends to read
    // the cell as soon as it gets focus.
    const int framed = board.hasFocus() && board.FocusShown() && w > 0 && h > 0
                           ? board.FocusX() + board.FocusY() * w
                           : -1;
    if (framed != focus) {
        focus = framed;
        sendFocus();
    }
}

void BoardAccessibility::FocusIn() {
    // Qt gives the board itself the focus event; the framed cell takes it over after that.
    QTimer::singleShot(0, &board, [this] {
        Update();
        // Update() sends focus when the index has changed. Here the same index may need sending
        // again, as the board's own focus event has drawn the client away from the cell.
        if (focus >= 0) sendFocus();
    });
}

void BoardAccessibility::sendFocus() {
    // A frame that went away (a mouse press) leaves the focus with the board itself.
    send(board, QAccessible::Focus, focus);
}

// Every spoken move passes through here. The message is already built when Update() runs, and the
// board must by then be in the state the message describes.
void BoardAccessibility::say(const QString& message, const QString& kind) {
    // The events first, so that the cells read as the message says when it is spoken.
    Update();
    // Without an announcer the move goes unspoken, but the events above have still been sent.
    if (platform::Announcer* announcer = platform::Announcer::Of(&board))
        announcer->Say(message, kind);
}

void BoardAccessibility::Chosen(std::int32_t x, std::int32_t y) {
    // The name is read from the board, so the tile must still be in its field.
    say(tr("%1 chosen").arg(tilekinds::KindName(board.GetField(x, y))));
}

void BoardAccessibility::Unchosen(std::int32_t x, std::int32_t y) {
    say(tr("%1 no longer chosen").arg(tilekinds::KindName(board.GetField(x, y))));
}

void BoardAccessibility::Mismatch(std::int32_t cx, std::int32_t cy, std::int32_t x,
                                  std::int32_t y) {
    say(tr("%1 and %2 do not match")
            .arg(tilekinds::KindName(board.GetField(cx, cy)),
                 tilekinds::KindName(board.GetField(x, y))));
    // Said as a second message, after the mismatch. The caller need not call Chosen() as well, or
    // the new choice would be spoken twice.
    Chosen(x, y);
}

void BoardAccessibility::NoLine(std::int32_t cx, std::int32_t cy, std::int32_t x, std::int32_t y) {
    say(tr("%1 and %2: no line joins them")
            .arg(tilekinds::KindName(board.GetField(cx, cy)),
                 tilekinds::KindName(board.GetField(x, y))));
}

void BoardAccessibility::Removed(std::int32_t id) {
    // The kind comes from the id passed in, so this works with the pair already gone from the
    // board. The count is read from the board, so the removal must be in it before the call.
    const QString kind = tilekinds::KindName(id);
    const std::int32_t left = board.tilesLeft();
    // Clearing the board gets its own sentence in place of "0 tiles left".
    if (left == 0)
        say(tr("%1 and %2 removed, the board is clear").arg(kind, kind));
    else
        say(tr("%1 and %2 removed, %3 tiles left").arg(kind, kind).arg(left));
}

// The kind is named once, from the first place, as both tiles of a pair share it; both places must
// be on the board and the first must still hold its tile.
void BoardAccessibility::Hint(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    say(tr("Hint: %1 at %2 and %3")
            .arg(tilekinds::KindName(board.GetField(x1, y1)), placeText(x1, y1),
                 placeText(x2, y2)));
}

void BoardAccessibility::NoHint() {
    say(tr("Hint: no pair can be removed"));
}

// Call it once the board's own pause state has changed: say() runs Update(), which then renames
// the cells. On an 18 by 8 board pausing sends 144 name changes before the message.
void BoardAccessibility::Paused(bool paused) {
    if (paused)
        say(QString::fromStdString(board.PausedText()));
    else
        say(tr("The game goes on"));
}

// The count is read after the tiles are back, so call this once the board has restored them. The
// "history" kind is shared with Redone() and Dealt(), which lets the announcer treat them as one
// run.
void BoardAccessibility::Undone(std::int32_t id) {
    const QString kind = tilekinds::KindName(id);
    say(tr("Taken back: %1 and %2, %3 tiles left").arg(kind, kind).arg(board.tilesLeft()),
        QStringLiteral("history"));
}

void BoardAccessibility::Redone(std::int32_t id) {
    // As in Removed(), the id is passed because the pair has left the board again.
    const QString kind = tilekinds::KindName(id);
    say(tr("Made again: %1 and %2 removed, %3 tiles left").arg(kind, kind).arg(board.tilesLeft()),
        QStringLiteral("history"));
}

// Call it with the new grid in place. If its size differs, the Update() inside say() resets the
// table before the message is spoken.
void BoardAccessibility::Dealt() {
    // A new deal stands for what came before it in the same turn (a level's new game).
    say(tr("New game, %1 by %2, %3 tiles")
            .arg(board.GetWidth())
            .arg(board.GetHeight())
            .arg(board.tilesLeft()),
        QStringLiteral("history"));
}

// The count is the caller's and is not checked against the board; the marks should be set
// beforehand, so that the cells' descriptions change before this is said.
void BoardAccessibility::Highlighted(std::int32_t id, int count) {
    say(tr("%1 highlighted, %2 tiles").arg(tilekinds::KindName(id)).arg(count));
}
