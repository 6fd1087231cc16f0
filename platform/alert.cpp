// Modal alerts that block the calling looper while they are open.
#include "platform/alert.h"

#include "platform/looper.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
constexpr const char* kOk = QT_TRANSLATE_NOOP("Alert", "OK");
}

Alert::Alert(std::string title, std::string text, std::string button)
    : title_(std::move(title)), text_(std::move(text)), button_(std::move(button)) {}

int Alert::Go() {
    int result = GoAndKeep();
    delete this;
    return result;
}

int Alert::GoAndKeep() {
    Looper* looper = Looper::Current();
    QWidget* parent = dynamic_cast<Window*>(looper);
    QMessageBox box(QMessageBox::Information, QString::fromStdString(title_),
                    QString::fromStdString(text_), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The one button's usual label is translated like every other text the player reads.
    const QString label = button_ == kOk ? QCoreApplication::translate("Alert", kOk)
                                         : QString::fromStdString(button_);
    QPushButton* ok = box.addButton(label, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    if (looper) looper->Block();
    box.exec();
    if (looper) looper->Unblock();
    return 0;
}

} // namespace platform
