#include "u_TextViewer.h"

#include "MessageBox.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace {
constexpr char TextType[] = "text/plain";

// The values of one group of a desktop file or a list of default applications.
QHash<QString, QString> ReadGroup(const QString& Path, const QString& Group) {
    QHash<QString, QString> Values;
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly | QIODevice::Text)) return Values;
    QTextStream In(&File);
    bool Inside = false;
    while (!In.atEnd()) {
        const QString Line = In.readLine().trimmed();
        if (Line.startsWith('[')) {
            Inside = Line == '[' + Group + ']';
        } else if (Inside && !Line.startsWith('#')) {
            const qsizetype Equals = Line.indexOf('=');
            if (Equals > 0) Values.insert(Line.left(Equals).trimmed(), Line.mid(Equals + 1).trimmed());
        }
    }
    return Values;
}

// The applications that the desktop names for plain text, the chosen defaults first.
QStringList Candidates() {
    QStringList Lists;
    for (const QString& Dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        Lists << Dir + "/mimeapps.list";
    const QStringList AppDirs = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& Dir : AppDirs)
        Lists << Dir + "/mimeapps.list";
    QStringList Ids;
    for (const char* Group : {"Default Applications", "Added Associations"})
        for (const QString& List : Lists)
            Ids << ReadGroup(List, Group).value(TextType).split(';', Qt::SkipEmptyParts);
    for (const QString& Dir : AppDirs)
        Ids << ReadGroup(Dir + "/mimeinfo.cache", "MIME Cache")
                   .value(TextType)
                   .split(';', Qt::SkipEmptyParts);
    return Ids;
}

// The words of an Exec line: blanks separate them, double quotes hold blanks, and a
// backslash within quotes takes the next character as it is.
QStringList ExecWords(const QString& Exec) {
    QStringList Words;
    QString Word;
    bool Quoted = false, InWord = false;
    for (qsizetype I = 0; I < Exec.size(); ++I) {
        const QChar C = Exec[I];
        if (Quoted && C == '\\' && I + 1 < Exec.size()) {
            Word += Exec[++I];
        } else if (C == '"') {
            Quoted = !Quoted;
            InWord = true;
        } else if (!Quoted && C.isSpace()) {
            if (InWord) Words << Word;
            Word.clear();
            InWord = false;
        } else {
            Word += C;
            InWord = true;
        }
    }
    if (InWord) Words << Word;
    return Words;
}
} // namespace

QStringList DesktopEntryCommand(const QString& Exec, const QString& File) {
    QStringList Command;
    bool FilePut = false;
    for (const QString& Word : ExecWords(Exec)) {
        QString Out;
        for (qsizetype I = 0; I < Word.size(); ++I) {
            if (Word[I] != '%' || I + 1 == Word.size()) {
                Out += Word[I];
                continue;
            }
            const QChar Code = Word[++I];
            if (Code == '%') {
                Out += '%';
            } else if (QString("fFuU").contains(Code)) {
                Out += File;
                FilePut = true;
            }
            // Every other code (icon, name, the entry's own path) stands for nothing here.
        }
        if (!Out.isEmpty() || !Word.startsWith('%')) Command << Out;
    }
    if (!Command.isEmpty() && !FilePut) Command << File;
    return Command;
}

namespace {
// The first of the desktop's applications for plain text that runs in a terminal,
// or without one, as InTerminal asks.
QStringList DefaultTextApplication(const QString& File, bool InTerminal) {
    for (const QString& Id : Candidates()) {
        const QString Path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, Id);
        if (Path.isEmpty()) continue;
        const QHash<QString, QString> Entry = ReadGroup(Path, "Desktop Entry");
        if (Entry.value("Type") != "Application" || Entry.value("Hidden") == "true" ||
            (Entry.value("Terminal") == "true") != InTerminal)
            continue;
        const QStringList Command = DesktopEntryCommand(Entry.value("Exec"), File);
        if (!Command.isEmpty()) return Command;
    }
    return {};
}

// The user's editor: $VISUAL, then $EDITOR, each a program with its own arguments.
QStringList UserEditor(const QString& File) {
    for (const char* Variable : {"VISUAL", "EDITOR"}) {
        const QStringList Words = QProcess::splitCommand(qEnvironmentVariable(Variable));
        if (!Words.isEmpty()) return Words + QStringList{File};
    }
    return {};
}

// The desktop's terminal emulator, with the option after which it runs a program with
// its arguments, each passed as it is.
QStringList TerminalEmulator() {
    for (const char* Name : {"x-terminal-emulator", "xterm"}) {
        const QString Program = QStandardPaths::findExecutable(Name);
        if (!Program.isEmpty()) return {Program, "-e"};
    }
    return {};
}

void Warn(const QString& Text) {
    ShowMessageBox(Text.toStdString(), "Tessra", TMsgIcon::Warning, TMsgButtons::Ok);
}
} // namespace

QStringList TextViewerCommand(const QString& File) {
    // A program for a terminal would show nothing when this window starts it.
    return DefaultTextApplication(File, false);
}

QStringList TerminalEditorCommand(const QString& File) {
    const QStringList Terminal = TerminalEmulator();
    if (Terminal.isEmpty()) return {};
    QStringList Editor = UserEditor(File);
    if (Editor.isEmpty()) Editor = DefaultTextApplication(File, true);
    return Editor.isEmpty() ? QStringList() : Terminal + Editor;
}

void OpenInTextViewer(const QString& File, const QString& Dir) {
    QStringList Command = TextViewerCommand(File);
    if (Command.isEmpty()) Command = TerminalEditorCommand(File);
    if (Command.isEmpty()) {
        Warn(TerminalEmulator().isEmpty()
                 ? "No text editor can be shown: the desktop names no application for text files, "
                   "and no terminal emulator (x-terminal-emulator) was found for a terminal editor."
                 : "No text editor was found. Choose a default application for text files, or set "
                   "the environment variable VISUAL or EDITOR to a text editor.");
        return;
    }
    const QString Program = Command.takeFirst();
    if (!QProcess::startDetached(Program, Command, Dir)) Warn(Program + " could not be started.");
}
