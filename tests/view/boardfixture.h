// Test fixture for the board view: a board in a window on a fixed screen, with helpers to lay
// out tiles, click, pulse and read pixels from the view's backing image.
#pragma once

#include "codes/messagecodes.h"
#include "platform/bitmap.h"
#include "platform/message.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "view/board.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

// The board with its protected state opened up for tests.
class TestBoard : public Board {
public:
    using Board::arrowTime;
    using Board::Board;
    using Board::game;
    using Board::gameTime;
    using Board::markX;
    using Board::markY;
    using Board::path;
    using Board::tiles;
    using Board::tileSheet;

    // Every call of Draw, with its update rectangle.
    void Draw(platform::Rect update) override {
        draws.push_back(update);
        Board::Draw(update);
    }
    std::vector<platform::Rect> draws;
};

// A window that keeps the board's notifications.
class RecordingWindow : public platform::Window {
public:
    RecordingWindow();
    void MessageReceived(platform::Message* message) override;
    std::vector<platform::Message> received;
};

// A cell as (x, y).
using Cell = std::pair<int, int>;

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the screen and sizes the board (a new deal from a fixed seed).
    void sizeBoard(int w, int h, int screenWidth = 1024, int screenHeight = 768);
    // Empties every cell and highlight and redraws the view.
    void clearBoard();
    // Empties the board, then fills every cell with a checkerboard of ids 40 and 41, so that
    // no tile inside the board can reach another. Redraws.
    void fillCheckerboard();
    void place(int x, int y, std::int32_t id) { board->SetField(x, y, id); }
    // Redraws the whole view from the background.
    void redraw() { board->Invalidate(); }

    // A press of the given buttons at a view position, handled as the window would.
    void click(float x, float y, std::uint32_t buttons = platform::B_PRIMARY_MOUSE_BUTTON);
    // The same at the centre of a cell.
    void clickCell(int x, int y, std::uint32_t buttons = platform::B_PRIMARY_MOUSE_BUTTON);
    // Handles everything queued for the window; returns the notifications received so far.
    const std::vector<platform::Message>& pump();
    // Number of received messages with this code.
    int countReceived(std::uint32_t code);
    // The cells drawn highlighted (marked), in (x, y) order.
    std::set<Cell> highlighted() const;

    // The tile sheet the board cuts its faces from. When the sheet could not be read, a
    // synthetic one of the same layout is given to the board (faces of distinct colours with
    // black corners, faces 35 and 43 all black), so the face tests run either way.
    const QImage& sheet();
    // The view with nothing on it: felt only (taken from the board emptied for a moment; the
    // board is redrawn afterwards, so take it before showing highlights or lines).
    QImage feltImage();

    QImage image() const { return board->Image(); }
    static bool isLineRed(QRgb p) { return p == qRgb(255, 0, 0); }

    std::unique_ptr<RecordingWindow> window;
    TestBoard* board = nullptr; // owned by the window
    QImage sheetImage;
};

// What a face pixel drawn over the felt looks like: the lighter of the two in each channel.
inline QRgb maxRgb(QRgb a, QRgb b) {
    return qRgb(std::max(qRed(a), qRed(b)), std::max(qGreen(a), qGreen(b)),
                std::max(qBlue(a), qBlue(b)));
}

inline QRgb plus50(QRgb a) {
    return qRgb(std::min(qRed(a) + 50, 255), std::min(qGreen(a) + 50, 255),
                std::min(qBlue(a) + 50, 255));
}
