#include "question_bank.h"

#include "resource_store.h"
#include "shell/global_state.h"
#include "text_codec.h"

#include <QHash>

#include <optional>

namespace {

const QString kTerminator = QStringLiteral("END OF LINE");

bool is_head_line(const QString& line)
{
    return line.contains(QLatin1Char('/')) && line.contains(QLatin1Char('('));
}

std::optional<int> decimal(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < -32768 || value > 32767)
        return std::nullopt;
    return value;
}

QString parse_head(QString line, int index, QString* problem)
{
    const bool store = index >= 0 && index < kQuestionCapacity;
    QuestionRecord dummy;
    QuestionRecord& record = store ? global_state.question_table[size_t(index)] : dummy;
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
            int& count = global_state.topic_counts[size_t(*s)];
            if (store) {
                count += 1;
                if (count == 1)
                    global_state.topic_first[size_t(*s)] = index;
                global_state.topic_last[size_t(*s)] = index;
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
    record.correct_count = 1;
    if (!line.contains(QLatin1Char(',')))
        return;
    QString compact = line;
    compact.remove(QLatin1Char(' '));
    int count = 0;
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

} // namespace

QString parse_question_head(const QString& line, int index)
{
    return parse_head(line, index, nullptr);
}

QString question_bank_name()
{
    if (global_state.signs_mode)
        return QStringLiteral("signs.txt");
    if (global_state.profile_type.isEmpty())
        return {};
    return global_state.profile_type + QStringLiteral(".txt");
}

int parse_question_bank(const QByteArray& bank, const std::function<void(int)>& show_progress,
                        QString* problem)
{
    QString local_problem;
    QString& trouble = problem ? *problem : local_problem;
    trouble.clear();

    global_state.topic_counts.fill(0);
    global_state.question_table.fill(QuestionRecord{});

    const QStringList lines = split_text_lines(bank);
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
        if (head.contains(QLatin1Char('*')) && !next_line(head)) {
            trouble = QStringLiteral("the question bank ends without its END OF LINE line");
            break;
        }
        if (head == kTerminator)
            break;
        if (count == kQuestionCapacity) {
            trouble = QStringLiteral("the question bank holds more than %1 questions").arg(kQuestionCapacity);
            break;
        }
        if (show_progress)
            show_progress(count + 1);

        QStringList buffer;
        bool stopped = false;
        QString line;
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
        auto at = [&](int i) { return i < buffer.size() ? buffer.at(i) : QString(); };

        QString head_problem;
        QuestionRecord& record = global_state.question_table[size_t(count)];
        record.text = parse_head(head, count, &head_problem);
        if (!head_problem.isEmpty()) {
            trouble = QStringLiteral("question %1: %2").arg(count + 1).arg(head_problem);
            record = QuestionRecord{};
            break;
        }
        for (int i = 0; i < 4; ++i)
            record.answers[size_t(i)] = at(i);
        int k = 5;
        if (!at(4).isEmpty()) {
            record.answers[4] = at(4);
            k = 6;
            if (!at(5).isEmpty()) {
                record.answers[5] = at(5);
                k = 7;
            }
        }
        QString letters_problem;
        parse_letters(at(k), record, &letters_problem);
        if (!letters_problem.isEmpty()) {
            trouble = QStringLiteral("question %1: %2").arg(count + 1).arg(letters_problem);
            record = QuestionRecord{};
            break;
        }
        record.explanation = at(k + 1);
        if (!at(k + 2).contains(QLatin1Char('/')))
            record.picture = at(k + 2);

        head = buffer.constLast();
        count += 1;
    }
    return count;
}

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

int profile_bank_question_count()
{
    const QString type = global_state.profile_type;
    if (type.isEmpty())
        return 0;
    // The banks are built into the program, so one count per type will do.
    static QHash<QString, int> counts;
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
    return QStringLiteral("%1 practice questions for the 2004-2005 Theory Test").arg(count);
}
