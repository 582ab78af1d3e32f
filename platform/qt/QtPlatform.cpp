#include "QtPlatform.h"

#include "ByteText.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>

bool TQtKeyboardState::IsDown(TModifierKey Key) const {
    const Qt::KeyboardModifiers Held = QGuiApplication::keyboardModifiers();
    switch (Key) {
    case TModifierKey::Ctrl:
        return Held.testFlag(Qt::ControlModifier);
    case TModifierKey::Shift:
        return Held.testFlag(Qt::ShiftModifier);
    case TModifierKey::Alt:
        return Held.testFlag(Qt::AltModifier);
    }
    return false;
}

// Pattern texts are byte strings; the clipboard's text is taken as UTF-8, and given
// with the characters of its bytes, so that a single-byte description reaches it intact.
std::string TQtClipboard::GetText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void TQtClipboard::SetText(const std::string& Text) {
    QGuiApplication::clipboard()->setText(TextOfBytes(Text));
}

void TQtBusyCursors::ShowBusy() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void TQtBusyCursors::RestoreCursor() {
    QApplication::restoreOverrideCursor();
}

TQtPlatform::TQtPlatform() {
    SetKeyboardState(&Keys);
    SetClipboard(&Text);
    SetBusyCursors(&Busy);
}

TQtPlatform::~TQtPlatform() {
    SetBusyCursors(nullptr);
    SetClipboard(nullptr);
    SetKeyboardState(nullptr);
}
