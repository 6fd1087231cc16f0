// Board view timings: a full redraw of a full 30 x 16 board at two scales, also on a screen of
// display scale 2, and a selection click from the mouse event to the lit tile.
#include "platform/interfacedefs.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "view/board.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

namespace {

// The offscreen platform's screens: one of display scale 1 and, right of it, one of scale 2.
constexpr int kScale2ScreenLeft = 4000;
constexpr char kScreens[] = R"({"screens": [
    {"name": "scale1", "x": 0, "y": 0, "width": 4000, "height": 3000, "dpr": 1},
    {"name": "scale2", "x": 4000, "y": 0, "width": 4000, "height": 3000, "dpr": 2}]})";

// A shown main-window-like window with a dealt 30 x 16 board. The screen size picks the scale:
// 1280 x 1024 gives 1.0 (tiles 40 x 56), 1024 x 768 gives 0.6 (24 x 33). On the screen of
// display scale 2 the board draws into twice as many device pixels each way.
struct Setup {
    explicit Setup(int screenWidth, int screenHeight, int displayScale = 1) {
        // The room of a screen of that size, on the screen of that display scale.
        const float screenLeft = displayScale == 2 ? kScale2ScreenLeft : 0;
        platform::SetScreenForTesting(
            screenWidth, screenHeight,
            platform::Rect(screenLeft, 0, screenLeft + screenWidth - 1, screenHeight - 1));
        const float left = screenLeft + 100;
        window = std::make_unique<platform::Window>(platform::Rect(left, 100, left + 599, 514),
                                                    "Kelvaro", platform::B_TITLED_WINDOW,
                                                    platform::B_NOT_RESIZABLE);
        board = new Board(platform::Rect(0, 21, 599, 396));
        board->SetWindowChrome(21, 18); // the main window's menu bar and status line
        window->AddChild(board);
        window->Show();
        QCoreApplication::processEvents();
        board->seedRandom(1);
        board->setSize(30, 16);
        QCoreApplication::processEvents();
    }
    ~Setup() { platform::ClearScreenSizeForTesting(); }

    void press(platform::Point at) {
        const QPointF p(at.x, at.y);
        QMouseEvent event(QEvent::MouseButtonPress, p, board->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(board, &event);
        while (window->QueueLength() > 0)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<platform::Window> window;
    Board* board; // owned by the window
};

void fullRedraw(benchmark::State& state, int screenWidth, int screenHeight, bool flush,
                int displayScale = 1) {
    Setup s(screenWidth, screenHeight, displayScale);
    state.counters["tile_px"] = s.board->TileWidth();
    state.counters["ratio"] = s.board->PixelRatio();
    if (s.board->PixelRatio() != float(displayScale))
        state.SkipWithError("the window is not on a screen of that display scale");
    for (auto _ : state) {
        s.board->Invalidate();
        if (flush) s.board->Flush();
        benchmark::ClobberMemory();
    }
}

void BM_FullRedraw_Scale10(benchmark::State& state) {
    fullRedraw(state, 1280, 1024, false);
}
void BM_FullRedraw_Scale06(benchmark::State& state) {
    fullRedraw(state, 1024, 768, false);
}
void BM_FullRedrawAndFlush_Scale10(benchmark::State& state) {
    fullRedraw(state, 1280, 1024, true);
}
void BM_FullRedrawAndFlush_Scale06(benchmark::State& state) {
    fullRedraw(state, 1024, 768, true);
}
void BM_FullRedraw_Scale10_Ratio2(benchmark::State& state) {
    fullRedraw(state, 1280, 1024, false, 2);
}
void BM_FullRedrawAndFlush_Scale10_Ratio2(benchmark::State& state) {
    fullRedraw(state, 1280, 1024, true, 2);
}

// One iteration is two clicks on the same tile: select it (painted lit at once), deselect it
// (its cell refilled and redrawn). Reported per click.
void BM_SelectionClick(benchmark::State& state) {
    Setup s(1280, 1024);
    const platform::Rect cell = s.board->CellRect(12, 7);
    const platform::Point centre((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    for (auto _ : state) {
        s.press(centre);
        s.press(centre);
    }
    if (s.board->GetMarkX() != -1) state.SkipWithError("the second click did not deselect");
    state.SetItemsProcessed(state.iterations() * 2);
}

BENCHMARK(BM_FullRedraw_Scale10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedraw_Scale06)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedrawAndFlush_Scale10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedrawAndFlush_Scale06)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedraw_Scale10_Ratio2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedrawAndFlush_Scale10_Ratio2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectionClick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString config = dir.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly) && file.write(kScreens) > 0) {
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
