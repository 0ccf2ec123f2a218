#include "Ctrl_QuitYesNo.h"

#include "FormRegistry.h"
#include "UiHelpers.h"

#include <QLabel>

namespace {
const QString kQuestion = QStringLiteral("Are you sure you want to exit?");
const QString kUnsavedQuestion =
    QStringLiteral("Your progress could not be saved: the profile file cannot be written, so what you "
                   "completed this time will be lost. Are you sure you want to exit?");

std::function<bool()>& progress_retry()
{
    static std::function<bool()> retry;
    return retry;
}
} // namespace

void Ctrl_QuitYesNo::set_progress_retry(std::function<bool()> retry)
{
    progress_retry() = std::move(retry);
}

// A dark card with an orange rim, standing out from the blue home sign and
// the white pages alike.
Ctrl_QuitYesNo::Ctrl_QuitYesNo(QWidget* parent)
    : ConfirmationCard(parent, 4965, 2070, QStringLiteral("Image2"),
                       {QColor(62, 66, 76), QColor(34, 37, 44), QColor(240, 118, 0)})
{
    // Every window holds one, under this name.
    setObjectName(QStringLiteral("Ctrl_QuitYesNo1"));
    question_ = add_line(QStringLiteral("Label1"), kQuestion, 180, 180, 4605, 1080);
    place_buttons(135, 2565, 1335);
}

void Ctrl_QuitYesNo::Image_yes_Click()
{
    unload_all_forms();
}

void Ctrl_QuitYesNo::Image_cancel_Click()
{
    hide();
}

void Ctrl_QuitYesNo::showEvent(QShowEvent* event)
{
    const bool unsaved = progress_retry() && !progress_retry()();
    question_->setText(unsaved ? kUnsavedQuestion : kQuestion);
    question_->setFont(arial(unsaved ? 10.5 : 18, true));
    ConfirmationCard::showEvent(event);
}
