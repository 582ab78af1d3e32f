// The program keeps texts as byte strings, as its files hold them. Older files, and
// files written on Windows, hold single-byte texts: bytes that are not valid UTF-8 are
// read as Windows-1252 (Latin 1 with the quotes, dashes, euro sign and the like at 0x80
// to 0x9F), and a text is written back the way it was read, so that showing and storing
// it again changes nothing.
#pragma once

#include <QString>

#include <string>

// The characters of Bytes: UTF-8 where Bytes are valid UTF-8, else Windows-1252, whose
// five unassigned bytes stand for the control characters of their codes.
QString TextOfBytes(const std::string& Bytes);

// Text as bytes the way ReadFrom was read: Windows-1252 when ReadFrom is not valid UTF-8
// and Windows-1252 holds every character of Text, else UTF-8. A text that was not
// changed gets back the very bytes it was read from.
std::string BytesOfText(const QString& Text, const std::string& ReadFrom);
