/*
 * Builds the home screen's sign with five captions leading to the sections, and keeps one
 * highlight and one description in step with the mouse and the keyboard. A caption reports
 * hovering or Tab focus through on_move and a click or key press through on_click; the constructor
 * ties these to the Label_ methods. The hover methods set the highlight and the text, the click
 * methods open a section using the shared application state. The description passes through a
 * hidden line edit, whose change signal updates the visible label.
 */
#include "Ctrl_Driving_Wheel.h"

#include "FormMenu2.h"

#include "MenuHost.h"
#include "SectionEntries.h"
#include "app/app_state.h"
#include "content/question_bank.h"
#include "shell/Dialog1.h"
#include "shell/FormRegistry.h"
#include "shell/HomeSignArt.h"
#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <functional>

namespace {
// The sign itself; mouse movements over it clear the highlights.
class HomeSign : public QWidget {
public:
    HomeSign(QWidget* parent, std::function<void()> on_move) : QWidget(parent), on_move_(std::move(on_move))
    {
        setObjectName(QStringLiteral("Image1"));
        // Without tracking Qt sends move events only while a button is held, and a highlight would
        // stay after the pointer had left its caption.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paint_home_sign(painter, size());
    }
    void mouseMoveEvent(QMouseEvent*) override { on_move_(); }

private:
    std::function<void()> on_move_;
};

// A destination on the sign: a caption that acts on hover and click, and
// that the keyboard reaches with Tab and presses with Enter or Space.
class SignCaption : public QLabel {
public:
    SignCaption(const QString& name, const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setObjectName(name);
        setAccessibleName(text);
        setFont(arial(9.75, true));
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    // Both are called without a check, so they must be set before the caption can receive events.
    std::function<void()> on_move;
    std::function<void()> on_click;

    // The one highlight of the sign: the colour and, with it, the focus
    // ring, so the keyboard and the mouse never show two captions at once.
    void set_colour(const QColor& colour, bool highlighted)
    {
        // highlighted_captions reads this property back, so the colour and the property must
        // change together.
        setProperty("highlighted", highlighted);
        // The normal state has a border too, a transparent one of the same width, so the text does
        // not shift when the highlight comes or goes.
        setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; border: %2; }")
                          .arg(colour.name(), highlighted ? QStringLiteral("1px dotted white")
                                                          : QStringLiteral("1px solid transparent")));
    }

protected:
    void mouseMoveEvent(QMouseEvent*) override
    {
        // Tab goes on from the caption under the pointer.
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
        on_move();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A press that is dragged off the caption and released outside does nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            on_click();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
            on_click();
        else
            QLabel::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QLabel::focusInEvent(event);
        // Only focus that arrives with Tab highlights. Focus taken by the pointer is followed by
        // on_move in mouseMoveEvent, and focus given when the screen appears should leave the sign
        // unlit.
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
            on_move();
    }
};

// The cast is unchecked. It holds for the five captions, which the constructor makes as
// SignCaption; description_ is a plain QLabel and must not be passed.
SignCaption* caption(QLabel* label)
{
    return static_cast<SignCaption*>(label);
}
} // namespace

Ctrl_Driving_Wheel::Ctrl_Driving_Wheel(App& app, QWidget* parent) : QWidget(parent), app_(app)
{
    setObjectName(QStringLiteral("Ctrl_Driving_Wheel"));
    resize(twips_size(5970, 6555));

    // Made before the captions, so it lies beneath them and receives the mouse only where no
    // caption covers it.
    auto* sign = new HomeSign(this, [this] { Image1_MouseMove(); });
    place(sign, 0, 0, 5970, 6555);

    // Captions above the upper arrows sit on them, those below hang from
    // the lower ones.
    auto add = [this](const QString& name, const QString& text, int l, int t, int w, int h,
                      void (Ctrl_Driving_Wheel::*move)(), std::function<void()> click) {
        auto* label = new SignCaption(name, text, this);
        place(label, l, t, w, h);
        // Replaces the centring set by SignCaption. "Theory Questions" with its top at 1620 is
        // aligned to the bottom of its box, "Show me, Tell me" at 4290 to the top.
        label->setAlignment(Qt::AlignHCenter | (t < 3000 ? Qt::AlignBottom : Qt::AlignTop));
        label->on_move = [this, move] { (this->*move)(); };
        label->on_click = std::move(click);
        return label;
    };
    theory_ = add(QStringLiteral("Label_theory(0)"), QStringLiteral("Theory Questions"), 360, 1620, 1140, 600,
                  &Ctrl_Driving_Wheel::Label_theory_MouseMove, [this] { Label_theory_Click(0); });
    profile_ =
        add(QStringLiteral("Label_orvanwebsite"), QStringLiteral("Your Profile"), 1935, 1290, 2100, 330,
            &Ctrl_Driving_Wheel::Label_orvanwebsite_MouseMove, [this] { Label_orvanwebsite_Click(); });
    hazard_ = add(QStringLiteral("Label_hazard(0)"), QStringLiteral("Hazard Perception"), 4470, 1620, 1140,
                  600, &Ctrl_Driving_Wheel::Label_hazard_MouseMove, [this] { Label_hazard_Click(0); });
    showme_ = add(QStringLiteral("Label_showme"), QStringLiteral("Show me, Tell me"), 360, 4290, 1140, 600,
                  &Ctrl_Driving_Wheel::Label_showme_MouseMove, [this] { Label_showme_Click(); });
    signs_ = add(QStringLiteral("Label_signs(5)"), QStringLiteral("Sign Checker"), 4470, 4290, 1140, 600,
                 &Ctrl_Driving_Wheel::Label_signs_MouseMove, [this] { Label_signs_Click(5); });
    // Tab goes from left to right through the upper captions, then through the lower ones.
    setTabOrder(theory_, profile_);
    setTabOrder(profile_, hazard_);
    setTabOrder(hazard_, showme_);
    setTabOrder(showme_, signs_);

    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("Label1"));
    description_->setFont(arial(11.25));
    description_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    description_->setWordWrap(true);
    description_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // Mouse movements over the description reach the sign beneath, which clears the highlights
    // there as it does elsewhere.
    description_->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(description_, 330, 5400, 5310, 960);

    // Holds the hover text and is never shown; hover_text reads it back.
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->hide();
    connect(text1_, &QLineEdit::textChanged, description_, &QLabel::setText);

    // Comes last because it uses all five captions and writes through text1_.
    reset_highlights();
}

QString Ctrl_Driving_Wheel::hover_text() const
{
    return text1_->text();
}

void Ctrl_Driving_Wheel::set_hover_text(const QString& text)
{
    text1_->setText(text);
}

void Ctrl_Driving_Wheel::highlight(QLabel* label)
{
    // Exactly one caption at a time, however the pointer or the focus jumped.
    const QColor normal = vb_colour(app_look().theme_colours[0]);
    for (QLabel* other : {theory_, profile_, hazard_, showme_, signs_})
        if (other != label)
            caption(other)->set_colour(normal, false);
    caption(label)->set_colour(vb_colour(app_look().theme_colours[1]), true);
}

// Clears the description as well as the highlights, so a caller that wants a text must set it
// afterwards.
void Ctrl_Driving_Wheel::reset_highlights()
{
    const QColor normal = vb_colour(app_look().theme_colours[0]);
    set_hover_text(QString());
    for (QLabel* label : {theory_, profile_, hazard_, showme_, signs_})
        caption(label)->set_colour(normal, false);
}

// Gives object names, not the visible captions, of those whose last set_colour asked for the
// highlight. After highlight() that is one name, after reset_highlights() none.
QStringList Ctrl_Driving_Wheel::highlighted_captions() const
{
    QStringList names;
    for (QLabel* label : {theory_, profile_, hazard_, showme_, signs_})
        if (label->property("highlighted").toBool())
            names << label->objectName();
    return names;
}

void Ctrl_Driving_Wheel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // On arrival only a caption under the pointer is highlighted.
    reset_highlights();
    // The keyboard starts on the sign (the first caption), not on the side bar.
    QWidget* focus = QApplication::focusWidget();
    // The focus is left alone when another window is active or when something on the sign already
    // has it. The reason given is not a Tab reason, so the first caption takes the focus without
    // lighting up.
    if (window()->isActiveWindow() && !(focus && isAncestorOf(focus)))
        theory_->setFocus(Qt::OtherFocusReason);
    // The pointer may already rest on a caption when the screen appears, with no movement to
    // report it, so its hover is run by hand.
    for (QLabel* label : {theory_, profile_, hazard_, showme_, signs_})
        if (label->rect().contains(label->mapFromGlobal(QCursor::pos())))
            static_cast<SignCaption*>(label)->on_move();
}

void Ctrl_Driving_Wheel::Image1_MouseMove()
{
    set_hover_text(QString());
    reset_highlights();
}

void Ctrl_Driving_Wheel::Label_theory_MouseMove()
{
    highlight(theory_);
    // Counted anew at each hover, so the text follows the type of the current profile.
    set_hover_text(practice_questions_text(profile_bank_question_count(app_.state.profile.profile_type)));
}

void Ctrl_Driving_Wheel::Label_orvanwebsite_MouseMove()
{
    highlight(profile_);
    set_hover_text(QStringLiteral("Chart your progress throughout the Theory Test course"));
}

void Ctrl_Driving_Wheel::Label_hazard_MouseMove()
{
    // Has to come before the other two calls, since it would wipe both the highlight and the text
    // they set.
    reset_highlights();
    highlight(hazard_);
    set_hover_text(QStringLiteral("Detailed coverage of the Hazard Perception element of the Theory Test"));
}

void Ctrl_Driving_Wheel::Label_showme_MouseMove()
{
    set_hover_text(QStringLiteral(
        "Vehicle safety and maintenance questions - help with this element of the Practical Test"));
    highlight(showme_);
}

void Ctrl_Driving_Wheel::Label_signs_MouseMove()
{
    highlight(signs_);
    set_hover_text(QStringLiteral("Test your knowledge of UK road signs"));
}

void Ctrl_Driving_Wheel::Label_theory_Click(int)
{
    AppState& g = app_.state;
    // These settings are shared with the other ways into a test and may still hold their values.
    // signs_mode also goes into the name of the bank loaded below, so it has to be cleared before
    // the load.
    g.theory.signs_mode = false;
    g.final_flags.hazard_only = false;
    g.theory.random_test = false;
    g.theory.current_topic = 0;
    // An empty bank would open an empty test: stay on the home screen, where
    // the loader has said why.
    g.bank.question_count =
        load_question_bank(g.bank, question_bank_name(g.profile.profile_type, g.theory.signs_mode), this);
    if (g.bank.question_count <= 0)
        return;
    open_theory_section(app_, window());
}

void Ctrl_Driving_Wheel::Label_signs_Click(int)
{
    start_sign_checker(app_, this);
}

void Ctrl_Driving_Wheel::Label_hazard_Click(int)
{
    open_hazard_section(app_, window());
}

void Ctrl_Driving_Wheel::Label_showme_Click()
{
    open_showme_section(app_, window());
}

void Ctrl_Driving_Wheel::Label_orvanwebsite_Click()
{
    // The profile is opened through the menu's own navigation button 1 rather than by a function
    // of its section. Without a menu host around this widget the click does nothing.
    if (MenuHost* host = menu_host(this))
        host->Image_navbuttons_Click(1);
}
