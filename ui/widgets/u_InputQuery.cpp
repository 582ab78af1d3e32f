/*
 * Asks the user for a line of text through CurrentQuery, which starts out as AskWithDialog and can
 * be replaced with SetInputQuery.
 */
#include "u_InputQuery.h"

#include "Installable.h"

#include <QApplication>
#include <QInputDialog>

namespace {
bool AskWithDialog(const std::string& Caption, const std::string& Prompt, std::string& Value) {
    bool Accepted = false;
    const QString Text = QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(Caption),
                                               QString::fromStdString(Prompt), QLineEdit::Normal,
                                               QString::fromStdString(Value), &Accepted);
    // A cancelled dialog returns an empty text, so Value is written only on acceptance and
    // otherwise keeps what the caller passed.
    if (Accepted) Value = Text.toStdString();
    return Accepted;
}

TInstallable<TInputQuery> CurrentQuery{AskWithDialog};
} // namespace

bool InputQuery(const std::string& Caption, const std::string& Prompt, std::string& Value) {
    return CurrentQuery.Get()(Caption, Prompt, Value);
}

void SetInputQuery(TInputQuery Query) {
    CurrentQuery.Install(std::move(Query));
}
