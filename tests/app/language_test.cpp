// The game on a German desktop (the test runs with LANGUAGE=de): the translator of the
// desktop's language is loaded at start, and menus, alerts, the status line, the hall of fame
// and the about box speak German.
#include "apptesthelpers.h"

#include "about/aboutwindow.h"
#include "codes/messagecodes.h"
#include "fame/famewnd.h"
#include "platform/message.h"
#include "view/board.h"

#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace {

TEST_F(AppTest, GermanDesktopShowsGermanMenusAndAlerts) {
    ASSERT_EQ(qgetenv("LANGUAGE"), "de") << "run this test through CTest";
    openWindow();

    std::vector<std::string> titles;
    for (QAction* top : window->MenuBar()->actions())
        titles.push_back(visibleText(top));
    EXPECT_EQ(titles, (std::vector<std::string>{"Datei", "Spiel", "Optionen", "Hilfe"}));
    EXPECT_EQ(visibleText(window->ItemFor(MSG_UNDO)), "Rückgängig");
    EXPECT_EQ(visibleText(window->ItemFor(310)), "Sehr langsam");
    // Qt's own texts in German too (qt6-translations-l10n): the shortcuts as the menus show them.
    EXPECT_EQ(window->ItemFor(MSG_QUIT)->shortcut().toString(QKeySequence::NativeText), "Strg+Q");
    EXPECT_EQ(window->ItemFor(MSG_UNDO)->shortcut().toString(QKeySequence::NativeText), "Strg+U");
    // The German labels bring their own underlined letters, distinct within every menu.
    expectOwnMnemonics(window);

    // A stuck board: the notice in German, with its one button.
    AlertCatcher alerts;
    window->BoardView()->SetField(0, 0, 0);
    platform::Message end(MSG_END_OF_GAME);
    end.AddInt32(kTimeField, 75);
    window->PostMessage(end);
    settle();
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_EQ(alerts.Alerts()[0].title, "Spielende");
    EXPECT_EQ(alerts.Alerts()[0].text, "Keine Züge mehr möglich!");
    EXPECT_EQ(alerts.Alerts()[0].buttons, std::vector<std::string>{"OK"});

    command(MSG_RULES);
    ASSERT_EQ(alerts.Alerts().size(), 2u);
    EXPECT_EQ(alerts.Alerts()[1].text.rfind("Kelvaro ähnelt Mahjongg.", 0), 0u);

    command(MSG_HINT);
    EXPECT_EQ(window->ModeText(), "Schummelmodus");
    platform::Message time(MSG_TIME);
    time.AddInt32(kTimeField, 3725);
    window->PostMessage(time);
    settle();
    EXPECT_EQ(window->TimeText(), "Deine Zeit: 01:02:05");
}

TEST_F(AppTest, GermanDesktopShowsGermanHallOfFameAndAboutBox) {
    openWindow();
    command(MSG_HALL_OF_FAME);
    FameWnd* fame = nullptr;
    for (platform::Window* w : platform::Window::Windows())
        if (auto* f = dynamic_cast<FameWnd*>(w)) fame = f;
    ASSERT_NE(fame, nullptr);
    EXPECT_STREQ(fame->Title(), "Kelva-Ruhmeshalle");
    std::vector<std::string> texts;
    for (QLabel* label : fame->findChildren<QLabel*>()) {
        texts.push_back(label->text().toStdString());
        // The longer German words still fit their columns.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
    }
    for (const char* title : {"Rang", "Punkte", "Zeit", "Größe", "Spieler", "Datum"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << title;
    std::vector<std::string> buttons;
    for (QPushButton* b : fame->findChildren<QPushButton*>())
        buttons.push_back(b->text().toStdString());
    EXPECT_EQ(buttons, (std::vector<std::string>{"OK", "Löschen"}));

    const QStringList about = TAboutWindow::Text().split('\n');
    ASSERT_EQ(about.size(), 7);
    EXPECT_EQ(about[2], "Von den Kelvaro-Entwicklern");
    EXPECT_TRUE(about[3].startsWith("MIT-Lizenz, https://")) << about[3].toStdString();
    EXPECT_EQ(about[6], "Version 0.9");
    TAboutWindow box(TAboutWindow::Text().toUtf8().constData());
    EXPECT_STREQ(box.Title(), "Über Kelvaro");
}

} // namespace
