#pragma once

#include <QByteArray>
#include <QStringList>

// Joins lines into bank bytes: Windows-1252, CR LF after every line.
inline QByteArray bank_bytes(const QStringList& lines, const char* line_end = "\r\n")
{
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toLatin1();
        out += line_end;
    }
    return out;
}

// One well-formed question of four text answers in section `section`.
inline QStringList bank_question(int number, int section, int in_section,
                                 const QString& letters = QStringLiteral("a"),
                                 const QString& picture = QString())
{
    return {
        QStringLiteral("%1/S%2(%3) %4  Question %1?").arg(number).arg(section).arg(in_section).arg(letters),
        QStringLiteral("First"),
        QStringLiteral("Second"),
        QStringLiteral("Third"),
        QStringLiteral("Fourth"),
        QString(),
        letters,
        QStringLiteral("Because of %1.").arg(number),
        picture};
}

// A bank of `per_section` one-answer questions in each section listed, in order.
inline QByteArray sectioned_bank(const QList<int>& sections, int per_section)
{
    QStringList lines;
    int number = 1;
    for (int s : sections) {
        lines << QStringLiteral("*S%1(%2)").arg(s).arg(per_section);
        for (int i = 1; i <= per_section; ++i, ++number)
            lines += bank_question(number, s, i, QStringLiteral("a"), QStringLiteral("TS4650"));
    }
    lines << QStringLiteral("END OF LINE") << QStringLiteral("01/01/05 XX");
    return bank_bytes(lines);
}

// Small banks laid out like a car bank (14 topics of 3) and a sign bank
// (3 warning signs, 7 orders), for counting what a draw takes.
inline QByteArray small_car_bank()
{
    return sectioned_bank({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 3);
}

inline QByteArray small_sign_bank()
{
    QStringList lines{QStringLiteral("*S1(3)")};
    for (int i = 1; i <= 10; ++i) {
        if (i == 4)
            lines << QStringLiteral("*S2(7)");
        lines += bank_question(i, i <= 3 ? 1 : 2, i <= 3 ? i : i - 3, QStringLiteral("b"), QStringLiteral("TS4650"));
    }
    lines << QStringLiteral("END OF LINE") << QStringLiteral("01/01/05 XX");
    return bank_bytes(lines);
}
