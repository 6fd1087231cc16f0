// Every language the game speaks, at the smallest and the largest interface font the windows
// are laid out for (9 and 12 points): the desktop's language picks its catalogue, every menu
// has underlined letters of its own, written the way that language's desktop writes them, and
// no text is cut or runs into another. Each text is measured with the font of the widget that
// shows it, fonts for other scripts included, offscreen.
#include "apptesthelpers.h"

#include "about/aboutview.h"
#include "about/aboutwindow.h"
#include "codes/messagecodes.h"
#include "fame/famewnd.h"
#include "platform/alert.h"
#include "platform/message.h"
#include "settings/tpreferences.h"
#include "view/board.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// How a menu label shows its underlined letter: inside the word ("&Datei"), or as a Latin
// letter in brackets after it ("ゲーム(&G)"), as Chinese, Japanese and Korean desktops write it.
enum class Mnemonics { inWord, bracketedAfter };

struct Language {
    const char* code; // as the catalogue's file name has it
    Mnemonics mnemonics;
    bool rightToLeft = false;
};

// One row per catalogue in resources/translations.
const Language kLanguages[] = {
    {"de", Mnemonics::inWord},         {"fr", Mnemonics::inWord},
    {"es", Mnemonics::inWord},         {"it", Mnemonics::inWord},
    {"pt_BR", Mnemonics::inWord},      {"nl", Mnemonics::inWord},
    {"pl", Mnemonics::inWord},         {"cs", Mnemonics::inWord},
    {"sv", Mnemonics::inWord},         {"ru", Mnemonics::inWord},
    {"uk", Mnemonics::inWord},         {"tr", Mnemonics::inWord},
    {"ja", Mnemonics::bracketedAfter}, {"zh_CN", Mnemonics::bracketedAfter},
    {"ko", Mnemonics::bracketedAfter}, {"ar", Mnemonics::inWord, true},
};

struct Row {
    Language language;
    int points; // the interface font's size
};

// Failure messages name the row.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.language.code << " at " << row.points << " pt";
}

std::vector<Row> rows() {
    std::vector<Row> all;
    for (const Language& language : kLanguages)
        for (int points : {9, 12})
            all.push_back({language, points});
    return all;
}

// The size one line of text takes in a font: as wide as its glyphs advance, as high as the
// tallest font among those that draw it (a fallback font for another script may be taller).
QSizeF lineSize(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return {};
    return {line.naturalTextWidth(), line.height()};
}

std::string describe(const QString& text, QSizeF need, QSize room) {
    std::ostringstream out;
    out << '"' << text.toStdString() << "\" needs " << need.width() << " x " << need.height()
        << ", has " << room.width() << " x " << room.height();
    return out.str();
}

// The label's text fits inside its frame's contents without being cut.
void expectFits(const QLabel* label) {
    const QSizeF need = lineSize(label->font(), label->text());
    const QSize room = label->contentsRect().size();
    EXPECT_LE(need.width(), room.width()) << describe(label->text(), need, room);
    EXPECT_LE(need.height(), room.height()) << describe(label->text(), need, room);
}

// The button's label fits inside the button, clear of the frame the style draws round it.
void expectFits(const QPushButton* button) {
    const QStyle* style = button->style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                       style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QSizeF need = lineSize(button->font(), button->text().remove(QLatin1Char('&')));
    const QSize room =
        button->size() - QSize(margin, 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth));
    EXPECT_LE(need.width(), room.width()) << describe(button->text(), need, room);
    EXPECT_LE(need.height(), room.height()) << describe(button->text(), need, room);
}

// Whether letter a joins the letter b after it, as Arabic letters do within a word.
bool joinsForward(QChar a, QChar b) {
    const auto forward = {QChar::Joining_Dual, QChar::Joining_Left, QChar::Joining_Causing};
    const auto backward = {QChar::Joining_Dual, QChar::Joining_Right, QChar::Joining_Causing};
    return std::find(forward.begin(), forward.end(), a.joiningType()) != forward.end() &&
           std::find(backward.begin(), backward.end(), b.joiningType()) != backward.end();
}

// Qt draws the underlined letter as a piece of its own and shapes each piece alone; where the
// letter sits inside a joined word, zero-width joiners on both sides of each cut keep the
// pieces in the forms they have in the whole word: "P" ZWJ "&X" ZWJ ZWJ "Y".
bool underlineKeepsWordJoined(const QString& text) {
    constexpr QChar zwj(0x200d);
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp + 1 >= text.size()) return true;
    const QChar letter = text[amp + 1];
    if (amp >= 1 && text[amp - 1] != zwj && joinsForward(text[amp - 1], letter)) return false;
    if (amp + 2 < text.size()) {
        if (text[amp + 2] == zwj) return amp + 3 < text.size() && text[amp + 3] == zwj;
        if (joinsForward(letter, text[amp + 2])) return false;
    }
    return true;
}

class LanguageFit : public AppTest, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        // The desktop's language, as LANGUAGE or LANG would give it, and its interface font.
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().language.code)));
        QFont font = QApplication::font();
        font.setPointSize(GetParam().points);
        QApplication::setFont(font);
        AppTest::SetUp();
    }
    void TearDown() override {
        AppTest::TearDown();
        QLocale::setDefault(QLocale::c());
        QApplication::setFont(initialFont);
    }

    // Opens every alert the main window shows and checks each while it is open.
    void checkAlerts();
    // Opens the window and runs check on the two status texts, for two times.
    void forEachStatus(const std::function<void(QLabel* time, QLabel* mode)>& check);

    const QFont initialFont = QApplication::font();
};

TEST_P(LanguageFit, CatalogueOfTheDesktopsLanguageIsUsed) {
    openWindow();
    // The language's own catalogue, read on its own: the window shows its texts.
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QStringLiteral(":/kelvaro/i18n/kelvaro_%1.qm")
                                   .arg(QString::fromLatin1(GetParam().language.code))));
    std::vector<QString> shown;
    std::vector<QString> expected;
    for (QAction* title : window->MenuBar()->actions())
        shown.push_back(title->text());
    for (const char* title : {"&File", "&Game", "&Options", "&Help"})
        expected.push_back(catalogue.translate("TMainWindow", title));
    EXPECT_EQ(shown, expected);
    command(MSG_HINT);
    EXPECT_EQ(QString::fromStdString(window->ModeText()),
              catalogue.translate("TMainWindow", "Cheat mode"));
    EXPECT_NE(window->ModeText(), "Cheat mode");
}

TEST_P(LanguageFit, QtsOwnTextsFollowWhereTheDistributionInstalledThem) {
    const QString code = QString::fromLatin1(GetParam().language.code);
    const bool installed = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                         "/qtbase_" + code + ".qm");
    // The name field's menu, say.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo") != QLatin1String("&Undo"),
              installed);
}

TEST_P(LanguageFit, MenusHaveDistinctMnemonicsWrittenAsTheLanguageWritesThem) {
    openWindow();
    EXPECT_EQ(expectOwnMnemonics(window), 1 + 4 + 3); // the bar, its four menus, three submenus
    // Chinese, Japanese and Korean keep the text whole and add "(&X)", a Latin letter or a
    // digit; the other languages underline a letter of the word itself, without breaking a
    // joined word apart.
    static const QRegularExpression bracketed(QStringLiteral("^[^&]+\\(&[A-Z0-9]\\)(\\.\\.\\.)?$"));
    for (QAction* action : window->MenuBar()->findChildren<QAction*>()) {
        if (action->isSeparator() || action->text().isEmpty()) continue;
        const QString text = action->text();
        // The board sizes are the same digits in every language.
        if (text.contains(QRegularExpression(QStringLiteral("^[0-9&]+x[0-9&]+$")))) continue;
        EXPECT_TRUE(underlineKeepsWordJoined(text)) << text.toStdString();
        if (GetParam().language.mnemonics == Mnemonics::bracketedAfter)
            EXPECT_TRUE(bracketed.match(text).hasMatch()) << text.toStdString();
        else
            EXPECT_FALSE(text.contains(QLatin1String("(&"))) << text.toStdString();
    }
}

TEST_P(LanguageFit, MenuBarAndMenuItemsFit) {
    openWindow();
    QMenuBar* bar = window->MenuBar();
    // The four titles fit the window's width: none is pushed into an overflow button.
    const QList<QAction*> titles = bar->actions();
    ASSERT_EQ(titles.size(), 4);
    EXPECT_LE(bar->actionGeometry(titles.constLast()).right(), bar->width() - 1);
    for (QAction* title : titles) {
        const QRect cell = bar->actionGeometry(title);
        const QSizeF need = lineSize(bar->font(), QString::fromStdString(visibleText(title)));
        EXPECT_LE(need.width(), cell.width()) << describe(title->text(), need, cell.size());
        EXPECT_LE(need.height(), cell.height()) << describe(title->text(), need, cell.size());
    }
    // Every item's text and shortcut fit the row its menu gives it.
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        menu->ensurePolished();
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            const QRect cell = menu->actionGeometry(item);
            QString shown = QString::fromStdString(visibleText(item));
            if (!item->shortcut().isEmpty())
                shown +=
                    QStringLiteral("    ") + item->shortcut().toString(QKeySequence::NativeText);
            const QSizeF need = lineSize(menu->font(), shown);
            EXPECT_LE(need.width(), cell.width()) << describe(shown, need, cell.size());
            EXPECT_LE(need.height(), cell.height()) << describe(shown, need, cell.size());
        }
        // A menu opens within the screen.
        EXPECT_LE(menu->sizeHint().width(), 1280) << menu->title().toStdString();
    }
}

// The time text and "Cheat mode" after a hint, for each time shown: 1:02:05 and a hundred
// hours, the widest time the clock shows in practice.
void LanguageFit::forEachStatus(const std::function<void(QLabel* time, QLabel* mode)>& check) {
    openWindow();
    command(MSG_HINT);
    for (std::int32_t seconds : {3725, 360000}) {
        platform::Message time(MSG_TIME);
        time.AddInt32(kTimeField, seconds);
        window->PostMessage(time);
        settle();
        QLabel* timeLabel = nullptr;
        QLabel* modeLabel = nullptr;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().toStdString() == window->TimeText()) timeLabel = label;
            if (label->text().toStdString() == window->ModeText()) modeLabel = label;
        }
        ASSERT_NE(timeLabel, nullptr);
        ASSERT_NE(modeLabel, nullptr);
        ASSERT_FALSE(modeLabel->text().isEmpty());
        check(timeLabel, modeLabel);
    }
}

TEST_P(LanguageFit, StatusTextsFit) {
    forEachStatus([](QLabel* time, QLabel* mode) {
        expectFits(time);
        expectFits(mode);
    });
}

// Where a label draws its text, in window coordinates.
QRect drawnText(const QLabel* label) {
    const QSizeF need = lineSize(label->font(), label->text());
    const QRect text = QStyle::alignedRect(
        label->layoutDirection(), label->alignment(),
        QSize(int(std::ceil(need.width())), int(std::ceil(need.height()))), label->contentsRect());
    return text.translated(label->mapTo(label->window(), QPoint(0, 0)));
}

using LeftToRightStatus = LanguageFit;

TEST_P(LeftToRightStatus, TimeOnTheLeftStaysClearOfCheatModeOnTheRight) {
    forEachStatus([](QLabel* time, QLabel* mode) {
        EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
        const QRect timeText = drawnText(time);
        const QRect modeText = drawnText(mode);
        EXPECT_LT(timeText.right(), modeText.left())
            << time->text().toStdString() << " | " << mode->text().toStdString();
    });
}

TEST_P(LanguageFit, HallOfFameTitlesCellsAndButtonsFit) {
    // A full table, the widest values first: every column has something in every row.
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Anzahl", FameWnd::kEntries);
        for (int i = 0; i < FameWnd::kEntries; ++i) {
            const std::string n = std::to_string(i);
            prefs.SetInt32(("P" + n).c_str(), 99999 - i);
            prefs.SetInt32(("I" + n).c_str(), 360000 - i);
            prefs.SetInt32(("D" + n).c_str(), 1893456000); // 2030-01-01
            prefs.SetString(("Z" + n).c_str(), "30x16");
            prefs.SetString(("N" + n).c_str(), "Player");
        }
    }
    openWindow();
    for (bool forAResult : {false, true}) {
        // From the menu (OK and Reset), and for a result that enters the table (OK and the
        // name field).
        FameWnd fame(window, forAResult ? 100000 : -1, 60, 30, 16);
        const QList<QLabel*> labels = fame.findChildren<QLabel*>();
        EXPECT_GE(labels.size(), 6 * 11 - 1);
        for (QLabel* label : labels)
            expectFits(label);
        const QList<QPushButton*> buttons = fame.findChildren<QPushButton*>();
        EXPECT_EQ(buttons.size(), forAResult ? 1 : 2);
        for (QPushButton* button : buttons)
            expectFits(button);
    }
}

// Closes each alert with its button once it has been measured.
void LanguageFit::checkAlerts() {
    int seen = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        ++seen;
        auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        EXPECT_NE(text, nullptr);
        if (text) {
            // Every line shows whole: a long text wraps within the box, never cut.
            EXPECT_LE(text->heightForWidth(text->width()), text->height())
                << text->text().toStdString();
            EXPECT_LE(box->width(), 1280) << text->text().toStdString();
            EXPECT_LE(box->height(), 1024) << text->text().toStdString();
        }
        for (QAbstractButton* button : box->buttons())
            if (auto* push = qobject_cast<QPushButton*>(button)) expectFits(push);
        box->buttons().constFirst()->click();
    });
    timer.start();

    command(MSG_SOLVABLE);
    command(MSG_RULES);
    window->BoardView()->SetField(0, 0, 0);
    platform::Message end(MSG_END_OF_GAME);
    end.AddInt32(kTimeField, 75);
    window->PostMessage(end);
    settle();
    // The sentences of a hall of fame that could not be saved, with a long path.
    using settings::SaveError;
    int failures = 0;
    for (SaveError error : {SaveError::NoFolder, SaveError::NoPermission, SaveError::ReadOnlyDisk,
                            SaveError::DiskFull, SaveError::NotAFile, SaveError::Unreadable,
                            SaveError::TooLarge, SaveError::DiskError}) {
        settings::SaveResult result;
        result.error = error;
        for (const std::string path : {"", "/home/a-rather-long-user-name/.config/Kelvaro_prefs"}) {
            (new platform::Alert(FameWnd::tr("Information").toStdString(),
                                 FameWnd::SaveFailureText(result, path).toStdString()))
                ->Go();
            ++failures;
        }
    }
    EXPECT_EQ(seen, 3 + failures);
}

TEST_P(LanguageFit, AlertsShowEveryLine) {
    openWindow();
    checkAlerts();
}

TEST_P(LanguageFit, AboutBoxFitsEachLineOfItsText) {
    TAboutWindow box(TAboutWindow::Text().toUtf8().constData());
    auto* view = box.findChild<TAboutView*>();
    ASSERT_NE(view, nullptr);
    QTextDocument* text = view->document();
    // The plain font is made smaller as far as needed, never below 6 points.
    EXPECT_GE(text->defaultFont().pointSizeF(), 6.0);
    text->setTextWidth(view->width());
    EXPECT_LE(text->documentLayout()->documentSize().height(), view->height());
    int lines = 0;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
        ++lines;
    }
    EXPECT_EQ(lines, TAboutWindow::Text().count(QLatin1Char('\n')) + 1);
    for (QPushButton* button : box.findChildren<QPushButton*>())
        expectFits(button);
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    return std::string(info.param.language.code) + "_" + std::to_string(info.param.points) + "pt";
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit, ::testing::ValuesIn(rows()), rowName);

std::vector<Row> leftToRightRows() {
    std::vector<Row> some;
    for (const Row& row : rows())
        if (!row.language.rightToLeft) some.push_back(row);
    return some;
}

INSTANTIATE_TEST_SUITE_P(LeftToRightLanguages, LeftToRightStatus,
                         ::testing::ValuesIn(leftToRightRows()), rowName);

// The table holds a row for every catalogue the build makes, and no other.
TEST(LanguageTable, HasOneRowPerCatalogue) {
    std::vector<std::string> codes;
    for (const Language& language : kLanguages)
        codes.emplace_back(language.code);
    std::vector<std::string> built;
    std::istringstream list(KELVARO_LANGUAGES);
    for (std::string code; std::getline(list, code, ';');)
        built.push_back(code);
    EXPECT_EQ(codes, built);
}

} // namespace
