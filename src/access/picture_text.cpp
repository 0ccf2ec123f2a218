/*
 * Turns a JSON object of picture names and texts into a lookup table. Names pass through
 * picture_key both when the list is read and when a text is looked up, so folder, extension and
 * case make no difference. The built-in list is read once, on the first lookup, and an unreadable
 * one leaves every text empty.
 */
#include "picture_text.h"

#include "content/resource_store.h"

#include <QJsonDocument>
#include <QJsonObject>

QHash<QString, QString> parse_picture_texts(const QByteArray& json, QString* problem)
{
    QHash<QString, QString> texts;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject()) {
        if (problem)
            *problem =
                QStringLiteral("The list of picture texts cannot be read: %1").arg(error.errorString());
        return texts;
    }
    const QJsonObject list = document.object();
    for (auto it = list.begin(); it != list.end(); ++it) {
        // A value that is not a string becomes an empty text and is dropped like a blank one.
        const QString text = it.value().toString().trimmed();
        if (!text.isEmpty())
            texts.insert(picture_key(it.key()), text);
    }
    if (problem)
        problem->clear();
    return texts;
}

QString picture_key(const QString& picture_name)
{
    QString key = picture_name.trimmed();
    key = key.mid(qMax(key.lastIndexOf(QLatin1Char('\\')), key.lastIndexOf(QLatin1Char('/'))) + 1);
    const int dot = key.lastIndexOf(QLatin1Char('.'));
    // A leading dot does not start an extension: ".sg01" stays whole, while "sg01.v2.jpg" gives
    // "SG01.V2".
    if (dot > 0)
        key.truncate(dot);
    return key.toUpper();
}

QString picture_text(const QString& picture_name)
{
    static const QHash<QString, QString> texts = [] {
        const std::optional<QByteArray> list = read_resource(QStringLiteral("PICTURE_TEXT.JSON"));
        return list ? parse_picture_texts(*list) : QHash<QString, QString>();
    }();
    return texts.value(picture_key(picture_name));
}
