// The hall of fame: the table of the ten best results, its storage in the settings file, and
// the modal window that shows it and takes the player's name for a new entry.
#pragma once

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
    static constexpr int kEntries = 10;

    // parent: the window that gets MSG_NEW_GAME when a finished game's window is closed with
    // OK. score, time (seconds), width and height (tiles) describe the finished game; from
    // the menu all four are -1. The window is built hidden at the screen origin; the caller
    // moves and shows it, after which it owns itself.
    FameWnd(platform::Window* parent, int score, int time, int width, int height);
    ~FameWnd() override;

    // MSG_FAME_OK and MSG_FAME_RESET; every other message is ignored.
    void MessageReceived(platform::Message* message) override;

    // The table in the settings file: "Anzahl" and, per entry i, "P<i>", "I<i>", "D<i>",
    // "Z<i>", "N<i>". Reading clamps a stored count into 0..10; writing leaves the keys of
    // entries from count on as they were.
    void ReadScore();
    void WriteScore();
    // Ranks a result into the table: below every entry with an equal or higher score, into
    // the first free slot when it beats none, and not at all into a full table it does not
    // beat. Sets newRank to the new entry's index (or leaves it -2) and stamps the date.
    void AddScore(int score, int time, int width, int height);

    // The table as it stands.
    int Count() const { return count; }
    int NewRank() const { return newRank; }
    int NewScore() const { return newScore; }
    std::int32_t Score(int i) const { return scores.at(i); }
    std::int32_t Time(int i) const { return times.at(i); }
    std::int32_t Date(int i) const { return dates.at(i); }
    const std::string& Name(int i) const { return names.at(i); }
    const std::string& Size(int i) const { return sizes.at(i); }
    // The name field of the new entry's row; null when there is no new entry.
    QLineEdit* NameControl() const { return nameControl; }

private:
    void buildGrid(platform::View* background);
    QString cellText(int column, int row) const;
    void copyEntry(int from, int to);

    QPointer<platform::Window> parent;
    std::int32_t count = 0;
    std::int32_t newRank = -2;
    std::int32_t newScore = -1;
    std::array<std::int32_t, kEntries> scores{};
    std::array<std::int32_t, kEntries> times{};
    std::array<std::int32_t, kEntries> dates{};
    std::array<std::string, kEntries> names;
    std::array<std::string, kEntries> sizes;
    QLineEdit* nameControl = nullptr;
};
