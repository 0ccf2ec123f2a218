#include "caption_track.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

double vtt_time_to_seconds(const QString& stamp)
{
    static const QRegularExpression re(QStringLiteral(R"(^(?:(\d+):)?([0-5]?\d):([0-5]\d)\.(\d{3})$)"));
    const auto m = re.match(stamp.trimmed());
    if (!m.hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    const double hours = m.captured(1).isEmpty() ? 0 : m.captured(1).toDouble();
    return hours * 3600 + m.captured(2).toDouble() * 60 + m.captured(3).toDouble() +
           m.captured(4).toDouble() / 1000.0;
}

CaptionTrack CaptionTrack::parse(const QByteArray& vtt, QString* problem)
{
    CaptionTrack track;
    QString text = QString::fromUtf8(vtt);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList blocks = text.split(QRegularExpression(QStringLiteral("\n\\s*\n")));
    if (blocks.isEmpty() || !blocks.first().startsWith(QStringLiteral("WEBVTT"))) {
        if (problem)
            *problem = QStringLiteral("The captions are not in WebVTT form.");
        return track;
    }
    if (problem)
        problem->clear();
    for (int b = 1; b < blocks.size(); ++b) {
        QStringList lines = blocks.at(b).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // An optional identifier line comes before the timing line.
        while (!lines.isEmpty() && !lines.first().contains(QStringLiteral("-->")))
            lines.removeFirst();
        if (lines.isEmpty())
            continue;
        const QStringList times = lines.takeFirst().split(QStringLiteral("-->"));
        if (times.size() != 2)
            continue;
        CaptionCue cue;
        cue.start = vtt_time_to_seconds(times.at(0));
        // Settings may follow the end time.
        cue.end = vtt_time_to_seconds(times.at(1).trimmed().section(QLatin1Char(' '), 0, 0));
        if (!std::isfinite(cue.start) || !std::isfinite(cue.end) || !(cue.end > cue.start))
            continue;
        cue.text = lines.join(QLatin1Char('\n')).trimmed();
        track.cues_.append(cue);
    }
    std::stable_sort(track.cues_.begin(), track.cues_.end(),
                     [](const CaptionCue& a, const CaptionCue& b) { return a.start < b.start; });
    return track;
}

int CaptionTrack::cue_at(double seconds) const
{
    // The latest cue started by then that has not ended.
    for (int i = int(cues_.size()) - 1; i >= 0; --i) {
        const CaptionCue& c = cues_.at(i);
        if (c.start <= seconds && seconds < c.end)
            return i;
    }
    return -1;
}

QString CaptionTrack::text_at(double seconds) const
{
    const int i = cue_at(seconds);
    return i < 0 ? QString() : cues_.at(i).text;
}

double CaptionTrack::last_end() const
{
    double end = 0;
    for (const CaptionCue& c : cues_)
        end = std::max(end, c.end);
    return end;
}

QString caption_resource_for(const QString& media_name)
{
    QString base = media_name.section(QLatin1Char('/'), -1);
    // A clip copied out to be played carries the copy's prefix.
    if (base.startsWith(QStringLiteral("orvandemo"), Qt::CaseInsensitive))
        base.remove(0, 9);
    return base.isEmpty() ? QString() : base.toUpper() + QStringLiteral(".VTT");
}
