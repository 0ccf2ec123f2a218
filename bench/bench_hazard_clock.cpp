// How far the play position that click scoring reads lies from the picture
// on screen: plays the mock test's clip through the program's own player,
// headless, and for every frame handed to the video sink compares the
// position read at that moment with the frame's own time. Also the CPU share
// of one core while the clip plays, beside the same clip played with no
// picture (sound only) as the reference.
#include "kerbo_ui.h"

#include <QApplication>
#include <QElapsedTimer>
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
    double last_position = 0;
    QString status;
};

Run play(const QString& path, bool with_picture)
{
    Run run;
    QWidget host;
    host.resize(720, 540);
    QtMediaPlayer player(with_picture ? &host : nullptr);
    double last_frame = -1;
    if (with_picture) {
        player.videoWidget()->setGeometry(host.rect());
        host.show();
        QObject::connect(player.videoWidget()->videoSink(), &QVideoSink::videoFrameChanged, &host,
                         [&](const QVideoFrame& frame) {
                             if (!frame.isValid() || frame.startTime() < 0)
                                 return;
                             const double frame_s = double(frame.startTime()) / 1e6;
                             const double read_s = player.currentPosition();
                             run.signed_ms.push_back((read_s - frame_s) * 1000.0);
                             run.offsets_ms.push_back(std::abs(read_s - frame_s) * 1000.0);
                             if (last_frame >= 0)
                                 run.frame_gaps_ms.push_back((frame_s - last_frame) * 1000.0);
                             last_frame = frame_s;
                         });
    }
    QObject::connect(&player, &MediaPlayer::EndOfStream, &host, [&] { run.ended = true; });
    QElapsedTimer wall;
    const double cpu0 = cpu_seconds();
    wall.start();
    player.setURL(path);
    wait_until(
        &host, [&] { return run.ended; }, 120000);
    run.wall = double(wall.elapsed()) / 1000.0;
    run.cpu = cpu_seconds() - cpu0;
    run.last_position = player.currentPosition();
    run.status = player.status();
    return run;
}
} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    init_content_resources();
    QString name = kHazardPoolClip;
    const QString path = extract_media(name);
    if (path.isEmpty()) {
        std::fprintf(stderr, "bench_hazard_clock: the clip %s is not in this program\n", qPrintable(name));
        return 1;
    }

    const Run reference = play(path, false);
    const Run clip = play(path, true);

    std::printf("clip %s, %zu frames handed to the sink, played %.1f s\n", qPrintable(name),
                clip.offsets_ms.size(), clip.wall);
    std::printf("position read vs frame time, |ms|: p50 %.1f  p99 %.1f  max %.1f  (signed p50 %.1f)\n",
                percentile(clip.offsets_ms, 50), percentile(clip.offsets_ms, 99),
                percentile(clip.offsets_ms, 100), percentile(clip.signed_ms, 50));
    std::printf("reference, one frame's spacing in the same run, ms: p50 %.1f  p99 %.1f\n",
                percentile(clip.frame_gaps_ms, 50), percentile(clip.frame_gaps_ms, 99));
    std::printf("CPU share of one core while playing: %.1f %%  (reference, sound only: %.1f %%)\n",
                100.0 * clip.cpu / std::max(clip.wall, 0.001),
                100.0 * reference.cpu / std::max(reference.wall, 0.001));
    std::printf("goal: p99 within 40 ms, under 15 %% of a core: %s\n",
                percentile(clip.offsets_ms, 99) <= 40.0 && clip.cpu / std::max(clip.wall, 0.001) < 0.15
                    ? "met"
                    : "missed");
    if (!clip.ended || !reference.ended)
        std::printf("did not end: with picture at %.1f s (%s), sound only at %.1f s (%s)\n",
                    clip.last_position, qPrintable(clip.status), reference.last_position,
                    qPrintable(reference.status));
    return clip.ended && reference.ended ? 0 : 1;
}
