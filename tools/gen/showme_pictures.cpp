// Which "Show me, Tell me" pictures there are, and at what size.
#include "showme_pictures.h"

namespace {
// One picture sits beside its answer; the first car page has a pair side by
// side, each a little smaller.
const QSize kSingle(240, 180);
const QSize kOfPair(200, 150);
} // namespace

QStringList showme_picture_names()
{
    QStringList names{QStringLiteral("SMCAR01A"), QStringLiteral("SMCAR01B")};
    for (int i = 2; i <= 13; ++i)
        names << QStringLiteral("SMCAR%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("SMBIKE%1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

QImage draw_showme_picture(const QString& name)
{
    if (!showme_picture_names().contains(name))
        return QImage();
    if (name.startsWith(QLatin1String("SMBIKE")))
        return showme_bike_picture(name, kSingle);
    return showme_car_picture(name, name.startsWith(QLatin1String("SMCAR01")) ? kOfPair : kSingle);
}
