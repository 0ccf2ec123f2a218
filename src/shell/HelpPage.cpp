#include "HelpPage.h"
#include "shell/twips.h"
#include "shell/ReadAloudButton.h"

#include "shell/UiHelpers.h"
#include "shell/WebLinks.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {
const QColor kInk(30, 30, 30);
const QColor kBlue(16, 70, 160);

// A web address on a page: clicked, or pressed with Enter or Space after Tab.
class WebLinkLabel : public QLabel {
public:
    WebLinkLabel(WebPage page, QWidget* parent) : QLabel(parent), page_(page)
    {
        setFont(arial(9.75, true));
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("QLabel { color: #1046a0; text-decoration: underline; }"
                                     "QLabel:focus { border: 1px dotted #1046a0; }"));
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        refresh();
    }
    void refresh()
    {
        setText(web_page_address(page_));
        setAccessibleName(QStringLiteral("Open %1 in your web browser").arg(text()));
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            open_web_page(this, page_);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
            open_web_page(this, page_);
        else
            QLabel::keyPressEvent(event);
    }

private:
    WebPage page_;
};
} // namespace

HelpPage::HelpPage(const QString& name, const QString& heading, const QString& sub_heading, QWidget* parent,
                   bool brand)
    : InstructionPage(name, sub_heading, parent, heading)
{
    if (brand) {
        auto* mark = new QLabel(QStringLiteral("<span style=\"color:#1046a0\">Kerbo!</span> "
                                               "<span style=\"color:#f07600\"><i>with Orvan</i></span>"),
                                this);
        mark->setObjectName(QStringLiteral("Label_brand"));
        mark->setFont(arial(12, true));
        mark->setAlignment(Qt::AlignRight | Qt::AlignTop);
        brand_ = mark;
    }
}

HelpPage* HelpPage::paragraph(const QString& text, int index)
{
    if (index < 0)
        index = next_index_;
    next_index_ = index + 1;
    QLabel* label = add_label(QStringLiteral("Label1(%1)").arg(index), text, 9.75, false, kInk);
    label->setTextFormat(Qt::RichText);
    return this;
}

HelpPage* HelpPage::paragraphs(const QStringList& texts)
{
    for (const QString& text : texts)
        paragraph(text);
    return this;
}

HelpPage* HelpPage::title(const QString& text)
{
    add_label(QStringLiteral("Label_title"), text, 12, true, kBlue);
    return this;
}

HelpPage* HelpPage::key_points(const QString& text)
{
    return paragraph(QStringLiteral("<b>Key points:</b> ") + text);
}

HelpPage* HelpPage::link(WebPage page, int index)
{
    auto* label = new WebLinkLabel(page, this);
    label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
    next_index_ = index + 1;
    has_links_ = true;
    links_.append(label);
    add_widget(label);
    return this;
}

void HelpPage::finish()
{
    add_stretch();
    setAttribute(Qt::WA_TransparentForMouseEvents, !has_links_);
    add_page_read_aloud(this, brand_ ? 720 : 150);
}

void HelpPage::showEvent(QShowEvent* event)
{
    InstructionPage::showEvent(event);
    // The addresses are settings: show what they say now.
    for (QLabel* link : links_)
        static_cast<WebLinkLabel*>(link)->refresh();
}

void HelpPage::resizeEvent(QResizeEvent* event)
{
    InstructionPage::resizeEvent(event);
    if (brand_)
        brand_->setGeometry(width() - twips(3900), twips(210), twips(3600), twips(450));
}
