// The open and save dialogs and their filters. The program shows the dialogs; tests
// install their own answer.
#pragma once

#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QFileDialog;

// One entry of a filter text "Name|*.a;*.b|Name|*.c": its name and its masks.
struct TFilterEntry {
    QString Name;
    QStringList Masks;
};
// "*.*" stands for every file, also one without an extension.
std::vector<TFilterEntry> FilterEntries(const std::string& Filter);
// The entries as a file dialog names them: "Name (*.a *.b)".
QStringList NameFilters(const std::vector<TFilterEntry>& Entries);

// What the user chose: the file and the place of the chosen filter entry, from 1.
struct TFileChoice {
    std::string FileName;
    int FilterIndex = 1;
};

// Shows the dialog; true when the user chose a file, which Choice then holds.
bool ExecuteFileDialog(QFileDialog& Dialog, TFileChoice& Choice);

using TFileDialogAnswer = std::function<bool(QFileDialog& Dialog, TFileChoice& Choice)>;
void SetFileDialogAnswer(TFileDialogAnswer Answer); // empty shows the dialog again
