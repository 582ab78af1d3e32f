#include "XdgFileTypes.h"

#include "DataFolder.h"
#include "FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QXmlStreamWriter>

#include <functional>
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

QString TXdgFileTypes::ExecLine(const QString& Program) {
    if (Program.isEmpty()) Fail("No program to open the files");
    for (const QChar C : Program)
        if (C.unicode() < 0x20) Fail("A program's path with control characters: " + Program);
    return ExecArgument(Program) + " %f";
}

void TXdgFileTypes::BindExtension(const std::string& Ext, const std::string& TypeName,
                                  const std::string& Program) {
    const QString Lower = QString::fromStdString(Ext).mid(1).toLower();
    if (Lower.isEmpty() || Slug(Lower) != Lower) Fail("Not a file extension: " + QString::fromStdString(Ext));
    const QString Type = QString::fromStdString(TypeName);
    const QString OwnType = MimeTypeOf(Type);
    // Asked before the package is written: the types the desktop gives the extension without it.
    QStringList OtherTypes;
    for (const QMimeType& Known : QMimeDatabase().mimeTypesForFileName("file." + Lower))
        if (Known.name() != OwnType) OtherTypes << Known.name();
    WritePackage(Lower, Type);
    MakeDefaultApplication(OwnType, OtherTypes, EntryOf(Type, FromFileName(Program)));
}

void TXdgFileTypes::WritePackage(const QString& Ext, const QString& TypeName) {
    QByteArray Content;
    QXmlStreamWriter Xml(&Content);
    Xml.setAutoFormatting(true);
    Xml.writeStartDocument();
    Xml.writeDefaultNamespace("http://www.freedesktop.org/standards/shared-mime-info");
    Xml.writeStartElement("mime-info");
    Xml.writeStartElement("mime-type");
    Xml.writeAttribute("type", MimeTypeOf(TypeName));
    // As the installed package says: a pattern is text, so that a text editor still
    // opens it once the program is gone.
    Xml.writeTextElement("comment", AppName + " pattern");
    Xml.writeEmptyElement("sub-class-of");
    Xml.writeAttribute("type", "text/plain");
    Xml.writeEmptyElement("glob");
    Xml.writeAttribute("pattern", "*." + Ext);
    Xml.writeEndDocument();
    // One package per extension: binding it again replaces the earlier binding.
    WriteFile(DataHome + "/mime/packages/" + Slug(AppName) + "-" + Ext + ".xml", Content);
}

QString TXdgFileTypes::EntryOf(const QString& TypeName, const QString& Program) {
    const QString Exec = ExecLine(Program);
    // The installed entry carries the program's name, icon and menu place; the
    // installed MIME package gives the type the installed icon.
    const QString Installed = InstalledEntryOf(Program);
    if (!Installed.isEmpty()) return Installed;
    const QStringList Lines = {"[Desktop Entry]", "Type=Application", "Name=" + AppName, "Exec=" + Exec,
                               "MimeType=" + MimeTypeOf(TypeName) + ";",
                               // It opens files; the program is not listed among the applications.
                               "NoDisplay=true", "Terminal=false", ""};
    const QString Id = Slug(TypeName) + ".desktop";
    WriteFile(DataHome + "/applications/" + Id, Lines.join('\n').toUtf8());
    return Id;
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

namespace {
// The value of Key in Group of a key file's lines, set through Change from the old
// value (empty when missing); every other line stays as it was.
void ChangeLine(QStringList& Lines, const QString& Group, const QString& Key,
                const std::function<QString(const QString&)>& Change) {
    qsizetype Header = Lines.indexOf("[" + Group + "]");
    if (Header < 0) {
        if (!Lines.isEmpty() && !Lines.back().isEmpty()) Lines << "";
        Lines << "[" + Group + "]";
        Header = Lines.size() - 1;
    }
    qsizetype End = Header + 1;
    while (End < Lines.size() && !Lines[End].startsWith('['))
        ++End;
    // A blank line that parts the group from the next one stays after it.
    qsizetype Last = End;
    while (Last > Header + 1 && Lines[Last - 1].trimmed().isEmpty())
        --Last;
    for (qsizetype Line = Header + 1; Line < Last; ++Line)
        if (Lines[Line].startsWith(Key + "=")) {
            Lines[Line] = Key + "=" + Change(Lines[Line].mid(Key.size() + 1));
            return;
        }
    Lines.insert(Last, Key + "=" + Change({}));
}
} // namespace

// The program opens the own type and the desktop's other types of the extension; a
// type the entry does not name itself is added to the entry's types first.
void TXdgFileTypes::MakeDefaultApplication(const QString& OwnType, const QStringList& OtherTypes,
                                           const QString& EntryId) {
    const QString Path = ConfigHome + "/mimeapps.list";
    QFile Old(Path);
    QStringList Lines;
    if (Old.open(QIODevice::ReadOnly)) Lines = QString::fromUtf8(Old.readAll()).split('\n');
    if (!Lines.isEmpty() && Lines.back().isEmpty()) Lines.removeLast();
    const auto Entry = [&](const QString&) { return EntryId; };
    ChangeLine(Lines, "Default Applications", OwnType, Entry);
    for (const QString& Type : OtherTypes) {
        ChangeLine(Lines, "Added Associations", Type, [&](const QString& Value) {
            QStringList Ids = Value.split(';', Qt::SkipEmptyParts);
            Ids.removeAll(EntryId);
            Ids.prepend(EntryId);
            return Ids.join(';') + ';';
        });
        ChangeLine(Lines, "Default Applications", Type, Entry);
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
