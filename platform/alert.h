// A modal alert with a title, a text, an information icon and one "OK" button.
#pragma once

#include <string>

namespace platform {

class Alert {
public:
    Alert(std::string title, std::string text, std::string button = "OK");

    // Shows the alert modally and returns when it is closed (0: the button). The looper whose
    // handler calls Go handles no messages or pulses until then. Go deletes the alert when it
    // returns, so make it with new: (new platform::Alert("Info", text))->Go().
    int Go();
    // The same for an alert that is not made with new (a local object): it is not deleted.
    int GoAndKeep();

    const std::string& Title() const { return title_; }
    const std::string& Text() const { return text_; }

private:
    std::string title_;
    std::string text_;
    std::string button_;
};

// A modal question with two buttons: `yes` and `no`, the second the default button (Return)
// and the one Escape presses, so that only a deliberate choice says yes. True when `yes` was
// chosen. The calling looper waits, as under an alert. "Yes" and "No" are translated.
bool Ask(const std::string& title, const std::string& text, const std::string& yes = "Yes",
         const std::string& no = "No");

} // namespace platform
