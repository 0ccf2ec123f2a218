// Extracting a clip to the scratch folder against a plain copy of the same
// file, in turns, in one run; and the process's peak memory around it.
#include "content/resource_store.h"
#include "kerbo_core.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <vector>

namespace {
double peak_mib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    init_content_resources();
    const QString clip = app.arguments().value(1, QStringLiteral("08.MPG"));
    constexpr int runs = 21;

    const double peak_before = peak_mib();
    QString name = clip;
    const QString extracted = extract_media(name);
    if (extracted.isEmpty()) {
        std::fprintf(stderr, "bench_extract_media: %s is not in the content\n", qPrintable(clip));
        return 1;
    }
    const double peak_after = peak_mib();
    const qint64 bytes = QFile(extracted).size();

    QTemporaryDir dir;
    const std::filesystem::path source = extracted.toStdString();
    const std::filesystem::path copy = dir.filePath(QStringLiteral("copy")).toStdString();
    std::vector<double> t_extract, t_same, t_copy;
    for (int i = 0; i < runs; ++i) {
        QFile::remove(extracted); // a fresh write each time
        QElapsedTimer clock;
        clock.start();
        name = clip;
        extract_media(name);
        t_extract.push_back(clock.nsecsElapsed() / 1e6);

        clock.restart();
        name = clip;
        extract_media(name); // the same bytes are already there
        t_same.push_back(clock.nsecsElapsed() / 1e6);

        std::filesystem::remove(copy);
        clock.restart();
        std::filesystem::copy_file(source, copy);
        t_copy.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double copy_ms = median(t_copy);
    std::printf("%s, %.1f MiB, %d runs in turn (medians)\n", qPrintable(clip), bytes / 1048576.0, runs);
    std::printf("  extract_media, new file     %7.2f ms   %.2f x copy\n", median(t_extract),
                median(t_extract) / copy_ms);
    std::printf("  extract_media, same bytes   %7.2f ms   %.2f x copy\n", median(t_same),
                median(t_same) / copy_ms);
    std::printf("  plain file copy             %7.2f ms\n", copy_ms);
    std::printf("  peak memory: %.1f MiB before the first extraction, %.1f MiB after (+%.1f)\n", peak_before,
                peak_after, peak_after - peak_before);
    return 0;
}
