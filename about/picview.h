// The about window's background: the panel colour, a grey strip at the left and the icon.
#pragma once

#include "platform/color.h"
#include "platform/view.h"

constexpr platform::Color kDarkBorderColor{184, 184, 184, 255};

class TPicView : public platform::View {
public:
    explicit TPicView(platform::Rect frame);
    ~TPicView() override;

    // Paints the whole view, whatever the update rectangle.
    void Draw(platform::Rect update) override;
};
