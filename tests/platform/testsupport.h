// Helpers of the platform tests: pumping the event loop and recording windows.
#pragma once

#include "platform/window.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <vector>

// Handles pending events until pred holds or timeoutMs pass; returns pred().
inline bool pumpUntil(const std::function<bool()>& pred, int timeoutMs = 2000) {
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return pred();
}

inline void pumpFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A window that records the codes it handles.
class RecordingWindow : public platform::Window {
public:
    explicit RecordingWindow(platform::Rect frame = platform::Rect(0, 0, 99, 99),
                             platform::window_type type = platform::B_TITLED_WINDOW,
                             std::uint32_t flags = 0)
        : platform::Window(frame, "test", type, flags) {}
    void MessageReceived(platform::Message* m) override {
        codes.push_back(m->what);
        if (onMessage) onMessage(m);
        if (passOn) platform::Window::MessageReceived(m);
    }
    bool QuitRequested() override {
        ++quitAsked;
        if (quitAskedTotal) ++*quitAskedTotal;
        return agreeToQuit;
    }

    std::vector<std::uint32_t> codes;
    std::function<void(platform::Message*)> onMessage;
    bool passOn = true;
    bool agreeToQuit = true;
    int quitAsked = 0;
    int* quitAskedTotal = nullptr; // outlives the window
};
