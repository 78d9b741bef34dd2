#include "foodbase/Cp1252.h"

#include <QHash>
#include <array>

namespace {

// Code points of bytes 0x80..0x9F; the five bytes Windows leaves undefined map to the C1
// control of the same value, as Windows itself does, so every byte round-trips.
constexpr std::array<char16_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Every byte's code point, looked up rather than worked out: whole files are decoded through it.
constexpr std::array<char16_t, 256> kCodePoints = [] {
    std::array<char16_t, 256> points{};
    for (int byte = 0; byte < 256; ++byte)
        points[byte] = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t(byte);
    return points;
}();

char16_t toUnicode(unsigned char byte)
{
    return kCodePoints[byte];
}

void writeDecoded(QByteArrayView bytes, QChar* out)
{
    for (char byte : bytes)
        *out++ = QChar(toUnicode(static_cast<unsigned char>(byte)));
}

const QHash<char16_t, char>& specialEncodings()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> map;
        for (int i = 0; i < int(kHighControls.size()); ++i)
            map.insert(kHighControls[i], char(0x80 + i));
        return map;
    }();
    return table;
}

bool encodeChar(char16_t unit, char& byte)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        byte = char(unit);
        return true;
    }
    const auto found = specialEncodings().constFind(unit);
    if (found == specialEncodings().constEnd())
        return false;
    byte = *found;
    return true;
}

} // namespace

namespace Cp1252 {

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    writeDecoded(bytes, text.data());
    return text;
}

void appendDecoded(QString& text, QByteArrayView bytes)
{
    const qsizetype start = text.size();
    text.resize(start + bytes.size());
    writeDecoded(bytes, text.data() + start);
}

bool decodesTo(QByteArrayView bytes, QStringView text)
{
    if (bytes.size() != text.size())
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (toUnicode(static_cast<unsigned char>(bytes[i])) != text[i].unicode())
            return false;
    }
    return true;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar ch : text) {
        char byte;
        *out++ = encodeChar(ch.unicode(), byte) ? byte : '?';
    }
    return bytes;
}

bool canEncode(QStringView text)
{
    char byte;
    for (QChar ch : text) {
        if (!encodeChar(ch.unicode(), byte))
            return false;
    }
    return true;
}

} // namespace Cp1252
