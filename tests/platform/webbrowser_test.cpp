// Web addresses go to the desktop's handler; only http and https addresses are handed on.
#include "platform/webbrowser.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's handler and keeps each address it is handed, in order of arrival.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Qt finds this slot by the name given to setUrlHandler, so renaming it means changing those
    // strings too.
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

TEST(WebBrowser, OpensHttpAddressesExactlyAndRefusesOthers) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    // Catching file addresses as well makes a wrongly forwarded one show up in the count below.
    QDesktopServices::setUrlHandler("file", &catcher, "open");

    EXPECT_TRUE(platform::OpenWebAddress("http://www.example.org/kelvaro"));
    EXPECT_TRUE(platform::OpenWebAddress("https://example.org/a?b=c"));
    EXPECT_FALSE(platform::OpenWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(platform::OpenWebAddress("javascript:alert(1)"));
    EXPECT_FALSE(platform::OpenWebAddress("not an address"));
    // Stops here on a wrong count, since the next lines index both entries.
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0].toString(), "http://www.example.org/kelvaro");
    EXPECT_EQ(catcher.urls[1].toString(), "https://example.org/a?b=c");

    // Handler registrations are process-wide and would otherwise outlast the local catcher.
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
}

#include "webbrowser_test.moc"
