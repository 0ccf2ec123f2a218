#include "kerbo_ui.h"
#include "support/FakeMediaPlayer.h"

#include <QtTest>

namespace {
// Saves a picture of a screen when KERBO_SHOT_DIR names a folder.
void shoot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("KERBO_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

HazardClipRecord sample_record()
{
    HazardClipRecord r;
    r.played = true;
    r.clip_length = 55;
    r.window_start = {13.88, 0};
    r.window_end = {22.68, 0};
    r.click_times = {5.0, 15.7, 18.0};
    r.scoring_click = {1, -1};
    r.window_points = {4, 0};
    r.points = 4;
    r.max_points = 5;
    return r;
}
} // namespace

class TestHazardScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        init_content_resources();
        set_wait_time_scale(0);
    }
    void init() { global_state = GlobalState{}; }
    void cleanup() { unload_all_forms(); }

    void the_timeline_puts_each_click_where_it_fell();
};

void TestHazardScreens::the_timeline_puts_each_click_where_it_fell()
{
    HazardTimeline strip;
    strip.resize(552, strip.sizeHint().height());
    HazardClipRecord r = sample_record();
    strip.set_record(r);
    shoot(&strip, QStringLiteral("timeline"));
    const QImage picture = strip.grab().toImage();
    const double dpr = picture.devicePixelRatio();
    // The darkest pixel within a pixel of where that second lies.
    auto pixel_at = [&](double seconds, int y) {
        const double x = 1 + (strip.width() - 2) * seconds / 55.0;
        QColor darkest = Qt::white;
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c(picture.pixel(int(std::lround((x + dx) * dpr)), int(y * dpr)));
            if (c.lightness() < darkest.lightness())
                darkest = c;
        }
        return darkest;
    };
    // Below the bar only the ticks reach: the scoring one orange, the others dark.
    const int below = strip.height() - 3;
    QVERIFY(pixel_at(15.7, below).red() > 200 && pixel_at(15.7, below).blue() < 80);
    QVERIFY(pixel_at(5.0, below).lightness() < 80);
    QCOMPARE(pixel_at(30.0, below).lightness() > 200, true);

    r.void_info = {HazardVoidReason::Rhythm, 6, 1.38};
    r.points = 0;
    strip.set_record(r);
    QVERIFY(strip.toolTip().contains(QLatin1String("6 clicks within 1.4 seconds")));
    shoot(&strip, QStringLiteral("timeline_void"));
}

QTEST_MAIN(TestHazardScreens)
#include "tst_hazard_screens.moc"
