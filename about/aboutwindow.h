// The modal about window: the background with strip and icon, the styled text and OK.
#pragma once

#include "platform/window.h"

class TAboutWindow : public platform::Window {
public:
    // text: the about text (kelvaro::kAboutText from about/abouttext.h). The window is built
    // hidden at the screen origin; the caller moves it and shows it, after which it owns itself
    // and is destroyed when OK closes it.
    explicit TAboutWindow(const char* text);
    ~TAboutWindow() override;

    // MSG_ABOUT_OK closes the window; everything else goes to the platform window.
    void MessageReceived(platform::Message* message) override;
};
