#pragma once

#include "web_pages.h"

class QWidget;

// Opens the page in the user's web browser (never through a shell); a bad
// address or a browser that does not start is reported on `screen`.
void open_web_page(QWidget* screen, WebPage page);
