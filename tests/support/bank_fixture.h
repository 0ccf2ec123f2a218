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
