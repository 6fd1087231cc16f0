// TMainWindow: the game's main window with its menus, the board, the status line, every
// command and notification, and the score.
#include "app/mainwindow.h"

#include "app/keptgamefile.h"
#include "app/score.h"
#include "app/screenlock.h"
#include "codes/messagecodes.h"
#include "codes/options.h"
#include "fame/famewnd.h"
#include "platform/accessibility.h"
#include "platform/alert.h"
#include "platform/application.h"
#include "platform/direction.h"
#include "platform/platformcodes.h"
#include "platform/textsize.h"
#include "settings/tpreferences.h"
#include "view/board.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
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
#include <optional>
#include <utility>
#include <vector>

using platform::Message;
using platform::Rect;

namespace {

// The options' keys in the settings file: the command codes of the marked items.
constexpr const char* kSizeKey = "Size";
constexpr const char* kSpeedKey = "Speed";
constexpr const char* kLevelKey = "Level";
constexpr std::int64_t kPulseRateUs = 125000;
// How soon after a change the game in progress is handed to its writer: changes within it go
// in one write.
constexpr int kKeepDelayMs = 1000;
// The status strip below the board, in pixels, at least: a taller interface font, or a
// language drawn by a taller font, makes it taller.
constexpr int kStatusHeight = 18;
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
    readOptions();
    cheated = false;
    dealtLevelCode = levelCode;
    takeKeptGame();

    SetPulseRate(kPulseRateUs);

    buildCommands();
    buildMenus();
    const Rect bounds = Bounds();
    const int menuHeight = std::max(kMenuBarHeight, menuBar->sizeHint().height());
    AddChild(menuBar, Rect(bounds.left, bounds.top, bounds.right, bounds.top + menuHeight - 1),
             platform::B_FOLLOW_LEFT_RIGHT | platform::B_FOLLOW_TOP);
    const float menuBottom = bounds.top + menuHeight - 1;
    const int statusHeight = buildStatusLine();

    boardView =
        new Board(Rect(bounds.left, menuBottom + 1, bounds.right, bounds.bottom - statusHeight));
    boardView->SetWindowChrome(menuHeight, statusHeight);
    AddChild(boardView);
    connectBoard();

    // A locked or blanked screen: nobody plays. The bus is asked once the window runs, so the
    // first board never waits for it.
    auto* screenLock = new ScreenLock(this);
    connect(screenLock, &ScreenLock::locked, this, [this] { pauseGame(); });
    QTimer::singleShot(0, screenLock, &ScreenLock::ListenOnSessionBus);

    // The level is not posted: it is applied in connectBoard, since its command would also
    // deal.
    PostMessage(std::uint32_t(speedCode));
    PostMessage(std::uint32_t(sizeCode));
}

void TMainWindow::readOptions() {
    const TPreferences prefs(TPreferences::kFileName);
    sizeCode = prefs.GetInt32(kSizeKey, kelvaro::kDefaultSizeCode);
    speedCode = prefs.GetInt32(kSpeedKey, kelvaro::kDefaultSpeedCode);
    levelCode = prefs.GetInt32(kLevelKey, kelvaro::kDefaultLevelCode);
    // A code that names no menu item (a damaged or foreign file) stands for the default, so
    // the marked items, the posted commands and what is written back all agree.
    if (!kelvaro::sizeOption(sizeCode)) sizeCode = kelvaro::kDefaultSizeCode;
    if (!kelvaro::speedOption(speedCode)) speedCode = kelvaro::kDefaultSpeedCode;
    if (!kelvaro::levelOption(levelCode)) levelCode = kelvaro::kDefaultLevelCode;
}

void TMainWindow::takeKeptGame() {
    // A game kept from the last run comes back on its own size and level; the first size
    // command restores it instead of dealing.
    keptgame::AtStart kept = keptgame::readAtStart();
    keeper = std::make_unique<KeptGameWriter>(keptgame::kFileName);
    if (kept.damaged) keeper->KeepOldCopyAtNextWrite();
    if (kept.game) {
        sizeCode = kept.game->sizeCode;
        levelCode = kept.game->levelCode;
        keptAtStart = kept.game;
        lastKept = kept.game;
    } else if (kept.nothing) {
        lastKept = std::optional<KeptGame>();
    }
    keepTimer = new QTimer(this);
    keepTimer->setSingleShot(true);
    keepTimer->setInterval(kKeepDelayMs);
    connect(keepTimer, &QTimer::timeout, this, [this] {
        if (lastKept) keeper->Keep(keptgame::toMessage(*lastKept));
    });
}

int TMainWindow::buildStatusLine() {
    const Rect bounds = Bounds();
    // The status texts sit 2 pixels below the strip's top border and reach the window's
    // bottom edge: the strip is one pixel taller than the taller of its two texts needs.
    const double statusText = std::max(
        platform::LineSize(font(), tr("Your time: %1:%2:%3").arg(0).arg(0).arg(0)).height(),
        platform::LineSize(font(), tr("Cheat mode")).height());
    const int statusHeight = std::max(kStatusHeight, int(std::ceil(statusText)) + 1);

    // The status box reaches two pixels past the window's left, right and bottom edges, so
    // only its top border shows, as the line between the board and the status texts.
    auto* box = new QFrame;
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    const Rect boxFrame(bounds.left - 2, bounds.bottom - statusHeight, bounds.right + 2,
                        bounds.bottom + 2);
    AddChild(box, boxFrame, platform::B_FOLLOW_LEFT_RIGHT | platform::B_FOLLOW_BOTTOM);

    const Rect boxBounds(0, 0, boxFrame.Width(), boxFrame.Height());
    const Rect texts = boxBounds.InsetByCopy(6, 2);
    // The status line speaks only when asked: the clock is read on demand, and Cheat mode is
    // announced once when it comes on.
    platform::SetAccessibleRole(box, QAccessible::StatusBar);
    timeView = new platform::StatusText(tr("Your time"), box);
    modeView = new platform::StatusText(tr("Cheat mode"), box);
    timeView->setTextFormat(Qt::PlainText);
    modeView->setTextFormat(Qt::PlainText);
    // The time at the start of the line, Cheat mode at its end: left and right, and the other
    // way round under a right-to-left layout.
    timeView->setAlignment(platform::VisualAlignment(box, Qt::AlignVCenter | Qt::AlignLeft));
    modeView->setAlignment(platform::VisualAlignment(box, Qt::AlignVCenter | Qt::AlignRight));
    platform::Window::AddChildTo(box, timeView, Rect(texts.left, texts.top, 300, texts.bottom),
                                 platform::B_FOLLOW_ALL_SIDES);
    platform::Window::AddChildTo(box, modeView,
                                 Rect(texts.right - 300, texts.top, texts.right, texts.bottom),
                                 platform::B_FOLLOW_ALL_SIDES);
    return statusHeight;
}

void TMainWindow::connectBoard() {
    boardView->SetShuffle(kelvaro::levelOption(levelCode)->shuffle);
    // A pair removed by the player's press or key changes what Undo and Redo can do, and the
    // game to keep.
    boardView->SetMoveHandler([this] {
        updateItems();
        gameMayHaveChanged();
    });
    // A press on the paused board goes on: the items follow.
    boardView->SetPauseHandler([this] { updateItems(); });
    // The board takes the keys: arrows, Home, End, PageUp, PageDown, Space and Return.
    boardView->setFocus();
    updateItems();
}

TMainWindow::~TMainWindow() {
    SaveOptions();
    KeepGame();
}

std::optional<KeptGame> TMainWindow::gameToKeep(std::int64_t playedMs) const {
    const Game& game = boardView->GetGame();
    if (!worthKeeping(game)) return std::nullopt;
    return keptGameOf(game, sizeCode, dealtLevelCode, playedMs, cheated);
}

void TMainWindow::gameMayHaveChanged() {
    // Until the first size command has dealt or restored a game there is none to compare.
    if (keptAtStart || boardView->GetWidth() == 0) return;
    std::optional<KeptGame> now = gameToKeep(boardView->PlayedMs());
    if (lastKept) {
        // The time alone is no change: it is written with the next change or at the quit.
        std::optional<KeptGame> last = *lastKept;
        if (last && now) last->playedMs = now->playedMs;
        if (last == now) return;
    }
    lastKept = std::move(now);
    if (!keepTimer->isActive()) keepTimer->start();
}

void TMainWindow::KeepGame() {
    keepTimer->stop();
    lastKept = gameToKeep(boardView->PlayedMs());
    keeper->Keep(keptgame::toMessage(*lastKept));
    keeper->Flush();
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
    game->addSeparator();
    // Checked while the game is paused; P and the Pause key, without Ctrl, as players expect of
    // a pause.
    QAction* pause = addItem(game, tr("&Pause"), MSG_PAUSE, 0);
    pause->setCheckable(true);
    pause->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});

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
    if (on && !cheated)
        if (platform::Announcer* announcer = platform::Announcer::Of(this))
            announcer->Say(tr("Cheat mode: this game scores 0"));
    cheated = on;
    modeView->setText(on ? tr("Cheat mode") : QString());
}

void TMainWindow::alert(const QString& title, const QString& text) {
    (new platform::Alert(title.toStdString(), text.toStdString()))->Go();
}

std::optional<QString> TMainWindow::solvableAnswer() {
    // The greedy clearing first, as dealing uses it: when it clears the board, that is proof.
    if (boardView->solvable(false)) return tr("This game is solveable");

    // Otherwise the exact search decides, on a copy of the cells, while this handler waits as
    // an alert would. The board, `cheated` and the history are not touched.
    const std::int32_t w = boardView->GetWidth();
    const std::int32_t h = boardView->GetHeight();
    std::vector<std::int32_t> cells;
    cells.reserve(static_cast<std::size_t>(w) * h);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
            cells.push_back(boardView->GetField(x, y));
    ExactSearch search(w, h, std::move(cells), solveBudget, searchThread);
    search.Start();
    // A quit during the search (a signal, the session's end) ends the wait: no answer then.
    if (!search.Wait() || IsQuitting()) return std::nullopt;

    switch (search.Result().answer) {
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
    const auto command = commands.find(message->what);
    if (command != commands.end())
        command->second(*message);
    else
        platform::Window::MessageReceived(message);
    // The clock's message changes nothing to keep; any command may.
    if (message->what != MSG_TIME) gameMayHaveChanged();
    // Whatever the command did to the history (a move, undo, redo, restart, a new deal) or to
    // the pause, the items say now whether they would do anything.
    updateItems();
}

void TMainWindow::updateItems() {
    const bool paused = boardView->IsPaused();
    if (QAction* undo = ItemFor(MSG_UNDO)) undo->setEnabled(!paused && boardView->canUndo());
    if (QAction* redo = ItemFor(MSG_REDO)) redo->setEnabled(!paused && boardView->canRedo());
    // What would play or show the hidden board waits while the game is paused.
    for (std::uint32_t code : {MSG_HINT, MSG_RESTART, MSG_SOLVABLE})
        if (QAction* item = ItemFor(code)) item->setEnabled(!paused);
    if (QAction* pause = ItemFor(MSG_PAUSE)) pause->setChecked(paused);
}

void TMainWindow::changeEvent(QEvent* event) {
    platform::Window::changeEvent(event);
    // Minimised: nobody plays, so the clock stops and the board is hidden.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        pauseGame();
}

void TMainWindow::hideEvent(QHideEvent* event) {
    platform::Window::hideEvent(event);
    pauseGame();
}

void TMainWindow::pauseGame() {
    if (!boardView || boardView->IsPaused()) return;
    boardView->SetPaused(true);
    updateItems();
}

void TMainWindow::buildCommands() {
    // A command that needs nothing of its message.
    const auto plain = [this](void (TMainWindow::*run)()) {
        return [this, run](const Message&) { (this->*run)(); };
    };
    commands = {
        {MSG_QUIT, plain(&TMainWindow::quitGame)},
        {MSG_UNDO, plain(&TMainWindow::undoMove)},
        {MSG_REDO, plain(&TMainWindow::redoMove)},
        {MSG_HALL_OF_FAME, plain(&TMainWindow::showHallOfFame)},
        {MSG_RESTART, plain(&TMainWindow::restartGame)},
        {MSG_NEW_GAME, plain(&TMainWindow::dealNewGame)},
        {MSG_HINT, plain(&TMainWindow::showHint)},
        {MSG_SOLVABLE, plain(&TMainWindow::tellSolvable)},
        {MSG_PAUSE, plain(&TMainWindow::togglePause)},
        {MSG_RULES, plain(&TMainWindow::showRules)},
        {B_ABOUT_REQUESTED, plain(&TMainWindow::showAbout)},
        {MSG_TIME, [this](const Message& m) { showTime(m); }},
        {MSG_END_OF_GAME, [this](const Message& m) { endOfGame(m); }},
    };
    // One command per option of the tables; the tables outlive the window.
    for (const kelvaro::SizeOption& size : kelvaro::kSizeOptions)
        commands.emplace(size.code, [this, &size](const Message&) { chooseSize(size); });
    for (const kelvaro::SpeedOption& speed : kelvaro::kSpeedOptions)
        commands.emplace(speed.code, [this, &speed](const Message&) { chooseSpeed(speed); });
    for (const kelvaro::LevelOption& level : kelvaro::kLevelOptions)
        commands.emplace(level.code, [this, &level](const Message&) { chooseLevel(level); });
}

void TMainWindow::quitGame() {
    if (platform::Application* app = platform::Application::Current())
        app->PostMessage(B_QUIT_REQUESTED);
}

void TMainWindow::undoMove() {
    if (boardView->IsPaused() || !boardView->canUndo()) return;
    boardView->undo();
    setCheated(true);
}

void TMainWindow::redoMove() {
    if (boardView->IsPaused()) return;
    boardView->redo();
}

void TMainWindow::showHallOfFame() {
    openHallOfFame(-1, -1, -1, -1);
}

void TMainWindow::restartGame() {
    if (boardView->IsPaused()) return;
    while (boardView->canUndo())
        boardView->undo();
}

void TMainWindow::dealNewGame() {
    // A new game is played at once: it ends a pause.
    boardView->SetPaused(false);
    boardView->newGame();
    dealtLevelCode = levelCode;
    setCheated(false);
}

void TMainWindow::showHint() {
    if (boardView->IsPaused()) return;
    boardView->getHint();
    setCheated(true);
}

void TMainWindow::tellSolvable() {
    if (boardView->IsPaused()) return;
    if (const std::optional<QString> answer = solvableAnswer()) alert(tr("Information"), *answer);
}

void TMainWindow::showRules() {
    alert(tr("Info"), tr(kRulesText));
}

void TMainWindow::showAbout() {
    if (platform::Application* app = platform::Application::Current()) app->AboutRequested();
}

void TMainWindow::togglePause() {
    boardView->SetPaused(!boardView->IsPaused());
}

void TMainWindow::showTime(const Message& message) {
    std::int32_t t = 0;
    if (message.FindInt32(kTimeField, &t)) timeView->setText(clockText(t));
}

QString TMainWindow::clockText(std::int32_t t) {
    return tr("Your time: %1:%2:%3")
        .arg(long(t / 3600), 2, 10, QLatin1Char('0'))
        .arg(long((t / 60) % 60), 2, 10, QLatin1Char('0'))
        .arg(long(t % 60), 2, 10, QLatin1Char('0'));
}

void TMainWindow::chooseSize(const kelvaro::SizeOption& size) {
    sizeCode = std::int32_t(size.code);
    if (QAction* item = ItemFor(size.code)) item->setChecked(true);
    // The first size command brings back the game kept from the last run, when there is one.
    if (keptAtStart) {
        const KeptGame kept = std::move(*keptAtStart);
        keptAtStart.reset();
        if (kept.sizeCode == std::int32_t(size.code) &&
            boardView->restoreGame(kept) == KeptGameCheck::restorable) {
            dealtLevelCode = kept.levelCode;
            setCheated(kept.cheated);
            return;
        }
    }
    // Another size deals a new game, played at once; the size in force changes nothing.
    if (size.columns != boardView->GetWidth() || size.rows != boardView->GetHeight())
        boardView->SetPaused(false);
    if (boardView->setSize(size.columns, size.rows) == SizeChange::resized)
        dealtLevelCode = levelCode;
}

void TMainWindow::chooseSpeed(const kelvaro::SpeedOption& speed) {
    speedCode = std::int32_t(speed.code);
    if (QAction* item = ItemFor(speed.code)) item->setChecked(true);
    boardView->SetDelay(speed.delayMs);
}

void TMainWindow::chooseLevel(const kelvaro::LevelOption& level) {
    levelCode = std::int32_t(level.code);
    if (QAction* item = ItemFor(level.code)) item->setChecked(true);
    boardView->SetShuffle(level.shuffle);
    // A new game at the new level (which also clears `cheated`).
    PostMessage(MSG_NEW_GAME);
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
