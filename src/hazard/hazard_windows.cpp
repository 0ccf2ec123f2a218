#include "hazard_windows.h"

#include "content/resource_store.h"
#include "content/text_codec.h"
#include "hazard/hazard_run.h"

#include <QFile>

#include <cmath>
#include <limits>

namespace {
constexpr int kRecordLines = 4;
const QString kEndMarker = QStringLiteral("END OF LINE");

// A line read as one field: blanks around it dropped, a comma ends it.
QString field_of(const QString& line)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    return (comma < 0 ? line : line.left(comma)).trimmed();
}

bool all_digits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
} // namespace

double frames_to_seconds(const QString& time_text)
{
    const QString text = time_text.trimmed();
    if (text.isEmpty())
        return 0.0;
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString whole = colon < 0 ? text : text.left(colon);
    const QString frac = colon < 0 ? QString() : text.mid(colon + 1);
    // Nine digits either side keep every product below in 64 bits, exactly.
    if (!all_digits(whole) || whole.size() > 9 || (colon >= 0 && (!all_digits(frac) || frac.size() > 9)))
        return std::numeric_limits<double>::quiet_NaN();

    // x = whole.frac read as a decimal; w = x rounded, halves to even;
    // the result is w + (x - w) * 4, worked in integers scaled by 10^digits
    // so that "13:22" gives the double nearest 13.88 and nothing drifts.
    const qint64 ss = whole.toLongLong();
    qint64 scale = 1;
    for (int i = 0; i < frac.size(); ++i)
        scale *= 10;
    const qint64 f = frac.isEmpty() ? 0 : frac.toLongLong();
    qint64 w = ss;
    if (2 * f > scale || (2 * f == scale && (ss % 2) == 1))
        w = ss + 1;
    const qint64 x_scaled = ss * scale + f;
    const qint64 result_scaled = w * scale + 4 * (x_scaled - w * scale);
    return double(result_scaled) / double(scale);
}

void read_hazard_windows(HazardRun& run, const QByteArray& list, int clip_number, QString* problem)
{
    if (problem)
        problem->clear();
    const QStringList lines = split_text_lines(list);
    // The key is the number as written in the list: no sign games, no zeros.
    const QString key = QString::number(clip_number);
    qsizetype at = -1;
    if (clip_number > 0) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString field = field_of(lines.at(i));
            if (field == kEndMarker)
                break;
            if (field == key) {
                at = i;
                break;
            }
        }
    }
    if (at < 0) {
        if (problem)
            *problem = QStringLiteral("The scoring-window list holds no clip %1.").arg(clip_number);
        return;
    }

    std::array<double, kRecordLines> times{};
    for (int k = 0; k < kRecordLines; ++k) {
        const qsizetype line = at + 1 + k;
        // A list cut short reads as empty lines, as an empty time does.
        const QString field = line < lines.size() ? field_of(lines.at(line)) : QString();
        const double seconds = frames_to_seconds(field);
        if (std::isnan(seconds)) {
            if (problem)
                *problem = QStringLiteral("Clip %1 of the scoring-window list has a time that is not "
                                          "seconds and frames: \"%2\".")
                               .arg(clip_number)
                               .arg(field.left(40));
            return;
        }
        times[size_t(k)] = seconds;
    }
    run.hazard_window_start[0] = times[0];
    run.hazard_window_end[0] = times[1];
    run.hazard_window_start[1] = times[2];
    run.hazard_window_end[1] = times[3];
}

void load_hazard_windows(HazardRun& run, const QString& list_name, int clip_number, QString* problem)
{
    const std::optional<QByteArray> bytes = read_resource(list_name);
    if (!bytes) {
        if (problem)
            *problem =
                QStringLiteral("The scoring-window list \"%1\" is not in this program.").arg(list_name);
        return;
    }
    // Read back what was written; should the scratch folder refuse the file,
    // the bytes in hand say the same.
    QByteArray text = *bytes;
    const QString path = write_scratch_file(QStringLiteral("orvan.tmp"), *bytes);
    if (!path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray back = file.readAll();
            if (back.size() == bytes->size())
                text = back;
        }
        file.close();
        QFile::remove(path);
    }
    read_hazard_windows(run, text, clip_number, problem);
}

bool has_second_window(const HazardRun& run)
{
    return run.hazard_window_start[1] > 0;
}
