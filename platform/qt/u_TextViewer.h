// The programs that show a pattern file as text for "View/Edit in Notepad": the
// desktop's default application for plain text, found through the desktop's lists
// of default applications and started from its desktop entry, else a terminal
// editor run inside the desktop's terminal emulator.
#pragma once

#include <QString>
#include <QStringList>

// The program and its arguments from a desktop entry's Exec line, with File put in
// place of the file codes (appended when the line has none); empty for an empty line.
QStringList DesktopEntryCommand(const QString& Exec, const QString& File);

// The command that opens File in the default application for text/plain; empty when
// the desktop names none that runs without a terminal.
QStringList TextViewerCommand(const QString& File);

// The terminal emulator's command that runs File's editor in a new window: the
// editor is $VISUAL, else $EDITOR, else the desktop's application for text/plain
// that runs in a terminal. Empty when there is no terminal emulator or no editor.
QStringList TerminalEditorCommand(const QString& File);

// Starts the text viewer on File in the folder Dir, or says why there is none.
void OpenInTextViewer(const QString& File, const QString& Dir);
