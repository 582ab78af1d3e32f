// The program keeps texts as byte strings, as its files hold them. Older files hold
// single-byte (Latin 1) texts: bytes that are not valid UTF-8 are read as Latin 1, and
// a text is written back the way it was read, so that showing and storing it again
// changes nothing.
#pragma once

#include <QString>

#include <string>

// The characters of Bytes: UTF-8 where Bytes are valid UTF-8, else Latin 1.
QString TextOfBytes(const std::string& Bytes);

// Text as bytes the way ReadFrom was read: Latin 1 when ReadFrom is not valid UTF-8
// and Latin 1 holds every character of Text, else UTF-8. A text that was not changed
// gets back the very bytes it was read from.
std::string BytesOfText(const QString& Text, const std::string& ReadFrom);
