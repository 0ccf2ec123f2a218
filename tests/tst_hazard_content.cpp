// The record of the hazard clips (HAZARDS.JSON, written by the generator
// beside the window lists) against the window lists the program scores by:
// each hazard begins where its window begins, and every clip named is
// carried and long enough.
#include "kerbo_core.h"
#include "support/rule_values.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>

namespace {

constexpr int kFps = 25;

QJsonArray clip_records()
{
    const QByteArray bytes = read_resource(QStringLiteral("HAZARDS.JSON")).value_or(QByteArray());
    return QJsonDocument::fromJson(bytes).object().value(QStringLiteral("clips")).toArray();
}

QJsonObject record_of(const QString& list, int entry)
{
    for (const QJsonValue& v : clip_records()) {
        const QJsonObject c = v.toObject();
        if (c.value(QStringLiteral("list")).toString().compare(list, Qt::CaseInsensitive) == 0 &&
            c.value(QStringLiteral("entry")).toInt() == entry)
            return c;
    }
    return {};
}

// Seconds from the start of an MPEG-1 program stream to the end of its last
// video frame, from the largest presentation time stamp of its video packets.
double mpeg_seconds(const QByteArray& b)
{
    auto u = [&](qsizetype i) { return i < b.size() ? quint8(b.at(i)) : 0; };
    qint64 last = -1;
    for (qsizetype i = 0; i + 4 < b.size(); ++i) {
        if (u(i) != 0 || u(i + 1) != 0 || u(i + 2) != 1 || (u(i + 3) & 0xF0) != 0xE0)
            continue;
        qsizetype p = i + 6;
        while (u(p) == 0xFF)
            ++p;
        if ((u(p) & 0xC0) == 0x40)
            p += 2;
        if ((u(p) & 0xE0) != 0x20)
            continue;
        const qint64 pts = (qint64((u(p) >> 1) & 7) << 30) | (qint64(u(p + 1)) << 22) |
                           (qint64(u(p + 2) >> 1) << 15) | (qint64(u(p + 3)) << 7) | (u(p + 4) >> 1);
        last = std::max(last, pts);
    }
    return last < 0 ? 0 : last / 90000.0 + 1.0 / kFps;
}

} // namespace

class TestHazardContent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        init_content_resources();
        QVERIFY2(!clip_records().isEmpty(), "HAZARDS.JSON is missing or empty");
    }
    void init() { values() = RuleValues{}; }

    void each_window_starts_on_its_hazard_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("review");
        QTest::addColumn<QString>("lead_in");
        for (int e = 1; e <= kHazardPoolSize; ++e)
            QTest::addRow("pool entry %d", e)
                << "HAZARDLIST.TXT" << e << hazard_pool_clip(e) << QString() << QString();
        for (int n = 1; n <= kAssessmentClips; ++n) {
            const AssessmentClipNames names = assessment_clip_names(n);
            QTest::addRow("stage clip %d", n)
                << "ALIST.TXT" << n << names.clip << names.review << names.voice;
        }
    }

    void each_window_starts_on_its_hazard()
    {
        QFETCH(QString, list);
        QFETCH(int, entry);
        QFETCH(QString, clip);
        QFETCH(QString, review);
        QFETCH(QString, lead_in);
        const QJsonObject rec = record_of(list, entry);
        QVERIFY2(!rec.isEmpty(), "no clip is recorded for this entry");
        // The record is of the very files the screens ask for.
        QCOMPARE(rec.value(QStringLiteral("clip")).toString().toUpper(), clip.toUpper());
        QCOMPARE(rec.value(QStringLiteral("review")).toString().toUpper(), review.toUpper());
        QCOMPARE(rec.value(QStringLiteral("lead_in")).toString().toUpper(), lead_in.toUpper());

        QString problem;
        load_hazard_windows(values().hazard, list, entry, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const RuleValues& g = values();
        const int windows = g.hazard.hazard_window_start[1] > 0 ? 2 : 1;
        const QJsonArray hazards = rec.value(QStringLiteral("hazards")).toArray();
        // One developing hazard to a window: none outside them.
        QCOMPARE(hazards.size(), windows);
        for (int i = 0; i < windows; ++i) {
            const QJsonObject h = hazards.at(i).toObject();
            const int onset = h.value(QStringLiteral("onset_frame")).toInt(-1);
            const int shows = h.value(QStringLiteral("shows_frame")).toInt(-1);
            const double start = g.hazard.hazard_window_start[size_t(i)] * kFps;
            const double end = g.hazard.hazard_window_end[size_t(i)] * kFps;
            const QString where = QStringLiteral("hazard %1 at frame %2, window %3 to %4")
                                      .arg(i + 1)
                                      .arg(onset)
                                      .arg(start)
                                      .arg(end);
            QVERIFY2(std::abs(onset - start) <= 2, qPrintable(where));
            QVERIFY2(onset < end, qPrintable(where));
            QVERIFY2(shows >= 0 && shows <= onset,
                     qPrintable(where + QStringLiteral(", shows at %1").arg(shows)));
            QVERIFY2(!h.value(QStringLiteral("description")).toString().isEmpty(), qPrintable(where));
            QVERIFY2(!h.value(QStringLiteral("kind")).toString().isEmpty(), qPrintable(where));
        }
        // At least three seconds after the last window, in the record and in
        // the clip itself.
        const double need = g.hazard.hazard_window_end[size_t(windows - 1)] + 3.0;
        QVERIFY(rec.value(QStringLiteral("frames")).toInt() >= std::lround(need * kFps));
        for (const QString& name : {clip, review}) {
            if (name.isEmpty())
                continue;
            const auto bytes = read_resource(name);
            QVERIFY2(bytes.has_value(), qPrintable(name + " is not carried"));
            const double seconds = mpeg_seconds(*bytes);
            QVERIFY2(seconds >= need, qPrintable(QStringLiteral("%1 lasts %2 s").arg(name).arg(seconds)));
        }
        if (!lead_in.isEmpty())
            QVERIFY2(read_resource(lead_in).has_value(), qPrintable(lead_in + " is not carried"));
    }

    // The pool a learner meets: many kinds of road and light, and no two
    // entries in a row alike.
    void the_pool_is_varied()
    {
        QSet<QString> roads, kinds, last;
        int not_dry_daylight = 0;
        for (int e = 1; e <= kHazardPoolSize; ++e) {
            const QJsonObject rec = record_of(QStringLiteral("HAZARDLIST.TXT"), e);
            const QString road = rec.value(QStringLiteral("road")).toString();
            roads << road;
            if (rec.value(QStringLiteral("conditions")).toString() != QLatin1String("dry daylight"))
                ++not_dry_daylight;
            // The same kind of hazard on the same kind of road twice running.
            QSet<QString> here;
            for (const QJsonValue& h : rec.value(QStringLiteral("hazards")).toArray()) {
                const QString kind = h.toObject().value(QStringLiteral("kind")).toString();
                kinds << kind;
                here << road + QLatin1Char('/') + kind;
            }
            QVERIFY2(!here.intersects(last),
                     qPrintable(QStringLiteral("entries %1 and %2 are alike").arg(e - 1).arg(e)));
            last = here;
        }
        QVERIFY(roads.size() >= 6);
        QVERIFY(not_dry_daylight >= 5);
        QVERIFY(kinds.size() >= 10);
    }
};

QTEST_GUILESS_MAIN(TestHazardContent)
#include "tst_hazard_content.moc"
