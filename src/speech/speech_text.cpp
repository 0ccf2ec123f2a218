#include "speech_text.h"

#include <QRegularExpression>

#include <utility>
#include <vector>

namespace {
QString sentence(QString text)
{
    text = text.trimmed();
    if (!text.isEmpty() && !QStringLiteral(".?!:;").contains(text.back()))
        text += QLatin1Char('.');
    return text;
}

QString join_sentences(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts) {
        const QString s = sentence(part);
        if (!s.isEmpty())
            kept.append(s);
    }
    return kept.join(QLatin1Char(' '));
}

QString letter(int index)
{
    return QString(QChar(QLatin1Char('A').unicode() + index));
}

// Words a synthesiser would read as one word or mispronounce, spelled as the
// learner hears them said.
struct Rewrite {
    const char* pattern;
    const char* spoken;
};
constexpr Rewrite kRewrites[] = {
    {R"((\d)\s*mph\b)", "\\1 miles per hour"},
    {R"(\bmph\b)", "miles per hour"},
    {R"((\d)\s*km/h\b)", "\\1 kilometres per hour"},
    // One of a unit is said in the singular: "1 millimetre", not "1 millimetres".
    {R"((?<![\d.,])1\s*mm\b)", "1 millimetre"},
    {R"((?<![\d.,])1\s*cm\b)", "1 centimetre"},
    {R"((?<![\d.,])1\s*km\b)", "1 kilometre"},
    {R"((?<![\d.,])1\s*m\b)", "1 metre"},
    {R"((\d)\s*mm\b)", "\\1 millimetres"},
    {R"((\d)\s*cm\b)", "\\1 centimetres"},
    {R"((\d)\s*km\b)", "\\1 kilometres"},
    {R"((\d)\s*m\b)", "\\1 metres"},
    {R"((\d)\s*ft\b)", "\\1 feet"},
    {R"((\d)\s*%)", "\\1 per cent"},
    {R"(£\s*(\d[\d,]*(?:\.\d+)?))", "\\1 pounds"},
    {R"(\bMOT\b)", "M O T"},
    {R"(\bADI\b)", "A D I"},
    {R"(\bCBT\b)", "C B T"},
    {R"(\bABS\b)", "A B S"},
    {R"(\bDVLA\b)", "D V L A"},
    {R"(\bDSA\b)", "D S A"},
    {R"(\bUK\b)", "U K"},
    {R"(\be\.g\.)", "for example"},
    {R"(\bi\.e\.)", "that is"},
    {R"(\betc\.)", "and so on"},
    {R"(\s&\s)", " and "},
};
} // namespace

QString clean_for_speech(const QString& text)
{
    static const QRegularExpression block(QStringLiteral("<\\s*/?\\s*(p|br|div|li|tr|td|h\\d)\\b[^<>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QString s = text;
    s.replace(block, QStringLiteral(" "));
    s.replace(tag, QString());
    s.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // Bank texts quote with square brackets.
    s.replace(QLatin1Char('['), QLatin1Char('\'')).replace(QLatin1Char(']'), QLatin1Char('\''));
    static const auto compiled = [] {
        std::vector<std::pair<QRegularExpression, QString>> list;
        for (const Rewrite& r : kRewrites)
            list.emplace_back(QRegularExpression(QString::fromUtf8(r.pattern)), QString::fromUtf8(r.spoken));
        return list;
    }();
    for (const auto& [pattern, spoken] : compiled)
        s.replace(pattern, spoken);
    s.replace(space, QStringLiteral(" "));
    return s.trimmed();
}

QString question_speech(const SpokenQuestion& q)
{
    QStringList parts;
    if (q.picture || q.picture_answers)
        parts.append(q.picture_answers && !q.picture ? QStringLiteral("Look at the pictures")
                                                     : QStringLiteral("Look at the picture"));
    parts.append(clean_for_speech(q.question));
    parts.append(clean_for_speech(q.prompt));
    for (int i = 0; i < q.answers.size(); ++i) {
        const QString answer = clean_for_speech(q.answers[i]);
        if (answer.isEmpty() && !q.picture_answers)
            continue;
        parts.append(answer.isEmpty() ? QStringLiteral("%1: picture %1").arg(letter(i))
                                      : QStringLiteral("%1: %2").arg(letter(i), answer));
    }
    return join_sentences(parts);
}

QString page_speech(const QString& title, const QString& body)
{
    return join_sentences({clean_for_speech(title), clean_for_speech(body)});
}

QString showme_speech(const QString& question, const QString& answer)
{
    const QString said = clean_for_speech(answer);
    return join_sentences(
        {clean_for_speech(question), said.isEmpty() ? QString() : QStringLiteral("Answer: ") + said});
}

QString lines_speech(const QStringList& lines)
{
    QStringList parts;
    for (const QString& line : lines)
        parts.append(clean_for_speech(line));
    return join_sentences(parts);
}

QStringList speech_phrases(const QString& text)
{
    constexpr qsizetype kShortestBreak = 20;
    constexpr qsizetype kLongest = 48;
    QStringList phrases;
    QString current;
    const QString simplified = text.simplified();
    for (qsizetype i = 0; i < simplified.size(); ++i) {
        const QChar c = simplified[i];
        current += c;
        const bool at_space = i + 1 == simplified.size() || simplified[i + 1] == QLatin1Char(' ');
        const bool sentence_end = c == QLatin1Char('.') || c == QLatin1Char('?') || c == QLatin1Char('!');
        const bool pause = c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char(':');
        const bool too_long = current.size() >= kLongest;
        if (at_space && (sentence_end || too_long || (pause && current.size() >= kShortestBreak))) {
            phrases.append(current.trimmed());
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        phrases.append(current.trimmed());
    return phrases;
}
