// Handing web addresses to the desktop's browser.
#include "platform/webbrowser.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform {

bool OpenWebAddress(std::string_view address) {
    QUrl url(QString::fromUtf8(address.data(), qsizetype(address.size())), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return false;
    return QDesktopServices::openUrl(url);
}

} // namespace platform
