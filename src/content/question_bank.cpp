/*
 * Reads a question bank, a text of questions each begun by a head line such as "12/S3(4)", into
 * the fixed tables of a QuestionBank. parse_question_bank gathers the lines up to the next head or
 * the terminator, has parse_head fill the numbers and topic tables, picks the answers, letters,
 * explanation and picture by their place, and checks the letters. The head that ends one question
 * starts the next. The first problem stops the reading, and the count returned covers the
 * questions completed before it. The remaining functions name a bank, count its questions cheaply
 * and word that count for display.
 */
#include "question_bank.h"

#include "resource_store.h"
#include "text_codec.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <optional>

namespace {

const QString kTerminator = QStringLiteral("END OF LINE");

// This test also marks where a question ends, so an answer or explanation holding both characters
// would cut its question short.
bool is_head_line(const QString& line)
{
    return line.contains(QLatin1Char('/')) && line.contains(QLatin1Char('('));
}

// Takes blanks around the number but accepts only the signed 16-bit range; empty text gives no
// value.
std::optional<int> decimal(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < -32768 || value > 32767)
        return std::nullopt;
    return value;
}

// Eats the line from the left: number, section, number in brackets, then returns what remains as
// the question text. A missing separator skips its step, and only the first complaint is kept.
QString parse_head(QuestionBank& bank, QString line, int index, QString* problem)
{
    const bool store = index >= 0 && index < kQuestionCapacity;
    // An index outside the table writes to this throwaway record and leaves the topic tables
    // alone, so the text can still be had.
    QuestionRecord dummy;
    QuestionRecord& record = store ? bank.question_table[size_t(index)] : dummy;
    auto complain = [&](const QString& what) {
        if (problem && problem->isEmpty())
            *problem = what;
    };

    if (line.startsWith(QChar(12)))
        line.remove(0, 1);
    int slash = line.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        if (auto n = decimal(line.left(slash)))
            record.number = *n;
        else
            complain(QStringLiteral("the question number in \"%1\" is not a number").arg(line));
        // Without its tag the section is not where it is read from, and the
        // question would belong to no topic.
        if (line.mid(slash + 1, 1) != QLatin1String("S"))
            complain(QStringLiteral("the section tag S does not follow the \"/\" in \"%1\"").arg(line));
        // Drops the slash and the tag after it: "12/S3(4)" becomes "3(4)", leaving the section
        // number in front of the bracket.
        line.remove(0, slash + 2);
    }
    int paren = line.indexOf(QLatin1Char('('));
    if (paren >= 0) {
        const auto s = decimal(line.left(paren));
        if (!s)
            complain(QStringLiteral("a section number is not a number"));
        else if (*s < 0 || *s >= kTopicCount)
            complain(QStringLiteral("section %1 is outside 0 to 20").arg(*s));
        else {
            record.section = *s;
            int& count = bank.topic_counts[size_t(*s)];
            if (store) {
                count += 1;
                // First and last hold table indexes, not question numbers. They are set only when
                // a question is counted, so they mean something only for a topic whose count is
                // above zero.
                if (count == 1)
                    bank.topic_first[size_t(*s)] = index;
                bank.topic_last[size_t(*s)] = index;
            }
        }
        line.remove(0, paren + 1);
    }
    int close = line.indexOf(QLatin1Char(')'));
    if (close >= 0) {
        if (auto n = decimal(line.left(close)))
            record.number_in_section = *n;
        else
            complain(QStringLiteral("a number in brackets is not a number"));
        line.remove(0, close + 2);
    }
    // Cuts through the first space and one character more. With three spaces after the bracket,
    // "7/S2(5)   Text" has lost one of them above and loses two here, leaving "Text"; with fewer,
    // the text itself would be cut.
    int space = line.indexOf(QLatin1Char(' '));
    if (space >= 0)
        line.remove(0, space + 2);
    return line;
}

// Letters line: one letter as written, or comma-separated letters with the
// spaces taken out.
void parse_letters(const QString& line, QuestionRecord& record, QString* problem)
{
    record.correct_letters = {};
    record.correct_letters[0] = line;
    // Even an empty line counts as one letter here; letters_problem rejects it afterwards.
    record.correct_count = 1;
    if (!line.contains(QLatin1Char(',')))
        return;
    QString compact = line;
    compact.remove(QLatin1Char(' '));
    int count = 0;
    // "A, C" gives "A" and "C" with a count of 2, while a lone comma gives a count of 0, which
    // letters_problem refuses.
    for (const QString& piece : compact.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (count == kMaxCorrectLetters) {
            if (problem && problem->isEmpty())
                *problem = QStringLiteral("more than five correct letters (\"%1\")").arg(line);
            break;
        }
        record.correct_letters[size_t(count++)] = piece;
    }
    record.correct_count = count;
}

// Answer position 0 (a) to 5 (f) of a stored letter; a single letter may
// carry blanks. -1 for anything else.
int letter_position(const QString& letter)
{
    // " B " gives 1; "AB", "g" and an empty string give -1.
    const QString bare = letter.trimmed().toLower();
    if (bare.size() != 1 || bare.at(0) < QLatin1Char('a') || bare.at(0) > QLatin1Char('f'))
        return -1;
    return bare.at(0).unicode() - 'a';
}

// A question that can never be marked right loads no bank: no letter at all,
// a letter naming an answer the question lacks, or one letter twice.
QString letters_problem(const QuestionRecord& record)
{
    // Picture answers leave a to d empty, and all four exist.
    const bool picture_answers = std::all_of(record.answers.begin(), record.answers.begin() + 4,
                                             [](const QString& a) { return a.isEmpty(); });
    if (record.correct_count < 1)
        return QStringLiteral("its letters line names no answer");
    std::array<bool, 6> seen{};
    for (int i = 0; i < record.correct_count; ++i) {
        const QString& letter = record.correct_letters[size_t(i)];
        const int position = letter_position(letter);
        if (position < 0)
            return QStringLiteral("\"%1\" on its letters line is not an answer letter").arg(letter);
        // With picture answers only a to d can be named; otherwise the named answer must have
        // text, so "E" fails on a question with four answers.
        const bool exists = picture_answers ? position < 4 : !record.answers[size_t(position)].isEmpty();
        if (!exists)
            return QStringLiteral("its letters line names answer %1, which the question does not have")
                .arg(letter.trimmed());
        if (seen[size_t(position)])
            return QStringLiteral("its letters line names answer %1 twice").arg(letter.trimmed());
        seen[size_t(position)] = true;
    }
    return {};
}

} // namespace

// Parses a head without reporting complaints; whatever cannot be read is left as it was in the
// record.
QString parse_question_head(QuestionBank& bank, const QString& line, int index)
{
    return parse_head(bank, line, index, nullptr);
}

QString question_bank_name(const QString& profile_type, bool signs_mode)
{
    // Signs mode wins over the profile type, and an empty type yields an empty name.
    if (signs_mode)
        return QStringLiteral("signs.txt");
    if (profile_type.isEmpty())
        return {};
    return profile_type + QStringLiteral(".txt");
}

int parse_question_bank(QuestionBank& bank, const QByteArray& bytes,
                        const std::function<void(int)>& show_progress, QString* problem)
{
    QString local_problem;
    // Lets the code below write its message whether or not the caller wants one. A caller that
    // passes null cannot tell a short bank from a broken one by the count alone.
    QString& trouble = problem ? *problem : local_problem;
    trouble.clear();

    bank.topic_counts.fill(0);
    bank.question_table.fill(QuestionRecord{});

    const QStringList lines = split_text_lines(bytes);
    qsizetype pos = 0;
    auto next_line = [&](QString& out) {
        if (pos >= lines.size())
            return false;
        out = lines.at(pos++);
        return true;
    };

    QString head;
    if (!next_line(head)) {
        trouble = QStringLiteral("the question bank is empty");
        return 0;
    }

    int count = 0;
    while (head != kTerminator) {
        // A line with a star in a head's place is skipped and the line after it is taken as the
        // head.
        if (head.contains(QLatin1Char('*')) && !next_line(head)) {
            trouble = QStringLiteral("the question bank ends without its END OF LINE line");
            break;
        }
        if (head == kTerminator)
            break;
        // Anything else in a head's place (a blank first line, a stray line
        // before the first question) would shift every line of the question.
        if (!is_head_line(head)) {
            trouble = QStringLiteral("question %1 does not begin with a question line (number/section(n)): "
                                     "\"%2\"")
                          .arg(count + 1)
                          .arg(head);
            break;
        }
        // Tested before the table is indexed with count, so a full table is accepted as long as
        // the terminator comes next.
        if (count == kQuestionCapacity) {
            trouble = QStringLiteral("the question bank holds more than %1 questions").arg(kQuestionCapacity);
            break;
        }
        if (show_progress)
            show_progress(count + 1);

        QStringList buffer;
        bool stopped = false;
        QString line;
        // The line that stops the loop stays in the buffer as its last entry, since it is needed
        // as the next head. The line limit keeps a lost head from swallowing the rest of the bank.
        while (buffer.size() < kMaxBankLinesPerQuestion && next_line(line)) {
            buffer.append(line);
            if (is_head_line(line) || line.contains(kTerminator)) {
                stopped = true;
                break;
            }
        }
        if (!stopped) {
            trouble = buffer.size() >= kMaxBankLinesPerQuestion
                          ? QStringLiteral("question %1 runs over %2 lines")
                                .arg(count + 1)
                                .arg(kMaxBankLinesPerQuestion)
                          : QStringLiteral("the question bank ends in the middle of question %1 "
                                           "(its END OF LINE line is missing or misspelt)")
                                .arg(count + 1);
            break;
        }
        // Reads past the end of a short question as blank lines.
        auto at = [&](int i) { return i < buffer.size() ? buffer.at(i) : QString(); };

        QString head_problem;
        QuestionRecord& record = bank.question_table[size_t(count)];
        record.text = parse_head(bank, head, count, &head_problem);
        if (!head_problem.isEmpty()) {
            trouble = QStringLiteral("question %1: %2").arg(count + 1).arg(head_problem);
            record = QuestionRecord{};
            break;
        }
        for (int i = 0; i < 4; ++i)
            record.answers[size_t(i)] = at(i);
        // k is the index of the letters line. A blank line at index 4 means four answers and
        // letters at 5; a fifth answer followed by a blank moves them to 6; a sixth answer moves
        // them to 7, with the line at index 6 passed over.
        int k = 5;
        if (!at(4).isEmpty()) {
            record.answers[4] = at(4);
            k = 6;
            if (!at(5).isEmpty()) {
                record.answers[5] = at(5);
                k = 7;
            }
        }
        QString letters_trouble;
        parse_letters(at(k), record, &letters_trouble);
        if (letters_trouble.isEmpty())
            letters_trouble = letters_problem(record);
        if (!letters_trouble.isEmpty()) {
            trouble = QStringLiteral("question %1: %2").arg(count + 1).arg(letters_trouble);
            record = QuestionRecord{};
            break;
        }
        record.explanation = at(k + 1);
        // When a question has no picture line, this place may hold the next head, which the slash
        // gives away.
        if (!at(k + 2).contains(QLatin1Char('/')))
            record.picture = at(k + 2);

        head = buffer.constLast();
        count += 1;
    }
    return count;
}

// Counts head lines without checking the questions, so a bank that parse_question_bank would
// refuse still gets a number.
int count_bank_questions(const QByteArray& bank)
{
    int count = 0;
    for (const QString& line : split_text_lines(bank)) {
        if (line == QLatin1String("END OF LINE"))
            break;
        if (is_head_line(line))
            ++count;
    }
    return count;
}

int profile_bank_question_count(const QString& profile_type)
{
    const QString& type = profile_type;
    if (type.isEmpty())
        return 0;
    // The banks are built into the program, so one count per type will do.
    static QHash<QString, int> counts;
    // A bank that cannot be read is remembered as 0 and not tried again. The table has no lock, so
    // calls must not overlap between threads.
    if (!counts.contains(type)) {
        const auto bytes = read_resource(type + QStringLiteral(".txt"));
        counts.insert(type, bytes ? count_bank_questions(*bytes) : 0);
    }
    return counts.value(type);
}

QString practice_questions_text(int count)
{
    if (count <= 0)
        return QStringLiteral("Practice questions for the 2004-2005 Theory Test");
    // "Over" must stay true: 383 gives "Over 380", 380 gives "Over 370".
    if (count > 10)
        return QStringLiteral("Over %1 practice questions for the 2004-2005 Theory Test")
            .arg((count - 1) / 10 * 10);
    // Counts from 1 to 10 are given exactly, since rounding down would give "Over 0"; 11 is the
    // first to become "Over 10".
    return QStringLiteral("%1 practice questions for the 2004-2005 Theory Test").arg(count);
}
