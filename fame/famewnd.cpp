// The hall-of-fame window: the table's cells, the name field, OK and Reset.
#include "fame/famewnd.h"

#include "codes/messagecodes.h"
#include "platform/alert.h"
#include "platform/color.h"
#include "platform/platformcodes.h"
#include "platform/settingsdirectory.h"
#include "platform/textsize.h"
#include "platform/view.h"
#include "settings/tpreferences.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFont>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

using platform::Rect;

namespace {

// The grid's columns: title, left and right edge (inclusive) and alignment of each.
enum Align { kLeft, kRight, kCenter };
constexpr int kColumns = 6;
constexpr int kRows = 11;
constexpr std::array<const char*, kColumns> CA = {
    QT_TRANSLATE_NOOP("FameWnd", "Rank"),   QT_TRANSLATE_NOOP("FameWnd", "Score"),
    QT_TRANSLATE_NOOP("FameWnd", "Time"),   QT_TRANSLATE_NOOP("FameWnd", "Size"),
    QT_TRANSLATE_NOOP("FameWnd", "Player"), QT_TRANSLATE_NOOP("FameWnd", "Date")};
constexpr std::array<int, kColumns> RL = {10, 42, 82, 150, 200, 322};
constexpr std::array<int, kColumns> RR = {40, 80, 142, 198, 320, 382};
constexpr std::array<Align, kColumns> AL = {kCenter, kRight, kRight, kLeft, kLeft, kLeft};
constexpr int kScoreColumn = 1;
constexpr int kTimeColumn = 2;
constexpr int kPlayerColumn = 4;

Qt::Alignment qtAlignment(Align align) {
    switch (align) {
    case kRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    case kCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case kLeft:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The cells are 14 pixels high and the Date column is 61 pixels wide. A desktop font too
// large for them is made smaller until a full date fits its cell, every column title fits its
// column, and each of the grid's texts fits the row's height in the font that draws it (a
// name or a title in another script may be drawn by a taller one).
QFont gridFont(QFont font, const QStringList& titles, const QStringList& texts) {
    constexpr int kDateWidth = 61 - 2;
    constexpr int kRowHeight = 14;
    constexpr double kSmallestPoints = 6;
    const auto fits = [&](const QFont& f) {
        const QFontMetrics metrics(f);
        if (metrics.horizontalAdvance(QStringLiteral("8888-88-88")) > kDateWidth ||
            metrics.height() > kRowHeight)
            return false;
        for (int column = 0; column < kColumns && column < titles.size(); ++column)
            if (platform::LineSize(f, titles[column]).width() > RR[column] - RL[column] + 1)
                return false;
        return std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
            return text.isEmpty() || platform::LineSize(f, text).height() <= kRowHeight;
        });
    };
    for (;;) {
        if (fits(font)) break;
        if (font.pointSizeF() > 0) {
            if (font.pointSizeF() <= kSmallestPoints) break;
            font.setPointSizeF(font.pointSizeF() - 0.5);
        } else {
            if (font.pixelSize() <= 8) break;
            font.setPixelSize(font.pixelSize() - 1);
        }
    }
    return font;
}

// Row r of the grid covers y = 15r + 10 to 15r + 23; row 0 holds the titles.
Rect cellRect(int column, int row) {
    return Rect(RL[column], 15 * row + 10, RR[column], 15 * row + 23);
}

// The grid as a screen reader reads it: a table of the ten entries (rows) under the six
// titles (column headers). The widget holds the text cells, which show the grid, at the same
// place in the window as before (it covers the window's top-left corner and draws nothing of
// its own); the table's cells are made from the texts, so that the new entry's cell under
// "Player" reads what the name field holds while the field itself stays a focusable child of
// the window, named "Your name".
class FameGrid : public QWidget {
public:
    std::array<std::array<QString, kColumns>, kRows> texts; // row 0: the titles
    std::array<bool, kRows> hasEntry{};
    QPointer<QLineEdit> nameField;
    int nameRow = -1; // the grid row of the name field, -1 without one
};

// A title (row 0) or an entry's cell (rows 1 to 10) of the grid's table.
class FameCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    FameCellAccessible(FameGrid* grid, int row, int column)
        : grid(grid), row(row), column(column) {}

    bool isValid() const override { return grid; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return grid && grid->window() ? grid->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return grid ? QAccessible::queryAccessibleInterface(grid.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!grid || t != QAccessible::Name) return QString();
        if (row == grid->nameRow && column == kPlayerColumn)
            return grid->nameField ? grid->nameField->text() : QString();
        // An empty row says so in its first cell after the rank.
        if (row > 0 && !grid->hasEntry[row] && column == kScoreColumn)
            return FameWnd::tr("no entry");
        return grid->texts[row][column];
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!grid) return QRect();
        const QRect r = cellRect(column, row).ToQRect();
        return QRect(grid->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return row == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override { return {}; }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface && row > 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<FameGrid> grid;
    int row;
    int column;
};

// The table: the six titles first, then the entries row by row.
class FameTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit FameTableAccessible(FameGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                ids[row][column] = QAccessible::registerAccessibleInterface(
                    new FameCellAccessible(grid, row, column));
    }
    ~FameTableAccessible() override {
        for (const auto& row : ids)
            for (QAccessible::Id id : row)
                QAccessible::deleteAccessibleInterface(id);
    }

    QAccessibleInterface* cell(int row, int column) const {
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return nullptr;
        return QAccessible::accessibleInterface(ids[row][column]);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return FameWnd::tr("Hall of fame");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return kRows * kColumns; }
    QAccessibleInterface* child(int index) const override {
        return cell(index / kColumns, index % kColumns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                if (cell(row, column) == child) return row * kColumns + column;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row >= 0 ? cell(row + 1, column) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return column >= 0 && column < kColumns ? FameWnd::tr(CA[column]) : QString();
    }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return kRows - 1; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    std::array<std::array<QAccessible::Id, kColumns>, kRows> ids{};
};

QList<QAccessibleInterface*> FameCellAccessible::columnHeaderCells() const {
    QAccessibleInterface* table = parent();
    if (!table) return {};
    QAccessibleInterface* title = static_cast<FameTableAccessible*>(table)->cell(0, column);
    return title ? QList<QAccessibleInterface*>{title} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* fameFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (auto* grid = dynamic_cast<FameGrid*>(static_cast<QWidget*>(object)))
        return new FameTableAccessible(grid);
    return nullptr;
}

} // namespace

FameWnd::FameWnd(platform::Window* parent_, int score, int time, int width, int height)
    : Window(Rect(0, 0, 390, 210), tr("Kelva-Fame").toUtf8().constData(), platform::B_MODAL_WINDOW,
             platform::B_NOT_RESIZABLE),
      parent(parent_), newScore(score) {
    static const bool accessible = (QAccessible::installFactory(fameFactory), true);
    (void)accessible;
    // No close button: OK or Reset ends the window, and Escape does as OK does.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    // A child of the main window for the window system: kept over it, placed by it on Wayland.
    SetParentWindow(parent_);
    auto* background =
        new platform::View(Bounds(), "", platform::B_FOLLOW_ALL_SIDES, platform::B_WILL_DRAW);
    background->SetViewColor(platform::PanelBackgroundColor());
    AddChild(background);

    ReadScore();
    newRank = -2;
    if (newScore >= 0) AddScore(score, time, width, height);

    QStringList titles;
    QStringList texts;
    for (int column = 0; column < kColumns; ++column) {
        titles.append(cellText(column, 0));
        for (int row = 0; row < kRows; ++row)
            texts.append(cellText(column, row));
    }
    background->setFont(gridFont(font(), titles, texts));
    buildGrid(background);

    const Rect bounds = Bounds();
    const float buttonTop = bounds.bottom - 30;
    const float middle = bounds.right / 2;
    // The buttons are 60 x 20 pixels, or as large as their labels need in the desktop's font:
    // OK stays centred, Reset keeps its left edge.
    auto* ok = new QPushButton(tr("OK"));
    QObject::connect(ok, &QPushButton::clicked, this, [this] { PostMessage(MSG_FAME_OK); });
    const QSize okSize = platform::ButtonSize(ok, QSize(60, 20));
    const float okHalf = float(okSize.width() / 2);
    background->AddChild(ok, Rect(middle - okHalf, buttonTop + 1, middle + okHalf,
                                  buttonTop + 1 + float(okSize.height())));
    SetDefaultButton(ok);
    // A new entry's name is kept by Escape as by OK: nothing typed is lost.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(escape, &QShortcut::activated, ok, &QPushButton::click);

    if (newRank == -2) {
        ok->setFocus();
        auto* reset = new QPushButton(tr("Reset"));
        reset->setAutoDefault(false);
        QObject::connect(reset, &QPushButton::clicked, this,
                         [this] { PostMessage(MSG_FAME_RESET); });
        const QSize resetSize = platform::ButtonSize(reset, QSize(60, 20));
        background->AddChild(reset, Rect(bounds.left + 10, buttonTop + 3,
                                         bounds.left + 10 + float(resetSize.width()),
                                         buttonTop + 3 + float(resetSize.height())));
    } else {
        nameControl->setFocus();
    }
}

FameWnd::~FameWnd() = default;

// Column by column, each top to bottom. Texts come from the settings file or the player, so
// every cell shows them as plain text.
void FameWnd::buildGrid(platform::View* background) {
    // The text cells lie in the grid's widget, which covers the window from its top-left
    // corner down to the grid's last row, so each keeps its place in the window.
    auto* grid = new FameGrid;
    background->AddChild(grid, Rect(0, 0, Bounds().right, cellRect(0, kRows - 1).bottom));
    for (int row = 0; row < kRows; ++row) {
        grid->hasEntry[row] = row >= 1 && row - 1 < table.Count();
        for (int column = 0; column < kColumns; ++column)
            grid->texts[row][column] = cellText(column, row);
    }
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const Rect cell = cellRect(column, row);
            if (column == kPlayerColumn && row >= 1 && row - 1 == newRank) {
                nameControl = new QLineEdit;
                nameControl->setAccessibleName(tr("Your name"));
                nameControl->setAccessibleDescription(
                    tr("Your result is number %1 of the hall of fame. Type your name, then "
                       "press Return.")
                        .arg(row));
                background->AddChild(nameControl, cell.OffsetByCopy(-2, -2));
                grid->nameField = nameControl;
                grid->nameRow = row;
                continue;
            }
            auto* label = new QLabel;
            label->setTextFormat(Qt::PlainText);
            // A number wider than its column (only a hand-edited file has one) is cut to it,
            // so it never runs into the next column; texts are clipped at the cell's edge.
            QString text = cellText(column, row);
            if (column == kScoreColumn || column == kTimeColumn)
                text = QFontMetrics(background->font())
                           .elidedText(text, Qt::ElideRight, cell.IntegerWidth() + 1);
            label->setText(text);
            label->setAlignment(qtAlignment(AL[column]));
            label->setParent(grid);
            label->setGeometry(cell.ToQRect());
            label->show();
        }
    }
}

QString FameWnd::OneLine(const std::string& text) {
    QString line = QString::fromStdString(text);
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar brk : {QChar(u'\n'), QChar(u'\r'), QChar(u'\v'), QChar(u'\f'),
                            QChar(u'\u0085'), QChar(u'\u2028'), QChar(u'\u2029')})
        line.replace(brk, QLatin1Char(' '));
    return line;
}

QString FameWnd::TimeText(std::int32_t t) {
    if (t < 0) t = 0;
    return QString::asprintf("%02d:%02d:%02d", t / 60 / 60, (t / 60) % 60, t % 60);
}

QString FameWnd::SaveFailureText(const settings::SaveResult& result, const std::string& path) {
    using settings::SaveError;
    QString why;
    switch (result.error) {
    case SaveError::None:
        return QString();
    case SaveError::NoFolder:
        why = tr("there is no folder for the settings");
        break;
    case SaveError::NoPermission:
        why = tr("you may not write to the settings file or its folder");
        break;
    case SaveError::ReadOnlyDisk:
        why = tr("the disk is read-only");
        break;
    case SaveError::DiskFull:
        why = tr("the disk is full");
        break;
    case SaveError::NotAFile:
        why = tr("something other than a file is in the settings file's place");
        break;
    case SaveError::Unreadable:
        why = tr("the settings file there cannot be read, so it was left as it is");
        break;
    case SaveError::TooLarge:
        why = tr("the settings file would be too large");
        break;
    case SaveError::DiskError:
        why = tr("the disk reported an error");
        break;
    }
    if (path.empty()) return tr("The hall of fame could not be saved: %1.").arg(why);
    return tr("The hall of fame could not be saved in %1: %2.")
        .arg(QString::fromStdString(path), why);
}

QString FameWnd::cellText(int column, int row) const {
    if (row == 0) return tr(CA[column]);
    if (column == 0) return QString::number(row);
    const int i = row - 1;
    if (i >= table.Count()) return QString();
    const FameTable::Entry& e = table.At(i);
    switch (column) {
    case 1:
        return QString::number(e.score);
    case 2:
        return TimeText(e.time);
    case 3:
        return OneLine(e.size);
    case 4:
        return OneLine(e.name);
    case 5: {
        if (e.date == 0) return QString();
        const std::time_t when = e.date;
        std::tm local{};
        if (!localtime_r(&when, &local)) return QString();
        return QString::asprintf("%d-%.2d-%.2d", local.tm_year + 1900, local.tm_mon + 1,
                                 local.tm_mday);
    }
    default:
        return QString();
    }
}

void FameWnd::ReadScore() {
    table.ReadScore();
}

void FameWnd::WriteScore() {
    writeTable(false);
}

void FameWnd::writeTable(bool quitting) {
    const settings::SaveResult saved = table.WriteScore();
    if (saved.ok()) return;
    std::string dir;
    const std::string path =
        platform::FindSettingsDirectory(&dir) ? dir + "/" + TPreferences::kFileName : std::string();
    const std::string text = SaveFailureText(saved, path).toStdString();
    if (quitting)
        std::fprintf(stderr, "kelvaro: %s\n", text.c_str());
    else
        (new platform::Alert(tr("Information").toStdString(), text))->Go();
}

void FameWnd::KeepNewEntry(bool quitting) {
    if (newRank == -2 || entryKept) return;
    entryKept = true;
    // Kept with its length: any text the field holds, NUL included, is stored.
    table.SetName(newRank, nameControl->text().toStdString());
    writeTable(quitting);
}

bool FameWnd::QuitRequested() {
    KeepNewEntry(true);
    return Window::QuitRequested();
}

void FameWnd::AddScore(int score, int time, int width, int height) {
    newRank = table.AddScore(score, time, width, height, std::int32_t(std::time(nullptr)));
}

void FameWnd::MessageReceived(platform::Message* message) {
    switch (message->what) {
    case MSG_FAME_OK:
        KeepNewEntry(false);
        Hide();
        if (newScore >= 0 && parent) parent->PostMessage(MSG_NEW_GAME);
        // Nothing refers to the window any more; it goes once this handler has returned.
        Quit();
        break;
    case MSG_FAME_RESET:
        // Ten results are gone for good once the table is written: only a deliberate yes
        // clears it.
        if (!platform::Ask(tr("Reset the hall of fame").toStdString(),
                           tr("Clear all ten entries of the hall of fame?").toStdString()))
            break;
        table.Clear();
        WriteScore();
        Quit();
        break;
    case B_QUIT_REQUESTED:
        // Closed by the desktop: the new entry is kept as by OK, but no new game is dealt.
        KeepNewEntry(false);
        Window::MessageReceived(message);
        break;
    default:
        // The window's only commands are its two buttons.
        break;
    }
}
