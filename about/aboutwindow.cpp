// The about window: built at the screen origin, closed by OK, the Enter key or Escape.
#include "about/aboutwindow.h"

#include "about/aboutlinks.h"
#include "about/abouttext.h"
#include "about/aboutview.h"
#include "about/picview.h"
#include "codes/messagecodes.h"
#include "platform/accessibility.h"
#include "platform/textsize.h"

#include <QAccessible>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>

using platform::Rect;

TAboutWindow::TAboutWindow(const char* text)
    : Window(Rect(0, 0, 310, 200), tr("About").toUtf8().constData(), platform::B_MODAL_WINDOW,
             platform::B_NOT_RESIZABLE) {
    const Rect bounds = Bounds();

    // The background paints the strip and the icon; the button and the text lie on it.
    auto* background = new TPicView(bounds);
    AddChild(background);

    // 60 x 20 pixels, centred, 10 pixels above the bottom edge; wider or taller, still
    // centred and 10 pixels above the edge, where its label needs more in the desktop's font.
    const float middle = (bounds.right - bounds.left) / 2;
    auto* ok = new QPushButton(tr("OK"));
    QObject::connect(ok, &QPushButton::clicked, this, [this] { PostMessage(MSG_ABOUT_OK); });
    const QSize okSize = platform::ButtonSize(ok, QSize(60, 20));
    const float halfWidth = float(okSize.width() / 2);
    background->AddChild(ok,
                         Rect(middle - halfWidth, bounds.bottom - 10 - float(okSize.height()),
                              middle + halfWidth, bounds.bottom - 10),
                         platform::B_FOLLOW_LEFT | platform::B_FOLLOW_BOTTOM);
    SetDefaultButton(ok);
    // Escape closes the box as OK does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(escape, &QShortcut::activated, ok, &QPushButton::click);

    // The left margin leaves room for the strip and the icon, the bottom one for the button.
    const Rect textFrame(bounds.left + 55, bounds.top + 10, bounds.right - 10, bounds.bottom - 38);
    auto* view = new TAboutView(textFrame, text);
    background->AddChild(view, textFrame, platform::B_FOLLOW_ALL_SIDES);
    view->setAccessibleName(tr("About Kelvaro"));

    // For the keyboard and screen readers: the two links come after OK in the Tab order and
    // open with Return or Space; the icon is a named picture. Neither draws anything until a
    // link has the keyboard focus.
    auto* first = new AboutLink(view, 0);
    auto* second = new AboutLink(view, 1);
    setTabOrder(ok, first);
    setTabOrder(first, second);
    auto* icon = new QWidget;
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    platform::SetAccessibleRole(icon, QAccessible::Graphic);
    icon->setAccessibleName(tr("The Kelvaro icon"));
    background->AddChild(icon, Rect(15, 6, 46, 37));
    // Read out when the box opens: the text without its links, which are read as links.
    QStringList said;
    for (const QString& line : view->toPlainText().split(QLatin1Char('\n')))
        if (!line.isEmpty() && line != first->Address() && line != second->Address())
            said.append(line);
    setAccessibleDescription(said.join(QLatin1String(". ")));

    ok->setFocus();
}

TAboutWindow::~TAboutWindow() = default;

namespace {
// The maker line the build uses unless it is configured otherwise; named here so that the
// translation tools find it.
[[maybe_unused]] constexpr const char* kDefaultMaker =
    QT_TRANSLATE_NOOP("TAboutWindow", "Made by the Kelvaro developers");
} // namespace

QString TAboutWindow::Text() {
    // Lines: title, empty, maker, licence with the homepage, second link, empty, version.
    QStringList lines = QString::fromUtf8(kelvaro::kAboutText).split(QLatin1Char('\n'));
    if (lines.size() != 7) return QString::fromUtf8(kelvaro::kAboutText);
    lines[2] = tr(kelvaro::kAboutMaker);
    // The homepage ends the line: a link runs to the end of its line.
    //: %1 is the licence's name, such as MIT.
    lines[3] = tr("%1 licence").arg(QString::fromUtf8(kelvaro::kAboutLicense)) +
               QStringLiteral(", ") + QString::fromUtf8(kelvaro::kAboutHomepage);
    lines[6] = tr("Version %1").arg(QString::fromUtf8(kelvaro::kAboutVersion));
    return lines.join(QLatin1Char('\n'));
}

void TAboutWindow::MessageReceived(platform::Message* message) {
    if (message->what == MSG_ABOUT_OK) {
        Quit();
        return;
    }
    Window::MessageReceived(message);
}
