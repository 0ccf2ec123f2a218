#include "ProgressEntry.h"

#include "FormProgress.h"
#include "app/Ctrl_Driving_Wheel.h"
#include "app/FormMenu2.h"
#include "history_recorder.h"
#include "shell/FormRegistry.h"
#include "theory/Ctrl_Num_Questions.h"
#include "theory/Ctrl_Random_Topic.h"
#include "theory/Ctrl_Test_Topics.h"
#include "theory/FormTheoryTest2.h"
#include "theory/topic_table.h"

namespace {
// The theory section as the home screen's wheel opens it (it resets the
// test's set-up and loads the bank), on its choice of test.
FormTheoryTest2* enter_theory()
{
    const bool menu_was_loaded = find_form<FormMenu2>() != nullptr;
    FormMenu2* menu = load_form<FormMenu2>();
    auto* wheel = child_named<Ctrl_Driving_Wheel>(menu, QStringLiteral("Ctrl_Driving_Wheel1"));
    if (!wheel)
        return nullptr;
    wheel->Label_theory_Click(0);
    FormTheoryTest2* host = find_form<FormTheoryTest2>();
    if (!host && !menu_was_loaded)
        menu->unload();
    if (host)
        unload_other_forms(host);
    return host;
}

bool choose_topic(FormTheoryTest2* host, int topic)
{
    auto* choice = host->findChild<Ctrl_Random_Topic*>();
    auto* topics = host->findChild<Ctrl_Test_Topics*>();
    if (!choice || !topics)
        return false;
    choice->Image_topic_Click(0);
    topics->Imgtestbytopic_Click(topic - 1);
    return true;
}
} // namespace

FormProgress* open_your_progress(QWidget* from, const ProgressProfile& who)
{
    ProgressActions actions;
    actions.practise_topic = [bank = who.bank](const QString& topic) { practise_topic(bank, topic); };
    actions.practise_mistakes = [](const QList<qint64>& due) { practise_mistakes(due); };
    actions.go_home = [] {
        FormMenu2* menu = load_form<FormMenu2>();
        menu->show();
        unload_other_forms(menu);
    };
    auto* form =
        new FormProgress(history_recorder().store(), who.key, who.name, who.bank, std::move(actions));
    form->show();
    if (auto* host = qobject_cast<KForm*>(from ? from->window() : nullptr))
        host->unload();
    return form;
}

bool practise_topic(const QString& bank, const QString& topic)
{
    FormTheoryTest2* host = enter_theory();
    if (!host)
        return false;
    for (int i = 1; i <= topic_count_for_profile(bank); ++i)
        if (topic_name_of(bank, i) == topic)
            return choose_topic(host, i);
    // A topic of another bank: the list of topics to choose from.
    if (auto* choice = host->findChild<Ctrl_Random_Topic*>())
        choice->Image_topic_Click(0);
    return true;
}

bool practise_mistakes(const QList<qint64>& due)
{
    if (due.isEmpty())
        return false;
    FormTheoryTest2* host = enter_theory();
    if (!host)
        return false;
    // Any topic will do: the test's questions are put in when it starts.
    history_recorder().set_mistakes_to_practise(due);
    auto* count = host->findChild<Ctrl_Num_Questions*>();
    if (!choose_topic(host, 1) || !count) {
        history_recorder().take_mistakes_to_practise();
        return false;
    }
    count->Image_next_Click();
    history_recorder().take_mistakes_to_practise();
    return true;
}
