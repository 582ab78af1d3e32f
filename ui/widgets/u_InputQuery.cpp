#include "u_InputQuery.h"

#include <QApplication>
#include <QInputDialog>

namespace {
TInputQuery CurrentQuery;
}

bool InputQuery(const std::string& Caption, const std::string& Prompt, std::string& Value) {
    if (CurrentQuery) return CurrentQuery(Caption, Prompt, Value);
    bool Accepted = false;
    const QString Text = QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(Caption),
                                               QString::fromStdString(Prompt), QLineEdit::Normal,
                                               QString::fromStdString(Value), &Accepted);
    if (Accepted) Value = Text.toStdString();
    return Accepted;
}

void SetInputQuery(TInputQuery Query) {
    CurrentQuery = std::move(Query);
}
