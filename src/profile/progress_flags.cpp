#include "progress_flags.h"

#include "profile_store.h"
#include "signed_in_profile.h"

namespace {
struct Row {
    const char* key_word;
    int first; // the only position, or the first of a computed range
    int last;
};

// The letters in their order on the chart; position 32 is never set.
constexpr Row kRows[] = {
    {"theoryinfo", 1, 1},   {"theorytrain", 2, 2},   {"random", 3, 3},        {"theory", 4, 17},
    {"hazardhelp", 18, 18}, {"hazardguide", 19, 19}, {"hazardtrain", 20, 24}, {"hazardass", 25, 28},
    {"howtouse", 29, 29},   {"showme", 30, 30},      {"signs", 31, 31},       {"theoryguide", 33, 33},
};

int computed_position(const Row& row, int place)
{
    const QLatin1String word(row.key_word);
    if (word == QLatin1String("theory"))
        return place + 3;
    if (word == QLatin1String("hazardtrain"))
        return place + 20;
    if (word == QLatin1String("hazardass"))
        return place + 24;
    return row.first;
}
} // namespace

void set_progress_letter(QString& progress, int position)
{
    if (position < 1 || position > kProgressLength)
        return;
    progress = complete_progress(progress);
    progress[position - 1] = QLatin1Char('t');
}

void mark_done(SignedInProfile& profile, const QString& key_word, int place)
{
    if (profile.profile_label.isEmpty() || profile.profile_type.isEmpty())
        return;
    profile.progress_string = complete_progress(profile.progress_string);
    for (const Row& row : kRows) {
        if (key_word != QLatin1String(row.key_word))
            continue;
        // A topic or stage out of its row's range would land on another
        // section's letter; such a mark is dropped.
        const int position = computed_position(row, place);
        if (position >= row.first && position <= row.last)
            set_progress_letter(profile.progress_string, position);
    }
    save_progress(profile.profile_path, profile_key(profile.profile_type, profile.profile_label),
                  profile.progress_string);
}
