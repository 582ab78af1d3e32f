#include "ByteText.h"

#include <QStringDecoder>

#include <algorithm>

namespace {
// The text of valid UTF-8 bytes, a byte order mark at the start included; false for
// any other bytes.
bool DecodeUtf8(const QByteArray& Bytes, QString& Text) {
    QStringDecoder Utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    Text = Utf8(Bytes);
    return !Utf8.hasError();
}
} // namespace

QString TextOfBytes(const std::string& Bytes) {
    const QByteArray Raw = QByteArray::fromStdString(Bytes);
    QString Text;
    return DecodeUtf8(Raw, Text) ? Text : QString::fromLatin1(Raw);
}

std::string BytesOfText(const QString& Text, const std::string& ReadFrom) {
    QString Ignored;
    const bool ReadAsLatin1 = !DecodeUtf8(QByteArray::fromStdString(ReadFrom), Ignored);
    const bool FitsLatin1 =
        std::all_of(Text.begin(), Text.end(), [](QChar C) { return C.unicode() <= 0xFF; });
    return ReadAsLatin1 && FitsLatin1 ? Text.toLatin1().toStdString() : Text.toStdString();
}
