#include "answer_review.h"

#include "test_model.h"
#include "topic_table.h"

namespace {
constexpr int kPictureAnswerCount = 4;
constexpr int kAnswerCells = 6;
} // namespace

QString answer_prompt(int correct_count)
{
    return QStringLiteral("Mark %1 answer%2")
        .arg(correct_count)
        .arg(correct_count > 1 ? QStringLiteral("s") : QString());
}

QString question_display_text(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('['), QLatin1Char('\'')).replace(QLatin1Char(']'), QLatin1Char('\''));
    return shown;
}

QString practice_prompt(const QString& prompt)
{
    return prompt + QStringLiteral(" and click enter");
}

bool has_picture_answers(const QuestionRecord& q)
{
    return q.answers[0].isEmpty();
}

QuestionPictures question_pictures(const QuestionRecord& q)
{
    QuestionPictures pictures;
    const QString field = q.picture.trimmed();
    if (!has_picture_answers(q)) {
        // One name of a plausible length; anything else is not a picture name.
        if (field.size() >= 4 && field.size() <= 11 && !field.contains(QLatin1Char('+')))
            pictures.question = field;
        return pictures;
    }
    const QStringList names = field.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (pictures.answers.size() < kPictureAnswerCount)
            pictures.answers.append(name.trimmed());
        else if (pictures.question.isEmpty())
            pictures.question = name.trimmed();
    }
    return pictures;
}

QString question_picture_resource(const QString& picture_name)
{
    return QStringLiteral("theorypics\\") + picture_name + QStringLiteral(".jpg");
}

QStringList reveal_correct_letters(QuestionRecord& q)
{
    QStringList letters;
    for (QString& letter : q.correct_letters) {
        if (letter.isEmpty())
            continue;
        letter = letter.toUpper();
        letters.append(letter.trimmed());
    }
    return letters;
}

QStringList correct_letters_of(const QuestionRecord& q)
{
    QStringList letters;
    for (const QString& letter : q.correct_letters)
        if (!letter.isEmpty())
            letters.append(letter.toUpper().trimmed());
    return letters;
}

QList<int> correct_answer_cells(const QuestionRecord& q)
{
    QList<int> cells;
    for (const QString& letter : q.correct_letters) {
        const int position = answer_position(letter);
        if (position >= 0 && position < kAnswerCells && !cells.contains(position))
            cells.append(position);
    }
    return cells;
}

QString correct_answer_sentence(const QStringList& letters)
{
    switch (letters.size()) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("The correct answer was ") + letters[0];
    case 2:
        return QStringLiteral("The correct answers were ") + letters[0] + QStringLiteral(" and ") +
               letters[1];
    default:
        return QStringLiteral("The correct answers were ") +
               letters.mid(0, letters.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and  ") +
               letters.last();
    }
}

QString review_explanation(const QStringList& letters, const QString& explanation)
{
    const QString sentence = correct_answer_sentence(letters);
    if (sentence.isEmpty())
        return explanation;
    return sentence + QStringLiteral(". ") + explanation;
}

QString question_heading(const QuestionBank& bank, TheoryRun& run, int slot)
{
    if (run.review_mode != kReviewIncorrect)
        return QStringLiteral("Question %1 of %2").arg(slot).arg(run.test_length);
    // Counting marks every slot; the mismatch flag belongs to the slot on screen.
    const bool mismatch = run.answer_count_mismatch;
    int place = 0;
    int wrong = 0;
    for (int n = 1; slot_in_test(run, n); ++n) {
        if (mark_slot(bank, run, n))
            continue;
        ++wrong;
        if (n <= slot)
            place = wrong;
    }
    run.answer_count_mismatch = mismatch;
    return QStringLiteral("Incorrect %1 of %2").arg(place).arg(wrong);
}

QString question_keys_line(bool random_test, int review_mode)
{
    if (review_mode == kReviewIncorrect)
        return QStringLiteral("Keys:  N or \u2192 next   P or \u2190 previous   R results");
    if (!random_test)
        return QStringLiteral("Keys:  A to F choose an answer   Return marks it   N or \u2192 next");
    return QStringLiteral("Keys:  A to F choose an answer   N or \u2192 next   P or \u2190 previous   F flag "
                          "(Shift+F where there is an answer F)   R review");
}

QString adi_band_line(bool adi_random_test, const QuestionRecord& q)
{
    if (!adi_random_test)
        return QString();
    const int band = adi_band_of_topic(q.section);
    if (band == 0)
        return QString();
    return QStringLiteral("Band %1 of %2: %3").arg(band).arg(kAdiBandCount).arg(adi_band_name(band));
}
