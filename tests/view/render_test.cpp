// A dealt board with a selection, a kind lit by a secondary click and a hint's line, written
// to a PNG in the build tree for a person to look at.
#include "tests/view/boardfixture.h"

#include <QDir>
#include <QString>

TEST_F(BoardFixture, RendersADealtBoardWithSelectionHighlightAndLine) {
    sizeBoard(18, 8);
    const QImage felt = feltImage();
    const int kind = board->GetField(9, 5);
    clickCell(9, 5, platform::B_SECONDARY_MOUSE_BUTTON);
    // Select, directly so that the secondary highlights stay, a tile of another kind that is
    // not part of the hint.
    std::int32_t x1, y1, x2, y2;
    Path hint;
    ASSERT_TRUE(board->getHint_I(x1, y1, x2, y2, hint));
    int sx = 17;
    while (board->GetField(sx, 0) == kind || (sx == x1 && y1 == 0) || (sx == x2 && y2 == 0))
        --sx;
    board->Marked(sx, 0);
    board->getHint();
    ASSERT_NE(board->GetPath()[0].x, -2);

    const QImage img = image();
    const QString file =
        QDir(QStringLiteral(KELVARO_VIEW_RENDER_DIR)).filePath(QStringLiteral("board-18x8.png"));
    EXPECT_TRUE(img.save(file)) << file.toStdString();

    EXPECT_EQ(board->GetMarkX(), sx);
    EXPECT_TRUE(board->GetMarked(sx, 0));
    // The line runs through the centres of its first two points.
    const platform::Point a = board->midCoord(board->GetPath()[0].x, board->GetPath()[0].y);
    const platform::Point b = board->midCoord(board->GetPath()[1].x, board->GetPath()[1].y);
    EXPECT_TRUE(isLineRed(img.pixel(int((a.x + b.x) / 2), int((a.y + b.y) / 2))));
    // The black corners of the tiles not lit show the felt, and so does the margin.
    int corners = 0;
    for (int x = 0; x < 18; ++x)
        for (int y = 0; y < 8; ++y) {
            if (board->GetMarked(x, y)) continue;
            const platform::Rect r = board->CellRect(x, y);
            for (QPoint p :
                 {QPoint(int(r.left), int(r.top)), QPoint(int(r.right), int(r.bottom))}) {
                EXPECT_EQ(img.pixel(p), felt.pixel(p)) << x << "," << y;
                ++corners;
            }
        }
    EXPECT_GT(corners, 200);
    EXPECT_EQ(img.pixel(5, 5), felt.pixel(5, 5));
}
