#pragma once

#include "bank_fixture.h"

#include <QByteArray>
#include <QStringList>

#include <array>

// An ADI bank laid out like the full 899-question bank: the ten topics in
// order, with these first records (the last entry ends topic 10).
constexpr std::array<int, 11> kAdiFixtureTopicStarts{0, 302, 412, 467, 507, 600, 638, 751, 771, 814, 899};

// Topic 1 to 10 of record `index` in that layout.
inline int adi_fixture_topic(int index)
{
    int topic = 1;
    while (topic < 10 && index >= kAdiFixtureTopicStarts[size_t(topic)])
        ++topic;
    return topic;
}

// A generated ADI bank of `count` one-answer questions in that layout.
inline QByteArray adi_bank_fixture(int count = 899)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines += bank_question(i + 1, adi_fixture_topic(i), i + 1, QStringLiteral("a"));
    lines << QStringLiteral("END OF LINE");
    return bank_bytes(lines);
}
