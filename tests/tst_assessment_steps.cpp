#include "kerbo_core.h"
#include "support/rule_values.h"

#include <QtTest>

namespace {
// Plays an assessment through the step rules as a form would, with every
// sound and clip ending as soon as it may, and notes what was played.
class Walk {
public:
    explicit Walk(MediaCheck has_media) : steps(values().hazard, std::move(has_media)) {}

    AssessmentSteps steps;
    QStringList heard;

    // Runs until the form would close, or `ticks` step ticks have passed.
    void run(int ticks = 200)
    {
        apply(steps.start());
        for (int i = 0; i < ticks && !closed; ++i) {
            if (steps.waiting)
                steps.grace_over(sound_length);
            apply(steps.tick(SoundNow{}, 9999));
        }
    }

    bool closed = false;
    double sound_length = 3.0;

private:
    void apply(const AssessmentActions& actions)
    {
        for (const AssessmentAction& a : actions) {
            switch (a.order) {
            case AssessmentOrder::PlaySound:
                heard << a.name;
                steps.sound_started(0);
                break;
            case AssessmentOrder::LoadClip:
            case AssessmentOrder::LoadReview:
                heard << a.name;
                apply(steps.clip_loaded(QStringLiteral("20.5")));
                break;
            case AssessmentOrder::EndClip:
                heard << QStringLiteral("score");
                break;
            case AssessmentOrder::ShowMissing:
                heard << QStringLiteral("missing: ") + a.name;
                break;
            case AssessmentOrder::StartScoreTimer:
                apply(steps.score_shown());
                break;
            case AssessmentOrder::MarkDone:
                heard << QStringLiteral("hazardass");
                break;
            case AssessmentOrder::Close:
                heard << QStringLiteral("close");
                closed = true;
                return;
            default:
                break;
            }
        }
    }
};

bool everything(const QString&)
{
    return true;
}

QStringList clip_run(const QString& voice, const QString& clip, const QString& review)
{
    return {voice, clip, "score", "LetsWatchAgain.mp3", review};
}
} // namespace

class TestAssessmentSteps : public QObject {
    Q_OBJECT
private slots:
    void init() { values() = RuleValues{}; }

    void whole_assessment_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("last_clip");

        QStringList stage1{"intro_1.mp3"};
        stage1 << clip_run("1_1.mp3", "08.MPG", "1_1_8VOX.MPG")
               << clip_run("1-4-26.mp3", "026.MPG", "1_4_26VO.MPG")
               << clip_run("1-6-65.mp3", "065.MPG", "1_6_65VO.MPG") << "End1.mp3"
               << "hazardass"
               << "close";
        QTest::newRow("stage 1") << 1 << QStringList() << stage1 << 4;
        QTest::newRow("stage 0 counts as stage 1") << 0 << QStringList() << stage1 << 4;

        QStringList stage3{"intro_3.mp3"};
        stage3 << clip_run("3-1-94.mp3", "094.MPG", "3_1_94VO.MPG")
               << clip_run("3-2-92.mp3", "092.MPG", "3_2_92VO.MPG")
               << clip_run("3-4-111.mp3", "111.MPG", "3_4_111V.MPG") << "End3.mp3"
               << "hazardass"
               << "close";
        QTest::newRow("stage 3 starts at clip 7") << 3 << QStringList() << stage3 << 10;

        // A clip that cannot be had is skipped with a message on the screen;
        // a commentary or a sound that cannot, without one. The assessment
        // still ends and counts.
        QStringList broken{"intro_2.mp3"};
        broken << clip_run("2-1-13.mp3", "013.MPG", "2_1_13VO.MPG") << "2-4-86.mp3"
               << "missing: " + missing_clip_text(2) << "2-5-126.mp3"
               << "126.MPG"
               << "score"
               << "LetsWatchAgain.mp3"
               << "hazardass"
               << "close";
        QTest::newRow("stage 2 with a clip, a commentary and the closing lost")
            << 2 << QStringList{"086.MPG", "2_5_126V.MPG", "End2.mp3"} << broken << 7;
    }

    void whole_assessment()
    {
        QFETCH(int, stage);
        QFETCH(QStringList, absent);
        QFETCH(QStringList, expected);
        QFETCH(int, last_clip);
        values().hazard.hazard_stage = stage;
        Walk walk([absent](const QString& name) { return !absent.contains(name); });
        walk.run();
        QCOMPARE(walk.heard, expected);
        QVERIFY(walk.closed);
        QCOMPARE(values().hazard.hazard_assess_clip, last_clip);
        QCOMPARE(walk.steps.clips_done, kAssessmentClipLimit);
    }

    // When a step may advance: never in the grace period or while a clip
    // loads; a sound when it has stopped, is back at 0 or has reached its
    // length; a clip when Getpos has reached its length.
    void advancing_data()
    {
        QTest::addColumn<int>("itempos");
        QTest::addColumn<QString>("slen");
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<double>("sound_at");
        QTest::addColumn<double>("clip_at");
        QTest::addColumn<bool>("advances");

        QTest::newRow("introduction playing") << 1 << "8.5" << false << true << 3.0 << 9999.0 << false;
        QTest::newRow("introduction at its end") << 1 << "8.5" << false << true << 8.5 << 9999.0 << true;
        QTest::newRow("introduction stopped") << 1 << "8.5" << false << false << 8.4 << 9999.0 << true;
        QTest::newRow("introduction length unknown") << 1 << "" << false << false << 0.0 << 9999.0 << false;
        QTest::newRow("grace period") << 1 << "8.5" << true << false << 0.0 << 9999.0 << false;
        QTest::newRow("clip playing") << 3 << "20.5" << false << false << 0.0 << 12.0 << false;
        QTest::newRow("clip unloaded") << 3 << "20.5" << false << false << 0.0 << 9999.0 << true;
        QTest::newRow("commentary playing") << 5 << "20.5" << false << false << 0.0 << 20.4 << false;
        QTest::newRow("commentary ended") << 5 << "20.5" << false << false << 0.0 << 20.5 << true;
        // A closing longer than the grace period is heard to its end...
        QTest::newRow("closing still speaking") << 6 << "8.6" << false << true << 5.1 << 9999.0 << false;
        // ...and one shorter than it closes as soon as the grace is over.
        QTest::newRow("short closing ended") << 6 << "3.2" << false << false << 3.2 << 9999.0 << true;
        QTest::newRow("score on show") << 99 << "20.5" << false << false << 0.0 << 9999.0 << false;
    }

    void advancing()
    {
        QFETCH(int, itempos);
        QFETCH(QString, slen);
        QFETCH(bool, waiting);
        QFETCH(bool, playing);
        QFETCH(double, sound_at);
        QFETCH(double, clip_at);
        QFETCH(bool, advances);
        values().hazard.hazard_stage = 1;
        values().hazard.hazard_assess_clip = 1;
        AssessmentSteps steps(values().hazard, everything);
        steps.itempos = itempos;
        steps.slen = slen;
        steps.waiting = waiting;
        steps.clips_done = itempos == 6 ? kAssessmentClipLimit : 0;
        const AssessmentActions actions = steps.tick(SoundNow{playing, sound_at}, clip_at);
        QCOMPARE(!actions.isEmpty() || steps.itempos != itempos, advances);
    }

    // The step timer keeps ticking while a clip loads; it must not start the
    // clip a second time.
    void loading_clip_blocks_steps()
    {
        values().hazard.hazard_stage = 1;
        values().hazard.hazard_assess_clip = 1;
        AssessmentSteps steps(values().hazard, everything);
        steps.itempos = 2;
        steps.slen = "0";
        steps.waiting = false;
        const AssessmentActions first = steps.tick(SoundNow{}, 9999);
        QCOMPARE(first.size(), 1);
        QCOMPARE(first[0].order, AssessmentOrder::LoadClip);
        QVERIFY(steps.loading());
        QVERIFY(steps.tick(SoundNow{}, 9999).isEmpty());
        QVERIFY(steps.tick(SoundNow{}, 9999).isEmpty());
        const AssessmentActions loaded = steps.clip_loaded("20.5");
        QVERIFY(!steps.loading());
        QCOMPARE(steps.itempos, 3);
        QCOMPARE(steps.slen, QString("20.5"));
        QCOMPARE(loaded.size(), 2);
        QCOMPARE(loaded[1].order, AssessmentOrder::StartScoring);
    }

    // A clip that does not open in time is skipped like a missing one; a
    // commentary that does not open just moves on to the next clip.
    void clip_that_does_not_open_data()
    {
        QTest::addColumn<int>("itempos");
        QTest::addColumn<int>("then");
        QTest::addColumn<bool>("message");
        QTest::newRow("scored clip") << 2 << 99 << true;
        QTest::newRow("commentary") << 4 << 1 << false;
    }

    void clip_that_does_not_open()
    {
        QFETCH(int, itempos);
        QFETCH(int, then);
        QFETCH(bool, message);
        values().hazard.hazard_stage = 1;
        values().hazard.hazard_assess_clip = 1;
        AssessmentSteps steps(values().hazard, everything);
        steps.itempos = itempos;
        steps.slen = "0";
        steps.waiting = false;
        QVERIFY(!steps.tick(SoundNow{}, 9999).isEmpty());
        const AssessmentActions actions = steps.clip_loaded(QString());
        QCOMPARE(steps.itempos, then);
        const bool shows_message = std::any_of(actions.begin(), actions.end(), [](const AssessmentAction& a) {
            return a.order == AssessmentOrder::ShowMissing;
        });
        QCOMPARE(shows_message, message);
    }

    // Every stage plays from the program's own resources: its introduction
    // and closing, and the lead-in, clip and commentary of its three clips.
    void every_stage_is_in_the_resources_data()
    {
        QTest::addColumn<int>("stage");
        for (int stage = 1; stage <= kAssessmentStages; ++stage)
            QTest::newRow(qPrintable(QStringLiteral("stage %1").arg(stage))) << stage;
    }

    void every_stage_is_in_the_resources()
    {
        QFETCH(int, stage);
        init_content_resources();
        QStringList names{stage_intro_sound(stage), stage_closing_sound(stage)};
        for (int clip = 3 * stage - 2; clip <= 3 * stage; ++clip) {
            const AssessmentClipNames n = assessment_clip_names(clip);
            names << n.voice << n.clip << n.review;
        }
        QStringList lost;
        for (const QString& name : names)
            if (!resource_exists(name))
                lost << name;
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1String(", "))));

        // A whole run plays every one of them and records the stage.
        values().hazard.hazard_stage = stage;
        Walk walk([](const QString& name) { return resource_exists(name); });
        walk.run();
        QVERIFY(walk.closed);
        QVERIFY(walk.heard.contains(QStringLiteral("hazardass")));
        QVERIFY(!walk.heard.join(' ').contains(QLatin1String("missing")));
    }
};

QTEST_GUILESS_MAIN(TestAssessmentSteps)
#include "tst_assessment_steps.moc"
