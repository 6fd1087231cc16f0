// The about window's background: the panel colour, a grey strip at the left and the icon.
#pragma once

#include "platform/color.h"
#include "platform/view.h"

constexpr platform::Color kDarkBorderColor{184, 184, 184, 255};

class TPicView : public platform::View {
public:
    explicit TPicView(platform::Rect frame);
    ~TPicView() override;

    // The strip's colour: kDarkBorderColor on a light desktop; on a dark one the panel colour
    // moved a fifth of the way toward the text colour, so the strip is set off from the panel
    // as the grey one is on a light panel, without a light band on a dark box.
    static platform::Color StripColor();

    // Paints the whole view, whatever the update rectangle.
    void Draw(platform::Rect update) override;
};
