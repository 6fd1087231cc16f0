// The manual page tells the truth about the game: every shortcut of the menus is in its KEYS
// section, and it names this release.
#include "apptesthelpers.h"

#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <functional>

namespace {

QString manualPage() {
    QFile page(QStringLiteral(KELVARO_MANUAL_PAGE));
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

TEST_F(AppTest, ManualPageNamesEveryShortcutOfTheMenusAndThisRelease) {
    const QString page = manualPage();
    ASSERT_FALSE(page.isEmpty()) << KELVARO_MANUAL_PAGE;
    EXPECT_TRUE(page.startsWith(".TH KELVARO 6 ")) << page.left(40).toStdString();
    EXPECT_TRUE(page.section('\n', 0, 0).contains("\"Kelvaro " KELVARO_VERSION "\""));
    const int keys = page.indexOf("\n.SH KEYS\n");
    ASSERT_GE(keys, 0);
    const QString section = page.mid(keys, page.indexOf("\n.SH ", keys + 1) - keys);

    // The keys a .B or .BR line of the section names, one or two to a line.
    QStringList named;
    const QRegularExpression line(QStringLiteral("^\\.BR? (.*)$"),
                                  QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(section); it.hasNext();)
        for (const QString& word : it.next().captured(1).split(' ', Qt::SkipEmptyParts))
            named.append(QString(word).remove('"').remove(','));

    openWindow();
    int shortcuts = 0;
    std::function<void(const QList<QAction*>&)> visit = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->menu()) visit(action->menu()->actions());
            for (const QKeySequence& key : action->shortcuts()) {
                const QString text = key.toString(QKeySequence::PortableText);
                EXPECT_TRUE(named.contains(text))
                    << visibleText(action) << ": " << text.toStdString() << " is not in KEYS";
                ++shortcuts;
            }
        }
    };
    visit(window->MenuBar()->actions());
    EXPECT_GE(shortcuts, 10);
}

} // namespace
