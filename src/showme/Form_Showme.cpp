/*
 * Builds the section window: a navigation column and, in one shared area beside it, the guide and
 * the question pages, which take turns being visible. A click on the column goes through
 * Image_navbuttons_Click, which holds back everything but Quit until a profile is chosen and then
 * runs the action for that index. Start and Help swap the two page sets, and both sets work on the
 * same profile.
 */
#include "Form_Showme.h"

#include "Ctrl_ShowMeHelp.h"
#include "Ctrl_showme.h"
#include "profile/progress_flags.h"
#include "profile/signed_in_profile.h"
#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"

namespace {
constexpr int kColumnWidth = 2280;
} // namespace

Form_Showme::Form_Showme(SignedInProfile& profile)
    : SectionWindow(QStringLiteral("Form_Showme")), profile_(profile)
{
    fit_form(this);
    set_quits_on_close(true);
    setWindowTitle(app_look().app_title);
    paint_background(this, Qt::white);
    build_nav({ColumnLook::Bars, QStringLiteral("Image1"), kColumnWidth, QStringLiteral("Image_navbuttons")},
              {{0, "Home", 1305, [this] { go_home(); }},
               {1, "Start", 1935, [this] { show_questions(); }},
               {2, "Help", 2565, [this] { show_guide(); }},
               {3, "Orvan Online", -2, [this] { open_brand_page(); }},
               {4, "Quit", -1, [this] { show_quit_card(); }}},
              [this](int index) { Image_navbuttons_Click(index); });

    // Both page sets share the work area; the guide starts in front.
    questions_ = new Ctrl_showme(profile_, this);
    questions_->setObjectName(QStringLiteral("Ctrl_ShowMe1"));
    // The work area begins 150 twips to the right of the 2280 wide column.
    place(questions_, 2430, 525, 9435, 8025);
    guide_ = new Ctrl_ShowMeHelp(profile_, this);
    guide_->setObjectName(QStringLiteral("Ctrl_ShowMeHelp1"));
    place(guide_, 2430, 525, 9435, 8025);
    questions_->hide();
    connect(questions_, &Ctrl_showme::pointer_moved, this, [this] { highlight_nav(); });
    connect(guide_, &Ctrl_ShowMeHelp::pointer_moved, this, [this] { highlight_nav(); });
    connect(guide_, &HelpSequence::part_done, this,
            [this](const QString& key_word) { mark_done(profile_, key_word); });

    place(add_quit_card(), 4770, 3405, 4965, 2190);
}

void Form_Showme::showEvent(QShowEvent* event)
{
    SectionWindow::showEvent(event);
    // The guide starts itself whenever it is shown; the keys go to it.
    if (!shown_before_) {
        // Later shows leave the focus where it is.
        shown_before_ = true;
        guide_->setFocus();
    }
}

void Form_Showme::Image_navbuttons_Click(int index)
{
    // Nothing but Quit answers before a profile is chosen.
    if (index != 4 && profile_.profile_label.isEmpty())
        return;
    run_nav_action(index);
}

void Form_Showme::show_questions()
{
    guide_->hide();
    // Shown before it is entered, because show_current gives the Answer button the focus only
    // while the pages are visible.
    questions_->show();
    // Restarting the paging does not touch this flag. Left true from an earlier round, it would
    // open Next on page 1 at the next tick.
    questions_->set_answer_visible(false);
    questions_->UserControl_EnterFocus();
}

void Form_Showme::show_guide()
{
    questions_->hide();
    guide_->show();
    guide_->start();
    guide_->setFocus();
}
