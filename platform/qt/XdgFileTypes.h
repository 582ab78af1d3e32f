// File types bound to the program for the current user, the desktop's way: a
// shared-mime-info package per extension under <data home>/mime/packages and a
// desktop entry per type under <data home>/applications, then the desktop's
// caches rebuilt by update-mime-database and update-desktop-database where they
// are installed. A program that runs installed, its desktop entry read by the
// desktop, is made the type's default application in <config home>/mimeapps.list
// instead of getting an entry of its own.
#pragma once

#include "FileTypeRegistry.h"

#include <QStandardPaths>
#include <QString>

#include <string>

class TXdgFileTypes : public TFileTypeRegistry {
  public:
    // DataHome is the user's data folder ($XDG_DATA_HOME), ConfigHome the user's
    // configuration folder ($XDG_CONFIG_HOME); AppName names the program in the
    // desktop entries and, in lower case, its package files and installed entry.
    TXdgFileTypes(
        const QString& DataHome, const QString& AppName,
        const QString& ConfigHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));

    // "\.ext" binds the extension to a type, "\Type\Shell\Open\Command" gives the
    // type's program; other keys have no counterpart on the desktop and are ignored.
    void WriteDefaultValue(const std::string& Key, const std::string& Value) override;
    // Rebuilds the caches, once for all writes since the last time, when a file changed.
    void NotifyAssociationsChanged() override;

    // The MIME type that stands for a type name: "Tessra.Document" is application/x-tessra-document.
    static QString MimeTypeOf(const QString& TypeName);
    // A command line of quoted words with "%1" for the file, as a desktop entry's Exec value.
    static QString ExecLine(const QString& Command);

  private:
    QString DataHome;
    QString AppName;
    QString ConfigHome;
    bool Changed = false;

    // The id of Program's installed desktop entry when the desktop reads it; empty
    // for a program without one, as in its build tree.
    QString InstalledEntryOf(const QString& Program) const;
    void SetDefaultApplication(const QString& MimeType, const QString& EntryId);

    void WritePackage(const QString& Ext, const QString& TypeName);
    void WriteDesktopEntry(const QString& TypeName, const QString& Command);
    void WriteFile(const QString& Path, const QByteArray& Content);
};
