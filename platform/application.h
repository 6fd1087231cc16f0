// The application: owns Qt's application object, runs the event loop, calls ReadyToRun once it
// runs, and quits on B_QUIT_REQUESTED by closing every window.
#pragma once

#include "platform/looper.h"

#include <memory>
#include <string>

class QApplication;

namespace platform {

class Window;

class Application : public Looper {
public:
    // Creates Qt's application object unless one exists already (a test may make its own),
    // with the program's command line, so that Qt's own options (-style, -platform, -reverse,
    // -display ...) take effect; Qt removes those it took from argv. Without a command line the
    // program's name alone is passed. argc and argv must outlive the application object. The
    // signature is kept; it names the program on the desktop.
    explicit Application(const char* signature, int* argc = nullptr, char** argv = nullptr);
    ~Application() override;

    // Runs the event loop until the application quits. ReadyToRun is called once, from the
    // loop, before any queued message of the application. When the loop ends, every window
    // still open is destroyed (its destructor runs) before Run returns.
    void Run();
    // Ends the loop (after the current handler returns).
    void Quit();

    // Hooks. ReadyToRun: called once when the loop runs. QuitRequested: asked on
    // B_QUIT_REQUESTED; the base version asks each window's QuitRequested once, closes the
    // windows that agree and returns true when all agreed. AboutRequested: the "About" command;
    // the base version does nothing.
    virtual void ReadyToRun() {}
    virtual bool QuitRequested();
    virtual void AboutRequested() {}

    // Handles B_QUIT_REQUESTED (QuitRequested, then Quit when it agrees; a quit request while
    // quitting is ignored) and passes everything else to Looper.
    void MessageReceived(Message* message) override;

    const std::string& Signature() const { return signature_; }
    bool IsQuitting() const { return quitting_; }

    // The one application object, or null.
    static Application* Current();

private:
    std::string signature_;
    std::unique_ptr<QApplication> ownApp_;
    bool quitting_ = false;
};

} // namespace platform
