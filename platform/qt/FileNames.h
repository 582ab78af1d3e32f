// File names are bytes to the engine and the system; Qt holds them as text in the
// system's file-name encoding. A name crosses between the two only here.
#pragma once

#include <QString>

#include <string>

std::string ToFileName(const QString& Name);   // QFile::encodeName
QString FromFileName(const std::string& Name); // QFile::decodeName

// A name made absolute against the current folder, its bytes kept; an empty name stays empty.
std::string AbsoluteFileName(const std::string& Name);
