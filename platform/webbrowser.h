// Opening a web address in the user's browser.
#pragma once

#include <string_view>

namespace platform {

// Hands an http or https address to the desktop's browser. False when the address is not an
// http(s) address or the desktop refused it. Tests can catch the call with
// QDesktopServices::setUrlHandler("http", ...).
bool OpenWebAddress(std::string_view address);

} // namespace platform
