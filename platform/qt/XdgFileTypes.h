// File types bound to the program for the current user, the desktop's way: a
// shared-mime-info package per extension under <data home>/mime/packages, the
// program made the default application of the type in <config home>/mimeapps.list,
// then the desktop's caches rebuilt by update-mime-database and
// update-desktop-database where they are installed. A program that runs installed,
// its desktop entry read by the desktop, is the default through that entry; any
// other copy, as in its build tree, through a hidden entry of its own per type under
// <data home>/applications. The copy that binds last is the default.
#pragma once

#include "FileTypeRegistry.h"

#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <string>

class TXdgFileTypes : public TFileTypeRegistry {
  public:
    // DataHome is the user's data folder ($XDG_DATA_HOME), ConfigHome the user's
    // configuration folder ($XDG_CONFIG_HOME); AppName names the program in the
    // desktop entries and, in lower case, its package files and installed entry.
    TXdgFileTypes(
        const QString& DataHome, const QString& AppName,
        const QString& ConfigHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));

    // The desktop's other types of the extension (image/rle for ".rle") are opened by
    // the program as well, so that every tool of the desktop opens the files with it.
    void BindExtension(const std::string& Ext, const std::string& TypeName,
                       const std::string& Program) override;
    // Rebuilds the caches, once for all writes since the last time, when a file changed.
    void NotifyAssociationsChanged() override;

    // The MIME type that stands for a type name: "Tessra.Document" is application/x-tessra-document.
    static QString MimeTypeOf(const QString& TypeName);
    // A desktop entry's Exec value that opens one file with Program.
    static QString ExecLine(const QString& Program);

  private:
    QString DataHome;
    QString AppName;
    QString ConfigHome;
    bool Changed = false;

    // The id of Program's installed desktop entry when the desktop reads it; empty
    // for a program without one, as in its build tree.
    QString InstalledEntryOf(const QString& Program) const;
    // The desktop entry that opens the type with Program: the installed one, else
    // the program's own, written here.
    QString EntryOf(const QString& TypeName, const QString& Program);
    void MakeDefaultApplication(const QString& OwnType, const QStringList& OtherTypes,
                                const QString& EntryId);

    void WritePackage(const QString& Ext, const QString& TypeName);
    void WriteFile(const QString& Path, const QByteArray& Content);
};
