/*
 * Keeps one program-wide set of actions and hands each new progress window its own copy, so
 * installing others later does not affect a window already open.
 */
#include "ProgressEntry.h"

#include "FormProgress.h"
#include "history_store.h"

namespace {
ProgressActions& installed_actions()
{
    static ProgressActions actions;
    return actions;
}
} // namespace

void set_progress_actions(ProgressActions actions)
{
    installed_actions() = std::move(actions);
}

FormProgress* open_your_progress(HistoryStore& store, QWidget* from, const ProgressProfile& who)
{
    auto* form = new FormProgress(store, who.key, who.name, who.bank, installed_actions());
    form->show();
    // Only a KForm is unloaded, after its replacement is shown.
    if (auto* host = qobject_cast<KForm*>(from ? from->window() : nullptr))
        host->unload();
    return form;
}
