// The game started on a desktop in another language: the process starts with the desktop's
// locale variables (set by CTest for each run of this program), and the real main window's
// menu bar speaks the language they name. KELVARO_TEST_MENUS says which language the
// variables should pick.
#include "apptesthelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMenuBar>

#include <map>
#include <string>
#include <vector>

namespace {

// The menu bar's titles, with their underlined letters, in the languages the runs ask for.
const std::map<std::string, std::vector<std::string>> kMenuTitles = {
    {"en", {"&File", "&Game", "&Options", "&Help"}},
    {"ja", {"ファイル(&F)", "ゲーム(&G)", "オプション(&O)", "ヘルプ(&H)"}},
    // Arabic: zero-width joiners round the underlined letter keep each word joined up where
    // Qt draws that letter as a piece of its own.
    {"ar",
     {"&م\u200d\u200dلف", "&ل\u200d\u200dعبة", "&خ\u200d\u200dيارات", "م\u200d&س\u200d\u200dاعدة"}},
    {"ru", {"&Файл", "&Игра", "&Настройки", "&Справка"}},
    {"pt_BR", {"&Arquivo", "&Jogo", "&Opções", "Aj&uda"}},
};

TEST_F(AppTest, MenuBarSpeaksTheLanguageTheDesktopsVariablesName) {
    const std::string expected = qEnvironmentVariable("KELVARO_TEST_MENUS").toStdString();
    ASSERT_EQ(kMenuTitles.count(expected), 1u) << "run this test through CTest";
    openWindow();
    std::vector<std::string> titles;
    for (QAction* title : window->MenuBar()->actions())
        titles.push_back(title->text().toStdString());
    EXPECT_EQ(titles, kMenuTitles.at(expected));

    // Qt's own texts (the name field's menu) follow where the distribution installed them.
    const bool qtCatalogue =
        expected != "en" && QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                          "/qtbase_" + QString::fromStdString(expected) + ".qm");
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo") != QLatin1String("&Undo"),
              qtCatalogue);
}

} // namespace
