/*
 * Qt's file-name codec converts the names, and paths are normalised as text.
 */
#include "FileNames.h"

#include <QFile>

#include <filesystem>
#include <system_error>

std::string ToFileName(const QString& Name) {
    return QFile::encodeName(Name).toStdString();
}

QString FromFileName(const std::string& Name) {
    return QFile::decodeName(QByteArray::fromStdString(Name));
}

// Symbolic links are not resolved: in /a/b, "../c" gives "/a/c". On an error Name comes back
// unchanged.
std::string AbsoluteFileName(const std::string& Name) {
    if (Name.empty()) return Name;
    std::error_code Failed;
    const std::filesystem::path Absolute = std::filesystem::absolute(Name, Failed);
    return Failed ? Name : Absolute.lexically_normal().string();
}
