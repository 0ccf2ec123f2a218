// kerbo_gen: draws the pictures and the frames of the clips of the content
// set. tools/make_content.sh runs it; see tools/README.md.
#include "drive.h"
#include "drive_kit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QStringList>

#include <cstdio>
#include <iostream>

int make_pictures(const QString& dir, const QString& only);
int intro_frames(const QStringList& args);
int training_frames(const QStringList& args);
int make_splash(const QString& path, int scale);

namespace {

Drive drive_named(const QString& name)
{
    if (const DriveRow* row = find_drive_row(name))
        return table_drive(*row);
    return assessment_drive();
}

bool known_drive(const QString& name)
{
    return name == QLatin1String("assessment") || find_drive_row(name);
}

int usage()
{
    std::cerr << "usage: kerbo_gen frames <drive> [commentary]   raw RGB frames to stdout\n"
                 "       kerbo_gen sound <drive> <out.wav>\n"
                 "       kerbo_gen still <drive> <seconds> <out.png> [commentary]\n"
                 "       kerbo_gen seconds <drive>\n"
                 "       kerbo_gen drives                  the table drives: clip, commentary clip or -\n"
                 "       kerbo_gen record <out.json>       what every hazard clip holds, and when\n"
                 "  (a drive is 'assessment' or a clip of the table, e.g. 0_001.MPG)\n"
                 "       kerbo_gen pictures <dir> [name]\n"
                 "       kerbo_gen splash <out.png>                         the start-up picture, at 2x\n"
                 "       kerbo_gen intro <six section lengths in seconds>      raw RGB frames to stdout\n"
                 "       kerbo_gen training <1-4> <part lengths in seconds>    raw RGB frames to stdout\n"
                 "       kerbo_gen training <1-4> still <part> <seconds> <out.png> [part length]\n";
    return 2;
}

void write_rgb(const QImage& img)
{
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y)
        std::fwrite(rgb.constScanLine(y), 1, size_t(rgb.width()) * 3, stdout);
}

bool write_wav(const QString& path, const std::vector<short>& samples, int rate)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    auto u32 = [&](quint32 v) {
        char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
        f.write(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
        f.write(b, 2);
    };
    const quint32 bytes = quint32(samples.size() * 2);
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(quint32(rate));
    u32(quint32(rate * 2));
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (short s : samples)
        u16(quint16(s));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString cmd = args.at(0);

    if (cmd == QLatin1String("frames") && args.size() >= 2 && known_drive(args.at(1))) {
        const Drive d = drive_named(args.at(1));
        const bool commentary = args.size() > 2 && args.at(2) == QLatin1String("commentary");
        const int frames = int(std::lround(d.seconds * 25));
        for (int i = 0; i < frames; ++i)
            write_rgb(d.frame(i / 25.0, commentary));
        return 0;
    }
    if (cmd == QLatin1String("sound") && args.size() == 3 && known_drive(args.at(1))) {
        const Drive d = drive_named(args.at(1));
        return write_wav(args.at(2), drive_sound(d, 44100), 44100) ? 0 : 1;
    }
    if (cmd == QLatin1String("still") && args.size() >= 4 && known_drive(args.at(1))) {
        const Drive d = drive_named(args.at(1));
        const bool commentary = args.size() > 4 && args.at(4) == QLatin1String("commentary");
        return d.frame(args.at(2).toDouble(), commentary).save(args.at(3)) ? 0 : 1;
    }
    if (cmd == QLatin1String("seconds") && args.size() == 2 && known_drive(args.at(1))) {
        std::cout << drive_named(args.at(1)).seconds << "\n";
        return 0;
    }
    // Table drives.
    if (cmd == QLatin1String("drives")) {
        for (const DriveRow& r : drive_table())
            std::cout << r.name << "\t" << (r.review ? r.review : "-") << "\n";
        return 0;
    }
    if (cmd == QLatin1String("record") && args.size() == 2) {
        QFile f(args.at(1));
        return f.open(QIODevice::WriteOnly) && f.write(drive_record()) > 0 ? 0 : 1;
    }
    if (cmd == QLatin1String("splash") && args.size() >= 2)
        return make_splash(args.at(1), 2);
    if (cmd == QLatin1String("pictures") && args.size() >= 2)
        return make_pictures(args.at(1), args.size() > 2 ? args.at(2) : QString());
    if (cmd == QLatin1String("intro"))
        return intro_frames(args.mid(1));
    if (cmd == QLatin1String("training"))
        return training_frames(args.mid(1));
    return usage();
}
