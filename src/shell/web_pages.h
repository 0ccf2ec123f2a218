#pragma once

#include <QString>
#include <QUrl>

// The brand's and the publisher's web pages. Their addresses are settings of
// the program ("web/brand_page", "web/publisher_page" in kerbo.conf of the
// user's configuration folder), with built-in defaults.
enum class WebPage { Brand, Publisher };

QString web_page_address(WebPage page);
// The address as a URL, or an invalid URL unless it is a plain http or https
// address: a setting must not make the program open files or run anything.
QUrl web_page_url(WebPage page);
