/*
 * Holds the page numbers and the rules for moving between pages, without touching a widget. The
 * moves report whether the page changed, so a caller knows when to redraw. For the question pages
 * they all end in go_to, which keeps the page within 1 to last_page and closes Next on arrival.
 */
#include "showme_pages.h"

#include <algorithm>

bool GuidePaging::next()
{
    const int was = page;
    // On page 4 this gives min(5, 4) = 4, so next() returns false.
    page = std::min(page + 1, kLastPage);
    return page != was;
}

bool GuidePaging::previous()
{
    const int was = page;
    page = std::max(page - 1, 1);
    return page != was;
}

bool GuidePaging::first()
{
    const int was = page;
    page = 1;
    return page != was;
}

bool GuidePaging::last()
{
    const int was = page;
    page = kLastPage;
    return page != was;
}

bool showme_is_bike(const QString& profile_type)
{
    return profile_type == QLatin1String("Bike");
}

int showme_page_count(const QString& profile_type)
{
    return showme_is_bike(profile_type) ? 10 : 13;
}

bool showme_page_marks_done(int page)
{
    return page == 2;
}

void QuestionPaging::restart(const QString& profile_type)
{
    page = 1;
    furthest = 1;
    last_page = showme_page_count(profile_type);
    previous_active = false;
    next_active = false;
}

bool QuestionPaging::go_to(int target)
{
    target = std::clamp(target, 1, last_page);
    // Staying put leaves Next as it was: Home on page 1 does not close it.
    if (target == page)
        return false;
    page = target;
    furthest = std::max(furthest, page);
    next_active = false;
    previous_active = page > 1;
    return true;
}

bool QuestionPaging::next()
{
    // A hidden Next cannot be pressed; the keyboard keeps to the same rule.
    return next_active && go_to(page + 1);
}

bool QuestionPaging::previous()
{
    return previous_active && go_to(page - 1);
}

bool QuestionPaging::first()
{
    return go_to(1);
}

bool QuestionPaging::furthest_page()
{
    return go_to(furthest);
}

bool QuestionPaging::tick(bool& answer_visible)
{
    if (!answer_visible || page >= last_page)
        return false;
    answer_visible = false;
    // False when the answer was pressed again with Next already open.
    const bool opened = !next_active;
    next_active = true;
    return opened;
}
