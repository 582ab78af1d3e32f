#include "ByteText.h"

#include <QStringDecoder>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {
// The text of valid UTF-8 bytes, a byte order mark at the start included; false for
// any other bytes.
bool DecodeUtf8(const QByteArray& Bytes, QString& Text) {
    QStringDecoder Utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    Text = Utf8(Bytes);
    return !Utf8.hasError();
}

// The characters of the bytes 0x80 to 0x9F in Windows-1252; 0 for the five bytes it
// leaves unassigned, which stand for the control characters of their own codes.
constexpr char16_t Windows1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool InHighRange(char16_t Code) {
    return Code >= 0x80 && Code <= 0x9F;
}

QChar Windows1252Char(unsigned char Byte) {
    return InHighRange(Byte) && Windows1252High[Byte - 0x80] ? QChar(Windows1252High[Byte - 0x80])
                                                             : QChar(Byte);
}

// The Windows-1252 byte of C, if it has one.
std::optional<char> Windows1252Byte(QChar C) {
    const char16_t Code = C.unicode();
    if (InHighRange(Code)) {
        if (Windows1252High[Code - 0x80]) return std::nullopt;
        return char(Code);
    }
    if (Code <= 0xFF) return char(Code);
    const auto* Found = std::find(std::begin(Windows1252High), std::end(Windows1252High), Code);
    if (Found == std::end(Windows1252High)) return std::nullopt;
    return char(0x80 + (Found - std::begin(Windows1252High)));
}
} // namespace

QString TextOfBytes(const std::string& Bytes) {
    QString Text;
    if (DecodeUtf8(QByteArray::fromStdString(Bytes), Text)) return Text;
    Text.clear();
    Text.reserve(qsizetype(Bytes.size()));
    for (const char Byte : Bytes)
        Text += Windows1252Char(static_cast<unsigned char>(Byte));
    return Text;
}

std::string BytesOfText(const QString& Text, const std::string& ReadFrom) {
    QString Ignored;
    if (!DecodeUtf8(QByteArray::fromStdString(ReadFrom), Ignored)) {
        std::string Bytes;
        Bytes.reserve(std::size_t(Text.size()));
        for (const QChar C : Text) {
            const std::optional<char> Byte = Windows1252Byte(C);
            if (!Byte) return Text.toStdString();
            Bytes += *Byte;
        }
        return Bytes;
    }
    return Text.toStdString();
}
