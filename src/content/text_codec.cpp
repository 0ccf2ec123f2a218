#include "text_codec.h"

#include <array>

namespace {
// 0x80..0x9F; 0 marks the five unassigned codes, kept as their C1 value.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

QString decode_cp1252(const QByteArray& bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar* dst = out.data();
    for (unsigned char c : bytes) {
        char16_t u = c;
        if (c >= 0x80 && c <= 0x9F && kHighTable[c - 0x80] != 0)
            u = kHighTable[c - 0x80];
        *dst++ = QChar(u);
    }
    return out;
}

QByteArray encode_cp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // The five codes without a character decode to their C1 value and
        // must come back as the same byte.
        if (u < 0x100 && !(u >= 0x80 && u <= 0x9F && kHighTable[u - 0x80] != 0)) {
            out.append(char(u));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < int(kHighTable.size()); ++i) {
            if (kHighTable[i] == u) {
                mapped = char(0x80 + i);
                break;
            }
        }
        out.append(mapped);
    }
    return out;
}

QList<QByteArray> split_byte_lines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(bytes.mid(start));
    return lines;
}

QStringList split_text_lines(const QByteArray& bytes)
{
    QStringList lines;
    for (const QByteArray& line : split_byte_lines(bytes))
        lines.append(decode_cp1252(line));
    return lines;
}
