#include "ProgressPractice.h"

#include "app/Ctrl_Driving_Wheel.h"
#include "app/FormMenu2.h"
#include "app/app_state.h"
#include "theory/Ctrl_Num_Questions.h"
#include "theory/Ctrl_Random_Topic.h"
#include "theory/FormTheoryTest2.h"
#include "theory/topic_table.h"

namespace {
// The theory section as the home screen's wheel opens it (it resets the
// test's set-up and loads the bank), on its choice of test.
FormTheoryTest2* enter_theory(App& app)
{
    const bool menu_was_loaded = find_form<FormMenu2>() != nullptr;
    FormMenu2* menu = load_form<FormMenu2>(app);
    menu->wheel()->Label_theory_Click(0);
    FormTheoryTest2* host = find_form<FormTheoryTest2>();
    if (!host && !menu_was_loaded)
        menu->unload();
    if (host)
        unload_other_forms(host);
    return host;
}
} // namespace

bool start_topic_practice(App& app, const QString& topic)
{
    FormTheoryTest2* host = enter_theory(app);
    if (!host)
        return false;
    const QString bank = app.state.profile.profile_type;
    for (int i = 1; i <= topic_count_for_profile(bank); ++i)
        if (topic_name_of(bank, i) == topic) {
            host->open_topic_test(i - 1);
            return true;
        }
    // A topic of another bank: the list of topics to choose from.
    host->panels().choice->Image_topic_Click(0);
    return true;
}

bool start_mistakes_practice(App& app, const QList<qint64>& due)
{
    if (due.isEmpty())
        return false;
    FormTheoryTest2* host = enter_theory(app);
    if (!host)
        return false;
    // Any topic will do: the test's questions are put in when it starts.
    app.history.set_mistakes_to_practise(due);
    host->open_topic_test(0);
    host->panels().count->Image_next_Click();
    app.history.take_mistakes_to_practise();
    return true;
}
