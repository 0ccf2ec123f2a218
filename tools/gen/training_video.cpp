// Frames of the four training sections (HT1.WMV to HT4.WMV). Each has one
// part for each line of its narration; the lengths of the parts come from
// the narration as recorded.
#include "training_cards.h"
#include "training_scenes.h"

#include <QStringList>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using namespace training;

using Part = std::function<QImage(double t, double length)>;

// Writes row by row because QImage pads each row to a multiple of 4 bytes. Only width * 3 bytes of
// a row are picture, and padding in the stream would shift all that follows.
void write_rgb(const QImage& img)
{
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y)
        std::fwrite(rgb.constScanLine(y), 1, size_t(rgb.width()) * 3, stdout);
}

// A drive played from `from`, its labels on, fading in and out.
Part footage(const Drive& drive, double from = 0, const QString& title = {})
{
    // A Part is copied freely, so the drive is held by a shared pointer: the copies share one
    // world instead of each carrying its own.
    auto d = std::make_shared<Drive>(drive);
    return [d, from, title](double t, double length) {
        // Stops one frame of 0.04 s before the end, so narration longer than the drive holds the
        // last picture. A drive of 30 s asked for 35 s shows 29.96 s.
        QImage img = d->frame(std::min(from + t, d->seconds - 0.04), true);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        if (!title.isEmpty())
            caption(p, title);
        // Comes last so that the title fades with the picture. It goes by the time in the part,
        // not in the drive, so footage begun at 4 s still fades in.
        dim(p, fade(t, length));
        return img;
    };
}

// One part, then another from a share of the length on.
Part then(Part first, double share, Part second)
{
    // Each half gets its own clock and length, so both fade as if they stood alone. With length 20
    // and share 0.55 the first runs for 11 s; at 11 s the second starts from 0 with 9 s to fill.
    return [first, share, second](double t, double length) {
        const double cut = length * share;
        return t < cut ? first(t, cut) : second(t - cut, length - cut);
    };
}

Part card(QImage (*draw)(double, double))
{
    return [draw](double t, double length) { return draw(t, length); };
}

Part title(const Drive& backdrop_drive, int section, const QString& big, const QString& small)
{
    // Drawn once, while the list of parts is built, and shared by all frames of the card. The
    // labels are off so they do not show behind the text.
    const QImage backdrop = backdrop_drive.frame(3.0, false);
    const QString kicker = QStringLiteral("Hazard perception training: section %1").arg(section);
    return [=](double t, double length) { return title_card(backdrop, kicker, big, small, t, length); };
}

Part closing(const Drive& backdrop_drive, int section, const QString& big)
{
    const QImage backdrop = backdrop_drive.frame(3.0, false);
    const QString kicker = QStringLiteral("End of section %1").arg(section);
    const QString next = QStringLiteral("Next: the stage %1 assessment, from the training menu").arg(section);
    return [=](double t, double length) { return title_card(backdrop, kicker, big, next, t, length); };
}

// Builds the parts in the order of the narration: 9, 8, 8 and 7 for sections 1 to 4. Adding or
// removing one changes how many lengths training_frames asks for. The drive used behind the title
// also serves the closing card, and is built once for both.
std::vector<Part> parts_of(int section)
{
    switch (section) {
    case 1: {
        const Drive street = street_scene();
        return {title(street, 1, QStringLiteral("Developing hazards"),
                      QStringLiteral("What they are, and how your responses are scored")),
                footage(street),
                footage(assessment_drive(), 4.0, QStringLiteral("A developing hazard")),
                footage(emerging_scene()),
                card(scoring_window_card),
                card(early_response_card),
                card(pattern_card),
                card(test_facts_card),
                closing(street, 1, QStringLiteral("Watch, respond, and respond again"))};
    }
    case 2: {
        const Drive scan = scanning_scene();
        return {title(scan, 2, QStringLiteral("Reading the road"),
                      QStringLiteral("Scanning, mirrors, and the clues ahead")),
                footage(scan),
                card(look_ahead_card),
                footage(mirrors_scene()),
                footage(pull_out_scene()),
                card(signs_card),
                footage(what_if_scene()),
                closing(scan, 2, QStringLiteral("Look, read, and ask: what if?"))};
    }
    case 3: {
        const Drive cycle = cyclist_scene();
        return {title(cycle, 3, QStringLiteral("Vulnerable road users"),
                      QStringLiteral("Pedestrians, cyclists, motorcyclists and horse riders")),
                footage(ball_scene()),
                then(footage(crossing_scene()), 0.5, card(white_stick_card)),
                footage(cycle),
                footage(motorbike_scene()),
                footage(horse_scene()),
                [](double t, double length) {
                    return list_card(
                        QStringLiteral("Look out too for"),
                        {QStringLiteral(
                             "Powered wheelchairs and mobility scooters: slow, at most 8 mph on the road"),
                         QStringLiteral("Learner drivers and new riders: they may hesitate or stop suddenly"),
                         QStringLiteral("Give them time, and room")},
                        t, length);
                },
                closing(cycle, 3, QStringLiteral("More vulnerable: more time, more room"))};
    }
    // Stands for section 4, as training_frames turns away other numbers before calling.
    default: {
        const Drive rural = rural_scene();
        return {title(rural, 4, QStringLiteral("Driving conditions"),
                      QStringLiteral("Night, rain, fog, country roads and motorways")),
                footage(night_scene()),
                then(footage(rain_scene()), 0.55, card(stopping_card)),
                footage(fog_scene()),
                footage(rural),
                footage(motorway_scene()),
                closing(rural, 4, QStringLiteral("Look ahead, slow down, respond early"))};
    }
    }
}

} // namespace

// training <section 1-4> <part lengths in seconds...>: raw RGB frames to stdout.
// training <section> still <part> <seconds> <out.png> [part length]: one frame.
int training_frames(const QStringList& args)
{
    // A missing or unreadable argument gives 0, which the range test below refuses.
    const int section = args.value(0).toInt();
    if (section < 1 || section > 4) {
        std::fprintf(stderr, "training needs a section from 1 to 4\n");
        return 2;
    }
    // Built before the lengths are checked, because the check needs the number of parts.
    const std::vector<Part> parts = parts_of(section);
    if (args.value(1) == QLatin1String("still") && args.size() >= 5) {
        // A negative number becomes a huge size_t, so the one test below catches both ends.
        const size_t part = size_t(args.at(2).toInt());
        if (part >= parts.size())
            return 2;
        // The length matters even for a single frame, since fades and the cut in then() depend on
        // it.
        const double length = args.size() > 5 ? args.at(5).toDouble() : 20.0;
        return parts[part](args.at(3).toDouble(), length).save(args.at(4)) ? 0 : 1;
    }
    // Messages go to stderr, as stdout carries the frames. The first argument is the section and
    // is not counted.
    if (size_t(args.size() - 1) != parts.size()) {
        std::fprintf(stderr, "training section %d needs %zu part lengths (one line of narration each)\n",
                     section, parts.size());
        return 2;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        const double length = args.at(int(i) + 1).toDouble();
        // Runs at 25 frames a second and rounds each part by itself, so a part is at most half a
        // frame off: 4.33 s is 108.25, which gives 108 frames.
        const int frames = int(std::lround(length * 25));
        for (int f = 0; f < frames; ++f)
            write_rgb(parts[i](f / 25.0, length));
    }
    return 0;
}
