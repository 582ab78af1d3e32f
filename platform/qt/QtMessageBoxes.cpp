#include "QtMessageBoxes.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

namespace {
QMessageBox::Icon ToQt(TMsgIcon Icon) {
    switch (Icon) {
    case TMsgIcon::Error:
        return QMessageBox::Critical;
    case TMsgIcon::Warning:
        return QMessageBox::Warning;
    case TMsgIcon::Question:
        return QMessageBox::Question;
    case TMsgIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons ToQt(TMsgButtons Buttons) {
    switch (Buttons) {
    case TMsgButtons::Ok:
        break;
    case TMsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case TMsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case TMsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

TMsgResult FromQt(int Answer) {
    switch (Answer) {
    case QMessageBox::Yes:
        return TMsgResult::Yes;
    case QMessageBox::No:
        return TMsgResult::No;
    case QMessageBox::Cancel:
        return TMsgResult::Cancel;
    default:
        return TMsgResult::Ok;
    }
}
// The window a box belongs to: the active one, or else the program's main window, so that the
// window manager never sees a box without an owner.
QWidget* Owner() {
    if (QWidget* Active = QApplication::activeWindow()) return Active;
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->isVisible() && qobject_cast<QMainWindow*>(Window)) return Window;
    return nullptr;
}
} // namespace

TMsgResult TQtMessageBoxes::Show(const std::string& Text, const std::string& Caption, TMsgIcon Icon,
                                 TMsgButtons Buttons) {
    QMessageBox Box(ToQt(Icon), QString::fromStdString(Caption), QString::fromStdString(Text), ToQt(Buttons),
                    Owner());
    // As on the classic platform, the first button is the default one.
    Box.setDefaultButton(Buttons == TMsgButtons::Ok || Buttons == TMsgButtons::OkCancel ? QMessageBox::Ok
                                                                                        : QMessageBox::Yes);
    // Esc gives the answer that changes nothing: No, Cancel or Ok, as Qt picks the escape button.
    return FromQt(Box.exec());
}
