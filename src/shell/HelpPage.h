#pragma once

#include "shell/InstructionPage.h"
#include "shell/web_pages.h"

// One page of a help sequence: a heading, an orange sub-heading and
// paragraphs named Label1(0), Label1(1), ... A page without links takes no
// input, so the pointer reaches the sequence beneath it.
class HelpPage : public InstructionPage {
    Q_OBJECT
public:
    // `brand`: the product's name in the top right corner, as on the Help and
    // Guidelines pages.
    HelpPage(const QString& name, const QString& heading, const QString& sub_heading, QWidget* parent,
             bool brand = false);

    // A paragraph; `index` -1 takes the next free element of Label1.
    HelpPage* paragraph(const QString& text, int index = -1);
    HelpPage* paragraphs(const QStringList& texts);
    // The bold title of a topic or a worked example.
    HelpPage* title(const QString& text);
    // A line of key points under a paragraph.
    HelpPage* key_points(const QString& text);
    // A web address that opens in the browser, as element `index` of Label1.
    HelpPage* link(WebPage page, int index);
    // Ends the page: what was added stays at the top.
    void finish();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int next_index_ = 0;
    bool has_links_ = false;
    QList<QLabel*> links_; // web links, refreshed when the page shows
    QWidget* brand_ = nullptr;
};
