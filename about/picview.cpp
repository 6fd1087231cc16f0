// The about window's background: panel colour, grey strip over columns 0 to 32, the icon; the
// strip and the icon at the right under a right-to-left layout.
#include "about/picview.h"

#include "platform/bitmap.h"
#include "platform/direction.h"
#include "platform/resources.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <memory>

using platform::Rect;

TPicView::TPicView(Rect frame)
    : View(frame, "", platform::B_FOLLOW_ALL_SIDES, platform::B_WILL_DRAW) {}

TPicView::~TPicView() = default;

platform::Color TPicView::StripColor() {
    if (!platform::IsDarkPalette()) return kDarkBorderColor;
    const QPalette palette = QApplication::palette();
    const QColor panel = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const auto fifth = [](int from, int to) { return from + (to - from) / 5; };
    return platform::Color::FromQColor(QColor(fifth(panel.red(), text.red()),
                                              fifth(panel.green(), text.green()),
                                              fifth(panel.blue(), text.blue())));
}

void TPicView::Draw(Rect) {
    const platform::Color panel = platform::PanelBackgroundColor();
    SetLowColor(panel);
    SetHighColor(panel);
    const Rect bounds = Bounds();
    FillRect(bounds, platform::B_SOLID_HIGH);

    Rect strip = bounds;
    strip.right = 32;
    // The 32 x 32 icon straddles the strip's inner edge.
    Rect iconFrame(15, 6, 46, 37);
    // Right to left, the strip and the icon lie at the start of the line there: the right.
    if (platform::IsRightToLeft(this)) {
        strip = platform::MirroredIn(strip, bounds);
        iconFrame = platform::MirroredIn(iconFrame, bounds);
    }
    SetHighColor(StripColor());
    FillRect(strip, platform::B_SOLID_HIGH);

    // Without the resource there is no icon. On a screen with a display scale it is the icon
    // drawn at that density (64 x 64 at 2).
    const std::unique_ptr<platform::Bitmap> icon(
        platform::GetBitmap(platform::B_ICON_TYPE, 101, PixelRatio()));
    if (icon) {
        SetDrawingMode(platform::B_OP_OVER);
        DrawBitmap(icon.get(), icon->Bounds(), iconFrame);
        SetDrawingMode(platform::B_OP_COPY);
    }
}
