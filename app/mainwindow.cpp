// TMainWindow: the game's main window with its menus, the board, the status line, every
// command and notification, and the score.
#include "app/mainwindow.h"

#include "app/score.h"
#include "codes/messagecodes.h"
#include "codes/options.h"
#include "fame/famewnd.h"
#include "platform/alert.h"
#include "platform/application.h"
#include "platform/platformcodes.h"
#include "settings/tpreferences.h"
#include "view/board.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

using platform::Message;
using platform::Rect;

namespace {

// The options' keys in the settings file: the command codes of the marked items.
constexpr const char* kSizeKey = "Size";
constexpr const char* kSpeedKey = "Speed";
constexpr const char* kLevelKey = "Level";
constexpr std::int64_t kPulseRateUs = 125000;
constexpr int kStatusHeight = 18; // the status strip below the board, in pixels
// The menu bar's height at least: the window sizes of the board were laid out for a menu bar
// of 21 rows. A taller one (a larger menu font) makes the window taller, not the board smaller.
constexpr int kMenuBarHeight = 21;

// A menu label of the option tables in the interface language.
QString optionLabel(const char* label) {
    return QCoreApplication::translate("Options", label);
}

// The radio items of one option table: their codes and translated labels.
template <typename Option, std::size_t N>
std::vector<std::pair<std::uint32_t, QString>> radioItems(const std::array<Option, N>& table) {
    std::vector<std::pair<std::uint32_t, QString>> items;
    for (const Option& option : table)
        items.emplace_back(option.code, optionLabel(option.label));
    return items;
}

// The key the desktop uses for a command, where it has one; it works besides the letter.
QKeySequence::StandardKey standardKeyFor(std::uint32_t code) {
    switch (code) {
    case MSG_QUIT:
        return QKeySequence::Quit;
    case MSG_UNDO:
        return QKeySequence::Undo;
    case MSG_REDO:
        return QKeySequence::Redo;
    case MSG_NEW_GAME:
        return QKeySequence::New;
    case MSG_RULES:
        return QKeySequence::HelpContents;
    default:
        return QKeySequence::UnknownKey;
    }
}

} // namespace

const char TMainWindow::kRulesText[] = QT_TRANSLATE_NOOP(
    "TMainWindow",
    "Kelvaro is similiar to Mahjongg. The object of the game is to remove all tiles from the "
    "field. Only two matching tiles can be removed at a time.\n"
    "Two tiles can only be removed if they can be connected with at most three connected "
    "lines. Lines can be horizontal or vertical but not diagonal. You don't have to make the "
    "lines by yourself, the game does this for you. Just mark two matching tiles on the "
    "board.\n"
    "If they can be connected with at most three lines, the lines will be drawn and the tiles "
    "are removed.\n"
    "Remember that lines may cross the empty border.\n"
    "\n"
    "If you are stuck, you can use the Hint feature to find two tiles which may be removed.The "
    "game is over if no moves are possible and some tiles are left on the board.\n"
    "If you use the features Undo, Hint or Redo, no highscore will be generated.");

TMainWindow::TMainWindow(Rect frame)
    : platform::Window(frame, "Kelvaro", platform::B_TITLED_WINDOW,
                       platform::B_NOT_RESIZABLE | platform::B_NOT_ZOOMABLE) {
    TPreferences prefs(TPreferences::kFileName);
    sizeCode = prefs.GetInt32(kSizeKey, kelvaro::kDefaultSizeCode);
    speedCode = prefs.GetInt32(kSpeedKey, kelvaro::kDefaultSpeedCode);
    levelCode = prefs.GetInt32(kLevelKey, kelvaro::kDefaultLevelCode);
    // A code that names no menu item (a damaged or foreign file) stands for the default, so
    // the marked items, the posted commands and what is written back all agree.
    if (!kelvaro::sizeOption(sizeCode)) sizeCode = kelvaro::kDefaultSizeCode;
    if (!kelvaro::speedOption(speedCode)) speedCode = kelvaro::kDefaultSpeedCode;
    if (!kelvaro::levelOption(levelCode)) levelCode = kelvaro::kDefaultLevelCode;
    cheated = false;

    SetPulseRate(kPulseRateUs);

    buildMenus();
    const Rect bounds = Bounds();
    const int menuHeight = std::max(kMenuBarHeight, menuBar->sizeHint().height());
    AddChild(menuBar, Rect(bounds.left, bounds.top, bounds.right, bounds.top + menuHeight - 1),
             platform::B_FOLLOW_LEFT_RIGHT | platform::B_FOLLOW_TOP);
    const float menuBottom = bounds.top + menuHeight - 1;

    // The status box reaches two pixels past the window's left, right and bottom edges, so
    // only its top border shows, as the line between the board and the status texts.
    auto* box = new QFrame;
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    const Rect boxFrame(bounds.left - 2, bounds.bottom - kStatusHeight, bounds.right + 2,
                        bounds.bottom + 2);
    AddChild(box, boxFrame, platform::B_FOLLOW_LEFT_RIGHT | platform::B_FOLLOW_BOTTOM);

    boardView =
        new Board(Rect(bounds.left, menuBottom + 1, bounds.right, bounds.bottom - kStatusHeight));
    boardView->SetWindowChrome(menuHeight, kStatusHeight);
    AddChild(boardView);

    const Rect boxBounds(0, 0, boxFrame.Width(), boxFrame.Height());
    const Rect texts = boxBounds.InsetByCopy(6, 2);
    timeView = new QLabel(box);
    modeView = new QLabel(box);
    timeView->setTextFormat(Qt::PlainText);
    modeView->setTextFormat(Qt::PlainText);
    timeView->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    modeView->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    timeView->setGeometry(Rect(texts.left, texts.top, 300, texts.bottom).ToQRect());
    modeView->setGeometry(Rect(texts.right - 300, texts.top, texts.right, texts.bottom).ToQRect());
    platform::Window::SetResizingMode(timeView, platform::B_FOLLOW_ALL_SIDES);
    platform::Window::SetResizingMode(modeView, platform::B_FOLLOW_ALL_SIDES);

    boardView->SetShuffle(kelvaro::levelOption(levelCode)->shuffle);
    // A pair removed by the player's press or key changes what Undo and Redo can do.
    boardView->SetMoveHandler([this] { updateHistoryItems(); });
    // The board takes the keys: arrows, Home, End, PageUp, PageDown, Space and Return.
    boardView->setFocus();
    updateHistoryItems();

    // The level is not posted: it is applied above, since its command would also deal.
    PostMessage(std::uint32_t(speedCode));
    PostMessage(std::uint32_t(sizeCode));
}

TMainWindow::~TMainWindow() {
    SaveOptions();
}

void TMainWindow::SaveOptions() const {
    TPreferences prefs(TPreferences::kFileName);
    prefs.SetInt32(kSizeKey, sizeCode);
    prefs.SetInt32(kSpeedKey, speedCode);
    prefs.SetInt32(kLevelKey, levelCode);
}

bool TMainWindow::KeepsKey(std::string_view key) {
    return key == kSizeKey || key == kSpeedKey || key == kLevelKey;
}

QAction* TMainWindow::addItem(QMenu* menu, const QString& label, std::uint32_t code, char letter) {
    QAction* action = menu->addAction(label);
    action->setData(QVariant::fromValue(code));
    QList<QKeySequence> keys;
    if (letter != 0) keys.append(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + (letter - 'A'))));
    for (const QKeySequence& key : QKeySequence::keyBindings(standardKeyFor(code)))
        if (!keys.contains(key)) keys.append(key);
    action->setShortcuts(keys);
    // The shortcuts work while this window is active, whether or not a menu is open.
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, code] { PostMessage(code); });
    return action;
}

QMenu* TMainWindow::addRadioMenu(QMenu* options, const QString& title,
                                 const std::vector<std::pair<std::uint32_t, QString>>& items,
                                 std::int32_t marked) {
    QMenu* menu = options->addMenu(title);
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const auto& [code, label] : items) {
        QAction* action = addItem(menu, label, code, 0);
        action->setCheckable(true);
        action->setChecked(std::int64_t(code) == marked);
        group->addAction(action);
    }
    return menu;
}

void TMainWindow::buildMenus() {
    menuBar = new QMenuBar;
    // The board's sizing counts on the menu bar inside the window, also on desktops with a
    // global menu.
    menuBar->setNativeMenuBar(false);

    QMenu* file = menuBar->addMenu(tr("&File"));
    addItem(file, tr("&Quit"), MSG_QUIT, 'Q');

    QMenu* game = menuBar->addMenu(tr("&Game"));
    addItem(game, tr("&Undo"), MSG_UNDO, 'U');
    addItem(game, tr("&Redo"), MSG_REDO, 'R');
    game->addSeparator();
    addItem(game, tr("Get &hint"), MSG_HINT, 'H');
    game->addSeparator();
    addItem(game, tr("&New game"), MSG_NEW_GAME, 'N');
    addItem(game, tr("Res&tart game"), MSG_RESTART, 'T');
    game->addSeparator();
    addItem(game, tr("&Is game solvable?"), MSG_SOLVABLE, 0);
    game->addSeparator();
    addItem(game, tr("Hall of &Fame"), MSG_HALL_OF_FAME, 'F');

    QMenu* options = menuBar->addMenu(tr("&Options"));
    addRadioMenu(options, tr("&Size"), radioItems(kelvaro::kSizeOptions), sizeCode);
    addRadioMenu(options, tr("S&peed"), radioItems(kelvaro::kSpeedOptions), speedCode);
    addRadioMenu(options, tr("&Level"), radioItems(kelvaro::kLevelOptions), levelCode);

    QMenu* help = menuBar->addMenu(tr("&Help"));
    addItem(help, tr("&Rules"), MSG_RULES, 0);
    addItem(help, tr("&About"), B_ABOUT_REQUESTED, 'B');

    // F10 opens the first menu, as in the desktop's other applications; the arrow keys then
    // go through the menus.
    auto* openMenus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenus, &QShortcut::activated, menuBar,
            [this] { menuBar->setActiveAction(menuBar->actions().constFirst()); });
}

QAction* TMainWindow::ItemFor(std::uint32_t code) const {
    for (QAction* action : menuBar->findChildren<QAction*>())
        if (!action->isSeparator() && !action->menu() && action->data().isValid() &&
            action->data().toUInt() == code)
            return action;
    return nullptr;
}

std::string TMainWindow::TimeText() const {
    return timeView->text().toStdString();
}

std::string TMainWindow::ModeText() const {
    return modeView->text().toStdString();
}

void TMainWindow::setCheated(bool on) {
    cheated = on;
    modeView->setText(on ? tr("Cheat mode") : QString());
}

void TMainWindow::alert(const QString& title, const QString& text) {
    (new platform::Alert(title.toStdString(), text.toStdString()))->Go();
}

namespace {

// How long the exact search of "Is game solvable?" may run before the cursor shows it.
constexpr int kBusyCursorMs = 100;

// Holds back the player's input to every window while it lives: what a modal alert does, for
// the time before the alert can be shown.
class InputHold : public QObject {
public:
    InputHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputHold() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

} // namespace

QString TMainWindow::solvableAnswer() {
    // The greedy clearing first, as dealing uses it: when it clears the board, that is proof.
    if (boardView->solvable(false)) return tr("This game is solveable");

    // Otherwise the exact search decides. It runs on a copy of the cells in a thread of its
    // own, so the window keeps drawing; this handler waits in a nested event loop, which
    // holds the window's queue and pulses as the alert will, while InputHold keeps clicks
    // and keys from piling up behind it. A search that takes longer than a moment shows the
    // busy cursor. The board, `cheated` and the history are not touched.
    const std::int32_t w = boardView->GetWidth();
    const std::int32_t h = boardView->GetHeight();
    std::vector<std::int32_t> cells;
    cells.reserve(static_cast<std::size_t>(w) * h);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
            cells.push_back(boardView->GetField(x, y));

    const InputHold hold;
    const std::int64_t budget = solveBudget;
    QEventLoop loop;
    SolveResult result;
    std::thread search([&] {
        result = solveClearing(w, h, cells, budget);
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    bool busy = false;
    QTimer busyCursor;
    busyCursor.setSingleShot(true);
    QObject::connect(&busyCursor, &QTimer::timeout, [&busy] {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        busy = true;
    });
    busyCursor.start(kBusyCursorMs);
    loop.exec();
    search.join();
    busyCursor.stop();
    if (busy) QGuiApplication::restoreOverrideCursor();

    switch (result.answer) {
    case Clearing::clearable:
        return tr("This game is solveable");
    case Clearing::notClearable:
        return tr("This game is NOT solveable");
    case Clearing::undecided:
        break;
    }
    return tr("The search gave up before it could tell whether this game is solveable");
}

bool TMainWindow::QuitRequested() {
    if (platform::Application* app = platform::Application::Current())
        app->PostMessage(B_QUIT_REQUESTED);
    return platform::Window::QuitRequested();
}

void TMainWindow::MessageReceived(Message* message) {
    handleMessage(message);
    // Whatever the command did to the history (a move, undo, redo, restart, a new deal), the
    // Undo and Redo items say now whether they would do anything.
    updateHistoryItems();
}

void TMainWindow::updateHistoryItems() {
    if (QAction* undo = ItemFor(MSG_UNDO)) undo->setEnabled(boardView->canUndo());
    if (QAction* redo = ItemFor(MSG_REDO)) redo->setEnabled(boardView->canRedo());
}

void TMainWindow::handleMessage(Message* message) {
    const std::uint32_t code = message->what;
    const auto signedCode = std::int32_t(code);

    if (const kelvaro::SizeOption* size = kelvaro::sizeOption(code)) {
        sizeCode = signedCode;
        if (QAction* item = ItemFor(code)) item->setChecked(true);
        boardView->setSize(size->columns, size->rows);
        return;
    }
    if (const kelvaro::SpeedOption* speed = kelvaro::speedOption(code)) {
        speedCode = signedCode;
        if (QAction* item = ItemFor(code)) item->setChecked(true);
        boardView->SetDelay(speed->delayMs);
        return;
    }
    if (const kelvaro::LevelOption* level = kelvaro::levelOption(code)) {
        levelCode = signedCode;
        if (QAction* item = ItemFor(code)) item->setChecked(true);
        boardView->SetShuffle(level->shuffle);
        PostMessage(MSG_NEW_GAME);
        return;
    }

    switch (code) {
    case MSG_QUIT:
        if (platform::Application* app = platform::Application::Current())
            app->PostMessage(B_QUIT_REQUESTED);
        break;
    case MSG_UNDO:
        if (boardView->canUndo()) {
            boardView->undo();
            setCheated(true);
        }
        break;
    case MSG_REDO:
        boardView->redo();
        break;
    case MSG_HALL_OF_FAME:
        openHallOfFame(-1, -1, -1, -1);
        break;
    case MSG_RESTART:
        while (boardView->canUndo())
            boardView->undo();
        break;
    case MSG_NEW_GAME:
        boardView->newGame();
        setCheated(false);
        break;
    case MSG_HINT:
        boardView->getHint();
        setCheated(true);
        break;
    case MSG_SOLVABLE:
        alert(tr("Information"), solvableAnswer());
        break;
    case MSG_RULES:
        alert(tr("Info"), tr(kRulesText));
        break;
    case B_ABOUT_REQUESTED:
        if (platform::Application* app = platform::Application::Current()) app->AboutRequested();
        break;
    case MSG_TIME: {
        std::int32_t t = 0;
        if (message->FindInt32(kTimeField, &t))
            timeView->setText(tr("Your time: %1:%2:%3")
                                  .arg(long(t / 3600), 2, 10, QLatin1Char('0'))
                                  .arg(long((t / 60) % 60), 2, 10, QLatin1Char('0'))
                                  .arg(long(t % 60), 2, 10, QLatin1Char('0')));
        break;
    }
    case MSG_END_OF_GAME:
        endOfGame(*message);
        break;
    default:
        platform::Window::MessageReceived(message);
        break;
    }
}

void TMainWindow::endOfGame(const Message& message) {
    if (boardView->tilesLeft() > 0) {
        alert(tr("End of game"), tr("No more moves possible!"));
        PostMessage(MSG_NEW_GAME);
        return;
    }
    // The board always sends the playing time; without it the board's own clock stands in.
    std::int32_t t = 0;
    if (!message.FindInt32(kTimeField, &t)) t = boardView->getTimeForGame();
    // The size in force is the one of the window's size command.
    const kelvaro::SizeOption* size = kelvaro::sizeOption(sizeCode);
    const int w = size->columns;
    const int h = size->rows;
    openHallOfFame(getScore(w, h, t), t, w, h);
}

void TMainWindow::openHallOfFame(int score, int time, int width, int height) {
    // The hall of fame is built at the screen origin and owns itself once shown.
    auto* fame = new FameWnd(this, score, time, width, height);
    const Rect frame = Frame();
    fame->MoveBy(frame.left - 50, frame.top + 30);
    fame->Show();
}

int TMainWindow::getScore(int w, int h, int t) const {
    return score::getScore(w, h, t, cheated);
}
