// Modal alerts that block the calling looper while they are open.
#include "platform/alert.h"

#include "platform/looper.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
// The macro only marks the literal for Qt's translation tools and leaves it in English; its
// "Alert" context has to match the one passed to translate() in buttonLabel.
constexpr const char* kOk = QT_TRANSLATE_NOOP("Alert", "OK");
constexpr const char* kYes = QT_TRANSLATE_NOOP("Alert", "Yes");
constexpr const char* kNo = QT_TRANSLATE_NOOP("Alert", "No");

// A button's label: the usual ones translated like every other text the player reads.
QString buttonLabel(const std::string& label) {
    // Labels are compared with the English text, so "Yes" is looked up while a caller's own
    // wording, say "Restart", is shown unchanged.
    for (const char* usual : {kOk, kYes, kNo})
        if (label == usual) return QCoreApplication::translate("Alert", usual);
    return QString::fromStdString(label);
}
} // namespace

Alert::Alert(std::string title, std::string text, std::string button)
    : title_(std::move(title)), text_(std::move(text)), button_(std::move(button)) {}

int Alert::Go() {
    // The result is kept in a local because no member may be touched once the object has deleted
    // itself.
    int result = GoAndKeep();
    delete this;
    return result;
}

int Alert::GoAndKeep() {
    Looper* looper = Looper::Current();
    // Null when there is no current looper or it is not a window; the box then opens without a
    // parent.
    QWidget* parent = dynamic_cast<Window*>(looper);
    QMessageBox box(QMessageBox::Information, QString::fromStdString(title_),
                    QString::fromStdString(text_), QMessageBox::NoButton, parent);
    // Otherwise Qt would guess the format, and text that looks like HTML would be rendered as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = box.addButton(buttonLabel(button_), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // exec() runs a nested event loop, so the looper must be blocked before it and unblocked after
    // it.
    if (looper) looper->Block();
    box.exec();
    if (looper) looper->Unblock();
    return 0;
}

bool Ask(const std::string& title, const std::string& text, const std::string& yes,
         const std::string& no) {
    Looper* looper = Looper::Current();
    QWidget* parent = dynamic_cast<Window*>(looper);
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* yesButton = box.addButton(buttonLabel(yes), QMessageBox::YesRole);
    QPushButton* noButton = box.addButton(buttonLabel(no), QMessageBox::NoRole);
    box.setDefaultButton(noButton);
    box.setEscapeButton(noButton);
    if (looper) looper->Block();
    box.exec();
    if (looper) looper->Unblock();
    // Compares the button itself, not its label, so custom wording works; Escape counts as
    // noButton and gives false.
    return box.clickedButton() == yesButton;
}

} // namespace platform
