#include "progress_flags.h"

#include "profile_store.h"
#include "shell/global_state.h"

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

int computed_position(const Row& row)
{
    const QLatin1String word(row.key_word);
    if (word == QLatin1String("theory"))
        return global_state.theory.current_topic + 3;
    if (word == QLatin1String("hazardtrain"))
        return global_state.hazard.hazard_stage + 20;
    if (word == QLatin1String("hazardass"))
        return global_state.hazard.hazard_stage + 24;
    return row.first;
}
} // namespace

void set_progress_letter(int position)
{
    if (position < 1 || position > kProgressLength)
        return;
    QString& progress = global_state.profile.progress_string;
    progress = complete_progress(progress);
    progress[position - 1] = QLatin1Char('t');
}

void mark_done(const QString& key_word)
{
    if (global_state.profile.profile_label.isEmpty() || global_state.profile.profile_type.isEmpty())
        return;
    global_state.profile.progress_string = complete_progress(global_state.profile.progress_string);
    for (const Row& row : kRows) {
        if (key_word != QLatin1String(row.key_word))
            continue;
        // A topic or stage out of its row's range would land on another
        // section's letter; such a mark is dropped.
        const int position = computed_position(row);
        if (position >= row.first && position <= row.last)
            set_progress_letter(position);
    }
    save_progress(profile_key(global_state.profile.profile_type, global_state.profile.profile_label),
                  global_state.profile.progress_string);
}
