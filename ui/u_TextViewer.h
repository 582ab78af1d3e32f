// The program that shows a pattern file as text when the user has named no editor:
// the desktop's default application for plain text, found through the desktop's
// lists of default applications and started from its desktop entry.
#pragma once

#include <QString>
#include <QStringList>

// The program and its arguments from a desktop entry's Exec line, with File put in
// place of the file codes (appended when the line has none); empty for an empty line.
QStringList DesktopEntryCommand(const QString& Exec, const QString& File);

// The command that opens File in the default application for text/plain; empty when
// the desktop names none that runs without a terminal.
QStringList TextViewerCommand(const QString& File);

// Starts the text viewer on File in the folder Dir, or says that there is none.
void OpenInTextViewer(const QString& File, const QString& Dir);
