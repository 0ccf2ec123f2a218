// The question pictures and the "Show me, Tell me" answer pictures, written as
// JPEG under their names without an extension. Signs stand on light grey;
// scenes are drawn with the road view.
#include "pictures.h"

#include "scenes.h"
#include "showme_pictures.h"
#include "sign_kit.h"
#include "signs.h"

#include <QDir>
#include <QImageWriter>

#include <cstdio>

namespace {

const QColor kSignBackground(226, 228, 230);

// Question pictures sit in a 270 x 224 area; the four picture answers of one
// question are 76 x 74, all drawn at the same scale.
const QStringList kAnswerSigns = {"TS4035C", "TS4035F", "TS4039", "TS4035I"};
const QStringList kSigns = {"TS4035C", "TS4035F", "TS4039", "TS4035I", "TS4050", "TS4587", "TS4684",
                            "TS4693A", "TS4703",  "TS4715", "TS4650",  "TS4656", "TS4664", "TS4646",
                            "TS4647",  "TS4669",  "TS4670", "TS4671",  "TS4672", "TS4674", "TS4578"};

// The catalogue's signs and the SG signs, markings and signals.
const QStringList& all_signs()
{
    static const QStringList names = kSigns + signs::more_sign_names();
    return names;
}

QImage sign_picture(const QString& name, QSize size)
{
    const int k = 4; // drawn large, then reduced, for clean edges
    QImage big(size * k, QImage::Format_RGB32);
    big.fill(kSignBackground);
    {
        QPainter p(&big);
        const double margin = std::min(size.width(), size.height()) * k * 0.06;
        signs::draw_named(p, name,
                          QRectF(QPointF(0, 0), QSizeF(size * k)).adjusted(margin, margin, -margin, -margin));
    }
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool write_jpeg(const QImage& img, const QString& path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    writer.setOptimizedWrite(true);
    if (!writer.write(img.convertToFormat(QImage::Format_RGB32))) {
        std::fprintf(stderr, "could not write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

QStringList scene_names()
{
    return {"R8022", "P0545", "P0556", "VL2006", "P0562", "R8522", "P0602",   "J7503", "P0612A",
            "P0616", "R8524", "P0632", "P0671",  "J7515", "R8535", "P0827_1", "P0816"};
}

QImage draw_scene(const QString& name)
{
    QImage img = street_scene(name);
    if (img.isNull())
        img = road_scene(name);
    if (img.isNull())
        img = plan_scene(name);
    return img;
}

QStringList picture_names()
{
    return all_signs() + scene_names() + showme_picture_names();
}

QImage draw_picture(const QString& name)
{
    if (kAnswerSigns.contains(name))
        return sign_picture(name, QSize(76, 74));
    if (all_signs().contains(name))
        return sign_picture(name, QSize(270, 224));
    if (const QImage answer = draw_showme_picture(name); !answer.isNull())
        return answer;
    return draw_scene(name);
}

int make_pictures(const QString& dir, const QString& only)
{
    QDir().mkpath(dir);
    int written = 0;
    for (const QString& name : picture_names()) {
        if (!only.isEmpty() && name != only)
            continue;
        const QImage img = draw_picture(name);
        if (img.isNull()) {
            std::fprintf(stderr, "no drawing for %s\n", qPrintable(name));
            return 1;
        }
        if (!write_jpeg(img, dir + QLatin1Char('/') + name))
            return 1;
        ++written;
    }
    return written > 0 ? 0 : 1;
}
