#pragma once

#include "bank_fixture.h"

#include <QByteArray>
#include <QStringList>

// A generated ADI bank: 899 one-answer questions in the order of the ten
// topics, each numbered by its band (section 1 to 4) as the ADI bank does.
inline int adi_fixture_band(int index)
{
    return index <= 301 ? 1 : index <= 599 ? 2 : index <= 770 ? 3 : 4;
}

inline QByteArray adi_bank_fixture()
{
    QStringList lines;
    for (int i = 0; i < 899; ++i)
        lines += bank_question(i + 1, adi_fixture_band(i), i + 1, QStringLiteral("a"));
    lines << QStringLiteral("END OF LINE");
    return bank_bytes(lines);
}
