// How far the play position that click scoring reads lies from the picture
// on screen: plays the mock test's clip through the program's own player and,
// for every frame handed to the video sink, compares the position read at
// that moment with the frame's own time. Also the CPU share of one core and
// the peak memory while the clip plays, beside two references measured in the
// same run: the clip with no picture (sound only), and the clip shown in Qt's
// stock QVideoWidget. Each runs in a process of its own, so each peak memory
// is its own.
//
// Under a display (xvfb-run -a -s "-screen 0 1920x1080x24") the picture fills
// the screen as the mock test's does; without one it plays on the offscreen
// platform in a 720 x 540 window.
#include "kerbo_ui.h"

#include <QApplication>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QProcess>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
double cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double peak_mib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t i = size_t(std::ceil(p / 100.0 * double(values.size()))) - 1;
    return values[std::min(i, values.size() - 1)];
}

struct Run {
    std::vector<double> offsets_ms; // |position read - frame time|
    std::vector<double> signed_ms;
    std::vector<double> frame_gaps_ms;
    double wall = 0;
    double cpu = 0;
    bool ended = false;
};

enum class Mode { SoundOnly, Program, StockWidget };

void show_picture(QWidget& host)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        host.resize(720, 540);
        host.show();
    } else {
        host.showFullScreen();
    }
}

// The frame hook: the position the scoring timer would read, against the
// time of the frame being handed over.
void watch_frames(QVideoSink* sink, QObject* context, Run& run, const std::function<double()>& position)
{
    auto last_frame = std::make_shared<double>(-1);
    QObject::connect(sink, &QVideoSink::videoFrameChanged, context,
                     [&run, position, last_frame](const QVideoFrame& frame) {
                         if (!frame.isValid() || frame.startTime() < 0)
                             return;
                         const double frame_s = double(frame.startTime()) / 1e6;
                         const double read_s = position();
                         run.signed_ms.push_back((read_s - frame_s) * 1000.0);
                         run.offsets_ms.push_back(std::abs(read_s - frame_s) * 1000.0);
                         if (*last_frame >= 0)
                             run.frame_gaps_ms.push_back((frame_s - *last_frame) * 1000.0);
                         *last_frame = frame_s;
                     });
}

Run play(const QString& path, Mode mode)
{
    Run run;
    QWidget host;
    host.setObjectName(QStringLiteral("Form_Hazard_Test"));
    QElapsedTimer wall;
    double cpu0 = 0;
    if (mode == Mode::StockWidget) {
        // Qt's own video widget, as the player used before: the reference.
        QMediaPlayer player;
        QAudioOutput audio;
        player.setAudioOutput(&audio);
        auto* video = new QVideoWidget(&host);
        video->setAspectRatioMode(Qt::IgnoreAspectRatio);
        player.setVideoOutput(video);
        show_picture(host);
        video->setGeometry(host.rect());
        watch_frames(video->videoSink(), &host, run,
                     [&player] { return double(player.position()) / 1000.0; });
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &host,
                         [&run](QMediaPlayer::MediaStatus s) {
                             if (s == QMediaPlayer::EndOfMedia)
                                 run.ended = true;
                         });
        cpu0 = cpu_seconds();
        wall.start();
        player.setSource(QUrl::fromLocalFile(path));
        player.play();
        wait_until(
            &host, [&] { return run.ended; }, 120000);
    } else {
        QtMediaPlayer player(mode == Mode::Program ? &host : nullptr);
        player.setStretchToFit(true);
        if (mode == Mode::Program)
            show_picture(host);
        QObject::connect(&player, &MediaPlayer::EndOfStream, &host, [&] { run.ended = true; });
        cpu0 = cpu_seconds();
        wall.start();
        player.setURL(path);
        if (mode == Mode::Program) {
            player.videoWidget()->setGeometry(host.rect());
            // The player's own surface is made when the first file is set.
            if (auto* sink = player.videoWidget()->findChild<QVideoSink*>())
                watch_frames(sink, &host, run, [&player] { return player.currentPosition(); });
        }
        wait_until(
            &host, [&] { return run.ended; }, 120000);
    }
    run.wall = double(wall.elapsed()) / 1000.0;
    run.cpu = cpu_seconds() - cpu0;
    return run;
}

struct Figures {
    double cpu_share = 0, peak = 0, p50 = 0, p99 = 0, max = 0, signed_p50 = 0, gap_p50 = 0, gap_p99 = 0;
    int frames = 0;
    bool ok = false;
};

// One mode, measured in this process; the figures on one line for the parent.
int run_mode(Mode mode)
{
    init_content_resources();
    QString name = hazard_pool_clip(1);
    const QString path = extract_media(name);
    if (path.isEmpty()) {
        std::fprintf(stderr, "bench_hazard_clock: the clip %s is not in this program\n", qPrintable(name));
        return 1;
    }
    const Run run = play(path, mode);
    std::printf("FIGURES %.2f %.1f %.1f %.1f %.1f %.1f %.1f %.1f %zu %d\n",
                100.0 * run.cpu / std::max(run.wall, 0.001), peak_mib(), percentile(run.offsets_ms, 50),
                percentile(run.offsets_ms, 99), percentile(run.offsets_ms, 100),
                percentile(run.signed_ms, 50), percentile(run.frame_gaps_ms, 50),
                percentile(run.frame_gaps_ms, 99), run.offsets_ms.size(), run.ended ? 1 : 0);
    return run.ended ? 0 : 1;
}

Figures measure(const QString& program, const QString& mode)
{
    Figures f;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("--mode"), mode});
    child.waitForFinished(180000);
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("FIGURES "))
            continue;
        const QList<QByteArray> v = line.mid(8).split(' ');
        if (v.size() < 10)
            break;
        f.cpu_share = v[0].toDouble();
        f.peak = v[1].toDouble();
        f.p50 = v[2].toDouble();
        f.p99 = v[3].toDouble();
        f.max = v[4].toDouble();
        f.signed_p50 = v[5].toDouble();
        f.gap_p50 = v[6].toDouble();
        f.gap_p99 = v[7].toDouble();
        f.frames = v[8].toInt();
        f.ok = v[9] == "1" && child.exitCode() == 0;
    }
    return f;
}
} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (const int i = int(args.indexOf(QStringLiteral("--mode"))); i > 0 && i + 1 < args.size()) {
        const QString mode = args.at(i + 1);
        return run_mode(mode == QLatin1String("sound")    ? Mode::SoundOnly
                        : mode == QLatin1String("widget") ? Mode::StockWidget
                                                          : Mode::Program);
    }

    const QString self = app.applicationFilePath();
    const Figures sound = measure(self, QStringLiteral("sound"));
    const Figures clip = measure(self, QStringLiteral("program"));
    const Figures stock = measure(self, QStringLiteral("widget"));

    std::printf("clip %s on the %s platform%s\n", qPrintable(hazard_pool_clip(1)), qPrintable(app.platformName()),
                app.platformName() == QLatin1String("offscreen") ? " (720 x 540)" : ", full screen");
    std::printf(
        "                         CPU of one core   peak memory   position vs frame |ms| p50 / p99 / max"
        "   frames\n");
    const auto row = [](const char* what, const Figures& f, bool frames) {
        if (!f.ok) {
            std::printf("  %-22s did not play to its end\n", what);
            return;
        }
        if (frames)
            std::printf("  %-22s %8.1f %%        %6.1f MiB    %6.1f / %6.1f / %6.1f          %5d\n", what,
                        f.cpu_share, f.peak, f.p50, f.p99, f.max, f.frames);
        else
            std::printf("  %-22s %8.1f %%        %6.1f MiB\n", what, f.cpu_share, f.peak);
    };
    row("program's player", clip, true);
    row("stock QVideoWidget", stock, true);
    row("sound only", sound, false);
    std::printf("reference, one frame's spacing in the same run, ms: p50 %.1f  p99 %.1f\n", clip.gap_p50,
                clip.gap_p99);
    std::printf("goal: p99 within 40 ms, under 15 %% of a core: %s\n",
                clip.ok && clip.p99 <= 40.0 && clip.cpu_share < 15.0 ? "met" : "missed");
    return clip.ok && sound.ok && stock.ok ? 0 : 1;
}
