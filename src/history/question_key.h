#pragma once

#include <QString>
#include <QStringList>

// A question's identity in the history: the same for the same question
// whatever its number or place in the bank, so re-ordering or re-numbering a
// bank keeps its answers. Made of the question text and the texts of its
// right answers (their order and the letters they sit under do not matter),
// with case and spacing evened out.
qint64 question_key(const QString& text, const QStringList& correct_answer_texts);
