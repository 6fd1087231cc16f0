// The about window's background: panel colour, grey strip over columns 0 to 32, the icon.
#include "about/picview.h"

#include "platform/bitmap.h"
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
    SetHighColor(StripColor());
    FillRect(strip, platform::B_SOLID_HIGH);

    // The 32 x 32 icon straddles the strip's right edge; without the resource there is none.
    // On a screen with a display scale it is the icon drawn at that density (64 x 64 at 2).
    const std::unique_ptr<platform::Bitmap> icon(
        platform::GetBitmap(platform::B_ICON_TYPE, 101, PixelRatio()));
    if (icon) {
        SetDrawingMode(platform::B_OP_OVER);
        DrawBitmap(icon.get(), icon->Bounds(), Rect(15, 6, 46, 37));
        SetDrawingMode(platform::B_OP_COPY);
    }
}
