// The modal about window: the background with strip and icon, the styled text and OK.
#pragma once

#include "platform/window.h"

#include <QCoreApplication>

class TAboutWindow : public platform::Window {
    Q_DECLARE_TR_FUNCTIONS(TAboutWindow)

public:
    // text: the about text (kelvaro::kAboutText from about/abouttext.h). The window is built
    // hidden at the screen origin; the caller moves it and shows it, after which it owns itself
    // and is destroyed when OK closes it.
    explicit TAboutWindow(const char* text);
    ~TAboutWindow() override;

    // The about text in the interface language: kelvaro::kAboutText with its maker line, its
    // licence line and its version line translated; the name and the links stay as they are.
    static QString Text();

    // MSG_ABOUT_OK closes the window; everything else goes to the platform window.
    void MessageReceived(platform::Message* message) override;
};
