#include "WebLinks.h"

#include "UiHelpers.h"

#include <QDesktopServices>

void open_web_page(QWidget* screen, WebPage page)
{
    const QUrl url = web_page_url(page);
    if (!url.isValid()) {
        report_problem(screen,
                       QStringLiteral("The web page address \"%1\" in the settings is not a web address "
                                      "(it must begin with http:// or https://).")
                           .arg(web_page_address(page)));
        return;
    }
    if (!QDesktopServices::openUrl(url))
        report_problem(screen, QStringLiteral("The web page %1 could not be opened. Please check that a web "
                                              "browser is installed.")
                                   .arg(url.toDisplayString()));
}
