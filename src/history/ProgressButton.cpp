/*
 * Shows a picture button that opens the progress window, with an optional label counting the
 * mistakes due. The profile is never stored: who_ is called again at each refresh, count and
 * click, so a change of user is picked up without telling the button. refresh sets visibility at
 * once and leaves the count to a timer, which ends in show_due_count.
 */
#include "ProgressButton.h"

#include "history_store.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/layout.h"
#include "shell/twips.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Long enough for the screen to be painted before the history first opens.
constexpr int kDueCountDelayMs = 250;
} // namespace

ProgressButton::ProgressButton(QWidget* parent, HistoryStore& store, std::function<ProgressProfile()> who,
                               bool show_due)
    : QWidget(parent), store_(store), who_(std::move(who))
{
    setObjectName(QStringLiteral("ProgressButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    button_ = new PictureButton(QStringLiteral("Image_your_progress"), QStringLiteral("Your progress"), this);
    ButtonArt art;
    art.font_points = 10.5;
    button_->set_art(art);
    button_->setFixedHeight(twips(kButtonHeight));
    layout->addWidget(button_);
    if (show_due) {
        due_ = make_label(this, QStringLiteral("Label_mistakes_due"), QString(),
                          {arial(9, true), QColor(255, 214, 90), Qt::AlignCenter, false, true});
        layout->addWidget(due_);
    }
    // The profile is asked for at the click; an empty key opens nothing.
    connect(button_, &PictureButton::clicked, this, [this] {
        const ProgressProfile who = who_();
        if (!who.key.isEmpty())
            open_your_progress(store_, window(), who);
    });
    refresh();
}

// The accessible name goes back to the plain wording until the new count arrives, so a screen
// reader does not hear the previous profile's number.
void ProgressButton::refresh()
{
    const ProgressProfile who = who_();
    setVisible(!who.key.isEmpty());
    button_->setAccessibleName(QStringLiteral("Your progress"));
    // Passing `this` as the context cancels the call if the button is destroyed first.
    if (due_ && !who.key.isEmpty())
        QTimer::singleShot(kDueCountDelayMs, this, &ProgressButton::show_due_count);
}

void ProgressButton::show_due_count()
{
    // Asked again because the profile may have changed during the delay.
    const ProgressProfile who = who_();
    if (who.key.isEmpty() || !due_)
        return;
    const qsizetype due = store_.due_questions(who.key, who.bank, QDate::currentDate()).size();
    // Zero gives an empty label, and one has its own singular wording.
    const QString text = due == 0   ? QString()
                         : due == 1 ? QStringLiteral("1 mistake to practise")
                                    : QStringLiteral("%1 mistakes to practise").arg(due);
    due_->setText(text);
    button_->setAccessibleName(text.isEmpty() ? QStringLiteral("Your progress")
                                              : QStringLiteral("Your progress, %1").arg(text));
}
