#pragma once

#include <QString>

// Paging of the "Show me, Tell me" section: the guide pages step freely; the
// question pages open Next only once the answer on screen has been revealed.

// The four guide pages.
struct GuidePaging {
    static constexpr int kLastPage = 4;
    int page = 1;

    void restart() { page = 1; }
    // Each returns whether another page is now shown.
    bool next();
    bool previous();
    bool first();
    bool last();
    bool previous_active() const { return page > 1; }
    bool next_active() const { return page < kLastPage; }
};

// 10 pages of motorcycle checks for Bike profiles, 13 car pages otherwise.
int showme_page_count(const QString& profile_type);
bool showme_is_bike(const QString& profile_type);

// Showing this question page marks the section done.
bool showme_page_marks_done(int page);

struct QuestionPaging {
    int page = 1;
    int last_page = 13;
    bool previous_active = false;
    bool next_active = false;
    // The furthest page reached since the restart; End goes back to it, so
    // the keyboard never skips an answer still to be revealed.
    int furthest = 1;

    void restart(const QString& profile_type);
    // Each returns whether another page is now shown; every move closes Next
    // again until that page's answer is revealed.
    bool next();
    bool previous();
    bool first();
    bool furthest_page();
    // The 100 ms tick: a revealed answer opens Next on any page before the
    // last and is then used up. On the last page it stays pending.
    // Returns whether Next opened.
    bool tick(bool& answer_visible);

private:
    bool go_to(int target);
};
