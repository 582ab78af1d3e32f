/*
 * Turns filter texts into the entries of a file dialog and runs the dialog through an answer
 * function that can be replaced. ExecuteFileDialog hands its arguments to whatever CurrentAnswer
 * holds, at first ShowDialog. The caller's Choice is written only after the user accepted a file.
 */
#include "u_FileDialogs.h"

#include "FileNames.h"
#include "Installable.h"

#include <QApplication>
#include <QFileDialog>

namespace {
bool ShowDialog(QFileDialog& Dialog, TFileChoice& Choice) {
    const int Result = Dialog.exec();
    // Enter that ends the dialog while the name field's completion list is open leaves
    // the list open, holding the keyboard for the hidden dialog.
    while (QWidget* Left = QApplication::activePopupWidget())
        Left->close();
    if (Result != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return false;
    Choice.FileName = ToFileName(Dialog.selectedFiles().first());
    const qsizetype Index = Dialog.nameFilters().indexOf(Dialog.selectedNameFilter());
    // The place counts from 1, so the third filter, found at Index 2, gives 3. A filter that is
    // not found gives -1 and counts as the first.
    Choice.FilterIndex = Index < 0 ? 1 : static_cast<int>(Index) + 1;
    return true;
}

TInstallable<TFileDialogAnswer> CurrentAnswer{ShowDialog};
} // namespace

std::vector<TFilterEntry> FilterEntries(const std::string& Filter) {
    std::vector<TFilterEntry> Entries;
    const QStringList Parts = QString::fromStdString(Filter).split('|');
    // Names and masks are taken in pairs, so a last name without masks is dropped: "A|*.a|B" gives
    // one entry.
    for (qsizetype I = 0; I + 1 < Parts.size(); I += 2) {
        QStringList Masks = Parts[I + 1].split(';', Qt::SkipEmptyParts);
        for (QString& Mask : Masks)
            if (Mask == "*.*") Mask = "*";
        Entries.push_back({Parts[I], Masks});
    }
    return Entries;
}

QStringList NameFilters(const std::vector<TFilterEntry>& Entries) {
    QStringList Result;
    for (const TFilterEntry& Entry : Entries)
        Result << Entry.Name + " (" + Entry.Masks.join(' ') + ")";
    return Result;
}

bool ExecuteFileDialog(QFileDialog& Dialog, TFileChoice& Choice) {
    return CurrentAnswer.Get()(Dialog, Choice);
}

void SetFileDialogAnswer(TFileDialogAnswer Answer) {
    CurrentAnswer.Install(std::move(Answer));
}
