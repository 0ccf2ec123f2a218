#include "Ctrl_ShowMeHelp.h"

#include "profile/signed_in_profile.h"
#include "shell/HelpPage.h"
#include "showme_questions.h"

Ctrl_ShowMeHelp::Ctrl_ShowMeHelp(const SignedInProfile& profile, QWidget* parent)
    : HelpSequence(HelpSequenceKind::ShowmeGuide, QStringLiteral("Ctrl_ShowMeHelp"), parent)
{
    const QStringList names = help_sequence_rules(HelpSequenceKind::ShowmeGuide).page_names;
    const QList<QStringList>& texts = showme_guide_pages(profile.profile_type);
    for (int i = 0; i < texts.size() && i < names.size(); ++i) {
        HelpPage* page = add_page(names.at(i), showme_guide_heading(), showme_guide_sub_heading());
        // Section titles, the points under them, and plain paragraphs.
        for (const QString& text : texts.at(i)) {
            if (text.startsWith(QLatin1String("# ")))
                page->title(text.mid(2));
            else if (text.startsWith(QLatin1String("- ")))
                page->paragraph(QStringLiteral("&bull;&nbsp;&nbsp;") + text.mid(2).toHtmlEscaped());
            else
                page->paragraph(text.toHtmlEscaped());
        }
        page->finish();
    }
}
