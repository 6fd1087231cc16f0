// The hall of fame: reading, ranking and writing the table, and the window that shows it.
#include "fame/famewnd.h"

#include "codes/messagecodes.h"
#include "platform/color.h"
#include "platform/platformcodes.h"
#include "platform/view.h"
#include "settings/tpreferences.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <ctime>

using platform::Rect;

namespace {

constexpr const char* kPrefsFile = "Kelvaro_prefs";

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
// large for them is made smaller until a full date fits its cell.
QFont gridFont(QFont font) {
    constexpr int kDateWidth = 61 - 2;
    constexpr int kRowHeight = 14;
    constexpr double kSmallestPoints = 6;
    for (;;) {
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(QStringLiteral("8888-88-88")) <= kDateWidth &&
            metrics.height() <= kRowHeight)
            break;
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

// The settings key of entry i: "P0" ... "P9" and likewise for I, D, Z and N.
std::string key(char prefix, int i) {
    return prefix + std::to_string(i);
}

} // namespace

FameWnd::FameWnd(platform::Window* parent_, int score, int time, int width, int height)
    : Window(Rect(0, 0, 390, 210), tr("Kelva-Fame").toUtf8().constData(), platform::B_MODAL_WINDOW,
             platform::B_NOT_RESIZABLE),
      parent(parent_), newScore(score) {
    // No close button: OK or Reset ends the window.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* background =
        new platform::View(Bounds(), "", platform::B_FOLLOW_ALL_SIDES, platform::B_WILL_DRAW);
    background->SetViewColor(platform::PanelBackgroundColor());
    AddChild(background);

    ReadScore();
    newRank = -2;
    if (newScore >= 0) AddScore(score, time, width, height);

    background->setFont(gridFont(font()));
    buildGrid(background);

    const Rect bounds = Bounds();
    const float buttonTop = bounds.bottom - 30;
    const float middle = bounds.right / 2;
    auto* ok = new QPushButton(tr("OK"));
    QObject::connect(ok, &QPushButton::clicked, this, [this] { PostMessage(MSG_FAME_OK); });
    background->AddChild(ok, Rect(middle - 30, buttonTop + 1, middle + 30, buttonTop + 21));
    SetDefaultButton(ok);

    if (newRank == -2) {
        ok->setFocus();
        auto* reset = new QPushButton(tr("Reset"));
        reset->setAutoDefault(false);
        QObject::connect(reset, &QPushButton::clicked, this,
                         [this] { PostMessage(MSG_FAME_RESET); });
        background->AddChild(
            reset, Rect(bounds.left + 10, buttonTop + 3, bounds.left + 70, buttonTop + 23));
    } else {
        nameControl->setFocus();
    }
}

FameWnd::~FameWnd() = default;

// Column by column, each top to bottom. Texts come from the settings file or the player, so
// every cell shows them as plain text.
void FameWnd::buildGrid(platform::View* background) {
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const Rect cell = cellRect(column, row);
            if (column == kPlayerColumn && row >= 1 && row - 1 == newRank) {
                nameControl = new QLineEdit;
                background->AddChild(nameControl, cell.OffsetByCopy(-2, -2));
                continue;
            }
            auto* label = new QLabel;
            label->setTextFormat(Qt::PlainText);
            label->setText(cellText(column, row));
            label->setAlignment(qtAlignment(AL[column]));
            background->AddChild(label, cell);
        }
    }
}

QString FameWnd::cellText(int column, int row) const {
    if (row == 0) return tr(CA[column]);
    if (column == 0) return QString::number(row);
    const int i = row - 1;
    if (i >= count) return QString();
    switch (column) {
    case 1:
        return QString::number(scores[i]);
    case 2: {
        const std::int32_t t = times[i];
        return QString::asprintf("%02d:%02d:%02d", t / 60 / 60, (t / 60) % 60, t % 60);
    }
    case 3:
        return QString::fromStdString(sizes[i]);
    case 4:
        return QString::fromStdString(names[i]);
    case 5: {
        if (dates[i] == 0) return QString();
        const std::time_t when = dates[i];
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
    TPreferences prefs(kPrefsFile);
    // A damaged file may hold any count; the table never addresses more than its ten slots.
    count = std::clamp<std::int32_t>(prefs.GetInt32("Anzahl", 0), 0, kEntries);
    for (int i = 0; i < count; ++i) {
        scores[i] = prefs.GetInt32(key('P', i).c_str(), 0);
        times[i] = prefs.GetInt32(key('I', i).c_str(), 0);
        dates[i] = prefs.GetInt32(key('D', i).c_str(), 0);
        sizes[i].clear();
        prefs.FindString(key('Z', i), &sizes[i]);
        names[i].clear();
        prefs.FindString(key('N', i), &names[i]);
    }
}

void FameWnd::WriteScore() {
    TPreferences prefs(kPrefsFile);
    prefs.SetInt32("Anzahl", count);
    for (int i = 0; i < count; ++i) {
        prefs.SetInt32(key('P', i).c_str(), scores[i]);
        prefs.SetInt32(key('I', i).c_str(), times[i]);
        prefs.SetInt32(key('D', i).c_str(), dates[i]);
        prefs.SetString(key('Z', i).c_str(), sizes[i].c_str());
        prefs.SetString(key('N', i).c_str(), names[i].c_str());
    }
}

void FameWnd::copyEntry(int from, int to) {
    scores[to] = scores[from];
    times[to] = times[from];
    dates[to] = dates[from];
    names[to] = names[from];
    sizes[to] = sizes[from];
}

void FameWnd::AddScore(int score, int time, int width, int height) {
    newRank = -2;
    // The table is sorted, so walking up from the last entry moves down exactly the entries
    // that score below the result and stops newRank at the highest of them. The tenth entry
    // has nowhere to go and is overwritten.
    for (int i = count - 1; i >= 0; --i) {
        if (scores[i] < score) {
            if (i != kEntries - 1) copyEntry(i, i + 1);
            newRank = i;
        }
    }
    if (newRank == -2 && count < kEntries) newRank = count;
    if (newRank == -2) return;

    scores[newRank] = score;
    times[newRank] = time;
    dates[newRank] = std::int32_t(std::time(nullptr));
    sizes[newRank] = std::to_string(width) + "x" + std::to_string(height);
    // The name is typed in the window and stored on OK.
    names[newRank].clear();
    if (count < kEntries) ++count;
}

void FameWnd::MessageReceived(platform::Message* message) {
    switch (message->what) {
    case MSG_FAME_OK:
        if (newRank != -2) {
            names[newRank] = nameControl->text().toStdString();
            WriteScore();
        }
        Hide();
        if (newScore >= 0 && parent) parent->PostMessage(MSG_NEW_GAME);
        // Nothing refers to the window any more; it goes once this handler has returned.
        Quit();
        break;
    case MSG_FAME_RESET:
        count = 0;
        WriteScore();
        Quit();
        break;
    case B_QUIT_REQUESTED:
        // Closed by the desktop or by the application quitting: nothing is written or posted.
        Window::MessageReceived(message);
        break;
    default:
        // The window's only commands are its two buttons.
        break;
    }
}
