#include "web_pages.h"

#include <QSettings>

namespace {
QString setting_key(WebPage page)
{
    return page == WebPage::Brand ? QStringLiteral("web/brand_page") : QStringLiteral("web/publisher_page");
}

QString default_address(WebPage page)
{
    return page == WebPage::Brand ? QStringLiteral("https://orvan.example/")
                                  : QStringLiteral("https://publisher.orvan.example/");
}
} // namespace

QString web_page_address(WebPage page)
{
    const QSettings settings(QStringLiteral("kerbo"), QStringLiteral("kerbo"));
    return settings.value(setting_key(page), default_address(page)).toString().trimmed();
}

QUrl web_page_url(WebPage page)
{
    const QUrl url(web_page_address(page), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}
