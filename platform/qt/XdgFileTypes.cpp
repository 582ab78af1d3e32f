#include "XdgFileTypes.h"

#include "DataFolder.h"
#include "FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QXmlStreamWriter>

#include <stdexcept>

namespace {
[[noreturn]] void Fail(const QString& What) {
    throw std::runtime_error(What.toStdString());
}

// Lower case, with every character but letters and digits turned into a dash.
QString Slug(const QString& Name) {
    QString Result = Name.toLower();
    for (QChar& C : Result)
        if (!(C >= 'a' && C <= 'z') && !(C >= '0' && C <= '9')) C = '-';
    return Result;
}

// The words of a command line; a word in double quotes may hold blanks.
QStringList Words(const QString& Command) {
    QStringList Result;
    QString Word;
    bool Quoted = false, InWord = false;
    for (const QChar C : Command) {
        if (C.unicode() < 0x20) Fail("A command line with control characters: " + Command);
        if (C == '"') {
            Quoted = !Quoted;
            InWord = true;
        } else if (C == ' ' && !Quoted) {
            if (InWord) Result << Word;
            Word.clear();
            InWord = false;
        } else {
            Word += C;
            InWord = true;
        }
    }
    if (Quoted) Fail("A command line with an open quote: " + Command);
    if (InWord) Result << Word;
    return Result;
}

// One argument of an Exec value: quoted, so that the desktop passes it whole and no
// shell ever reads it.
QString ExecArgument(const QString& Word) {
    QString Quoted;
    for (const QChar C : Word) {
        if (C == '"' || C == '`' || C == '$' || C == '\\') Quoted += '\\';
        Quoted += C;
    }
    Quoted.replace('%', "%%");
    // The value's own escaping comes on top of the quoting.
    Quoted.replace('\\', "\\\\");
    return '"' + Quoted + '"';
}

void RunTool(const char* Tool, const QString& Folder) {
    const QString Program = QStandardPaths::findExecutable(Tool);
    if (Program.isEmpty()) return;
    QProcess Process;
    Process.start(Program, {Folder});
    if (!Process.waitForFinished(10000)) {
        Process.kill();
        Process.waitForFinished();
    }
}
} // namespace

TXdgFileTypes::TXdgFileTypes(const QString& DataHome, const QString& AppName, const QString& ConfigHome)
    : DataHome(DataHome), AppName(AppName), ConfigHome(ConfigHome) {}

QString TXdgFileTypes::MimeTypeOf(const QString& TypeName) {
    return "application/x-" + Slug(TypeName);
}

QString TXdgFileTypes::ExecLine(const QString& Command) {
    QStringList Result;
    for (const QString& Word : Words(Command))
        Result << (Word == "%1" ? QString("%f") : ExecArgument(Word));
    if (Result.isEmpty()) Fail("An empty command line");
    return Result.join(' ');
}

void TXdgFileTypes::WriteDefaultValue(const std::string& Key, const std::string& Value) {
    const QStringList Parts = QString::fromStdString(Key).split('\\', Qt::SkipEmptyParts);
    const QString Text = QString::fromStdString(Value);
    if (Parts.size() == 1 && Parts[0].startsWith('.'))
        WritePackage(Parts[0].mid(1), Text);
    else if (Parts.size() == 4 &&
             Parts.mid(1).join('\\').compare("Shell\\Open\\Command", Qt::CaseInsensitive) == 0)
        WriteDesktopEntry(Parts[0], Text);
}

void TXdgFileTypes::WritePackage(const QString& Ext, const QString& TypeName) {
    const QString Lower = Ext.toLower();
    if (Lower.isEmpty() || Slug(Lower) != Lower) Fail("Not a file extension: ." + Ext);
    QByteArray Content;
    QXmlStreamWriter Xml(&Content);
    Xml.setAutoFormatting(true);
    Xml.writeStartDocument();
    Xml.writeDefaultNamespace("http://www.freedesktop.org/standards/shared-mime-info");
    Xml.writeStartElement("mime-info");
    Xml.writeStartElement("mime-type");
    Xml.writeAttribute("type", MimeTypeOf(TypeName));
    Xml.writeTextElement("comment", QString(TypeName).replace('.', ' '));
    Xml.writeEmptyElement("glob");
    Xml.writeAttribute("pattern", "*." + Lower);
    Xml.writeEndDocument();
    // One package per extension: binding it again replaces the earlier binding.
    WriteFile(DataHome + "/mime/packages/" + Slug(AppName) + "-" + Lower + ".xml", Content);
}

void TXdgFileTypes::WriteDesktopEntry(const QString& TypeName, const QString& Command) {
    const QString Exec = ExecLine(Command);
    // The installed entry carries the program's name, icon and menu place; the
    // installed MIME package gives the type the installed icon.
    const QString Installed = InstalledEntryOf(Words(Command).front());
    if (!Installed.isEmpty()) {
        SetDefaultApplication(MimeTypeOf(TypeName), Installed);
        return;
    }
    const QStringList Lines = {"[Desktop Entry]", "Type=Application", "Name=" + AppName, "Exec=" + Exec,
                               "MimeType=" + MimeTypeOf(TypeName) + ";",
                               // It opens files; the program is not listed among the applications.
                               "NoDisplay=true", "Terminal=false", ""};
    WriteFile(DataHome + "/applications/" + Slug(TypeName) + ".desktop", Lines.join('\n').toUtf8());
}

QString TXdgFileTypes::InstalledEntryOf(const QString& Program) const {
    const std::string ProgramDir = ToFileName(QFileInfo(Program).absolutePath()) + "/";
    const std::string Data = DataFolder(ProgramDir);
    if (Data == ProgramDir) return {};
    // The data folder is <data dir>/tessra; the entry is in <data dir>/applications.
    const QDir Applications(FromFileName(Data) + "../applications");
    const QString Id = Slug(AppName) + ".desktop";
    if (!Applications.exists(Id)) return {};
    for (const QString& Dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        if (QFileInfo(Dir).canonicalFilePath() == Applications.canonicalPath()) return Id;
    return {};
}

// Sets one line of the list's default applications and keeps every other line as it was.
void TXdgFileTypes::SetDefaultApplication(const QString& MimeType, const QString& EntryId) {
    const QString Path = ConfigHome + "/mimeapps.list";
    QFile Old(Path);
    QStringList Lines;
    if (Old.open(QIODevice::ReadOnly)) Lines = QString::fromUtf8(Old.readAll()).split('\n');
    if (!Lines.isEmpty() && Lines.back().isEmpty()) Lines.removeLast();
    const QString Line = MimeType + "=" + EntryId;
    qsizetype Group = Lines.indexOf("[Default Applications]");
    if (Group < 0) {
        Lines << "[Default Applications]" << Line;
    } else {
        qsizetype End = Group + 1;
        while (End < Lines.size() && !Lines[End].startsWith('['))
            ++End;
        qsizetype Found = Group + 1;
        while (Found < End && !Lines[Found].startsWith(MimeType + "="))
            ++Found;
        if (Found < End)
            Lines[Found] = Line;
        else
            Lines.insert(End, Line);
    }
    WriteFile(Path, (Lines.join('\n') + '\n').toUtf8());
}

void TXdgFileTypes::WriteFile(const QString& Path, const QByteArray& Content) {
    QFile Old(Path);
    if (Old.open(QIODevice::ReadOnly) && Old.readAll() == Content) return;
    if (!QDir().mkpath(QFileInfo(Path).path())) Fail(Path + ": the folder cannot be made");
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Content) != Content.size() || !File.commit())
        Fail(Path + ": " + File.errorString());
    Changed = true;
}

void TXdgFileTypes::NotifyAssociationsChanged() {
    if (!Changed) return;
    Changed = false;
    RunTool("update-mime-database", DataHome + "/mime");
    RunTool("update-desktop-database", DataHome + "/applications");
}
