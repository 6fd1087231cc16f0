// The hall of fame's window: the modal window that shows the table of the ten best results
// (FameTable) and takes the player's name for a new entry.
#pragma once

#include "fame/fametable.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <string>

class QLineEdit;

class FameWnd : public platform::Window {
    Q_DECLARE_TR_FUNCTIONS(FameWnd)

public:
    static constexpr int kEntries = FameTable::kEntries;

    // parent: the window that gets MSG_NEW_GAME when a finished game's window is closed with
    // OK. score, time (seconds), width and height (tiles) describe the finished game; from
    // the menu all four are -1. The window is built hidden at the screen origin, with parent as
    // its parent window (platform::Window::SetParentWindow); the caller moves and shows it,
    // after which it owns itself. Showing keeps it inside the screen's available area.
    FameWnd(platform::Window* parent, int score, int time, int width, int height);
    ~FameWnd() override;

    // MSG_FAME_OK, MSG_FAME_RESET and B_QUIT_REQUESTED (the desktop closing the window, which
    // keeps the new entry as KeepNewEntry does); every other message is ignored.
    void MessageReceived(platform::Message* message) override;
    // The application quits (a signal, the session's end, the menu): the new entry is kept
    // first (KeepNewEntry), then the window agrees.
    bool QuitRequested() override;

    // Stores the new entry, with the name typed so far (empty if nothing was typed), and writes
    // the table, unless there is no new entry or it is stored already: a win is never lost
    // because the window went another way than by OK. A failed write is told in an alert, or
    // on standard error while the game quits (quitting), when no alert can be shown.
    void KeepNewEntry(bool quitting);

    // The table in the settings file (FameTable). A failed write of a confirmed entry or of a
    // Reset is told to the player once, in an alert.
    void ReadScore();
    void WriteScore();
    // Ranks a result into the table (FameTable::AddScore), sets newRank to the new entry's
    // index (or leaves it -2) and stamps the date.
    void AddScore(int score, int time, int width, int height);

    // The table as it stands.
    const FameTable& Table() const { return table; }
    int Count() const { return table.Count(); }
    int NewRank() const { return newRank; }
    int NewScore() const { return newScore; }
    std::int32_t Score(int i) const { return table.At(i).score; }
    std::int32_t Time(int i) const { return table.At(i).time; }
    std::int32_t Date(int i) const { return table.At(i).date; }
    const std::string& Name(int i) const { return table.At(i).name; }
    const std::string& Size(int i) const { return table.At(i).size; }
    // The name field of the new entry's row; null when there is no new entry.
    QLineEdit* NameControl() const { return nameControl; }

    // The text of a stored string as a one-line cell shows it: line breaks become spaces.
    static QString OneLine(const std::string& text);
    // A time in seconds as hours, minutes and seconds ("%02d:%02d:%02d"); a negative time,
    // which no game gives, as 00:00:00.
    static QString TimeText(std::int32_t seconds);
    // The player-facing sentence for a failed save of the hall of fame.
    static QString SaveFailureText(const settings::SaveResult& result, const std::string& path);

private:
    // WriteScore, telling a failure on standard error instead while the game quits.
    void writeTable(bool quitting);
    void buildGrid(platform::View* background);
    QString cellText(int column, int row) const;

    QPointer<platform::Window> parent;
    FameTable table;
    std::int32_t newRank = -2;
    std::int32_t newScore = -1;
    QLineEdit* nameControl = nullptr;
    bool entryKept = false; // the new entry has been written (or its write was tried)
};
