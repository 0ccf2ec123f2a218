#include "Ctrl_Theory_Review.h"
#include "shell/layout.h"

#include "Ctrl_Results.h"
#include "FormTheoryTest2.h"
#include "VehicleArt.h"
#include "shell/ConfirmationCard.h"
#include "shell/FormRegistry.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"
#include "test_model.h"
#include "test_scoring.h"
#include "theory/theory_history.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {
constexpr int kPanelWidth = kWorkAreaWidth;
constexpr int kPanelHeight = kWorkAreaHeight;

std::function<void()>& final_test_handover()
{
    static std::function<void()> handover;
    return handover;
}

constexpr int kAskWidth = 7200;
constexpr int kAskHeight = 3075;

// "End the test now?", with how many questions are unanswered and flagged.
class EndTestAsk : public ConfirmationCard {
public:
    EndTestAsk(QWidget* parent, std::function<void()> end)
        : ConfirmationCard(parent, kAskWidth, kAskHeight, QStringLiteral("Image_ask"),
                           {QColor(28, 86, 178), QColor(12, 56, 136), Qt::white}),
          end_(std::move(end))
    {
        setObjectName(QStringLiteral("Ctrl_EndTestAsk"));
        question_ = add_line(QStringLiteral("Label_ask"), QString(), 240, 180, kAskWidth - 480, 1920);
        question_->setFont(arial(15, true));
        place_buttons(1140, 3780, 2220);
    }
    void ask(const QString& question)
    {
        question_->setText(question);
        show();
        raise();
    }
    void Image_yes_Click() override
    {
        hide();
        end_();
    }
    void Image_cancel_Click() override { hide(); }

private:
    QLabel* question_ = nullptr;
    std::function<void()> end_;
};

} // namespace

Ctrl_Theory_Review::Ctrl_Theory_Review(const TheoryValues& values, QWidget* parent)
    : QWidget(parent), values_(values)
{
    setObjectName(QStringLiteral("Ctrl_Review"));
    setMouseTracking(true);
    paint_background(this, Qt::white);
    resize(twips_size(kPanelWidth, kPanelHeight));

    auto* picture = new ProfileVehiclePicture(values_.profile, QStringLiteral("Image1"), this);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(picture, 3900, 1500, 5535, 3600);

    struct ButtonPlace {
        const char* name;
        const char* caption;
        ArtStyle style;
        int left, top;
    };
    const ButtonPlace places[5] = {
        {"Image_reviewflagged", "Review flagged", ArtStyle::Blue, 600, 1500},
        {"Image_reviewincomplete", "Review incomplete", ArtStyle::Blue, 600, 2550},
        {"Image_reviewall", "Review all", ArtStyle::Blue, 600, 3600},
        {"Image_resume", "Resume", ArtStyle::Green, 600, 4650},
        {"Image_endtest", "End test", ArtStyle::Orange, 6255, 7170},
    };
    for (int i = 0; i < 5; ++i) {
        buttons_[i] =
            new PictureButton(QLatin1String(places[i].name), QLatin1String(places[i].caption), this);
        buttons_[i]->set_art(button_art(places[i].style, ArtArrow::Right, 12));
        place(buttons_[i], places[i].left, places[i].top, 3000, 720);
        connect(buttons_[i], &PictureButton::hovered, this, [this, b = buttons_[i]] { highlight_only(b); });
    }
    connect(buttons_[0], &PictureButton::clicked, this, &Ctrl_Theory_Review::Image_reviewflagged_Click);
    connect(buttons_[1], &PictureButton::clicked, this, &Ctrl_Theory_Review::Image_reviewincomplete_Click);
    connect(buttons_[2], &PictureButton::clicked, this, &Ctrl_Theory_Review::Image_reviewall_Click);
    connect(buttons_[3], &PictureButton::clicked, this, &Ctrl_Theory_Review::Image_resume_Click);
    connect(buttons_[4], &PictureButton::clicked, this, &Ctrl_Theory_Review::Image_endtest_Ask);

    // What is left to do before ending, where the End test button is.
    tally_ =
        make_label(this, QStringLiteral("Label_tally"), QString(),
                   {arial(11, true), QColor(0x10, 0x46, 0x9f), Qt::AlignLeft | Qt::AlignVCenter, true, true});
    place(tally_, 600, 5700, 8835, 900);
    tally_timer_ = new QTimer(this);
    tally_timer_->setInterval(1000);
    connect(tally_timer_, &QTimer::timeout, this, &Ctrl_Theory_Review::show_tally);

    auto* ask = new EndTestAsk(this, [this] { Image_endtest_Click(); });
    ask->move((width() - ask->width()) / 2, (height() - ask->height()) / 2);
    ask->hide();
    ask_ = ask;
}

void Ctrl_Theory_Review::show_tally()
{
    const TheoryValues& g = values_;
    tally_->setText(review_summary(test_tally(values_.bank, values_.theory), g.theory.real_clock_running,
                                   g.theory.real_seconds_left));
}

void Ctrl_Theory_Review::Image_endtest_Ask()
{
    const QString question = end_test_question(test_tally(values_.bank, values_.theory));
    if (question.isEmpty())
        Image_endtest_Click();
    else
        static_cast<EndTestAsk*>(ask_)->ask(question);
}

void Ctrl_Theory_Review::set_final_test_handover(std::function<void()> handover)
{
    final_test_handover() = std::move(handover);
}

void Ctrl_Theory_Review::go_back_to_test(int review_mode)
{
    values_.theory.review_mode = review_mode;
    if (FormTheoryTest2* host = theory_host(this)) {
        host->hide_review();
        host->goquestion();
    }
}

void Ctrl_Theory_Review::Image_reviewall_Click()
{
    go_back_to_test(kReviewAll);
}

void Ctrl_Theory_Review::Image_reviewflagged_Click()
{
    go_back_to_test(kReviewFlagged);
}

void Ctrl_Theory_Review::Image_reviewincomplete_Click()
{
    go_back_to_test(kReviewIncomplete);
}

void Ctrl_Theory_Review::Image_resume_Click()
{
    go_back_to_test(kReviewResume);
}

void Ctrl_Theory_Review::Image_endtest_Click()
{
    ask_->hide();
    score_test(values_.bank, values_.theory, values_.profile.profile_type);
    history_theory_test_ended(values_.history, values_.profile, values_.bank, values_.theory,
                              true); // History: the marked test
    if (scored_test_destination(values_.final_flags) == TheoryPanel::HazardTest) {
        keep_final_theory_score(values_.theory, values_.final_flags);
        if (final_test_handover()) {
            final_test_handover()();
            return;
        }
    }
    hide();
    auto* host = qobject_cast<FormTheoryTest2*>(window());
    if (!host)
        return;
    Ctrl_Results* results = host->panels().results;
    results->show();
    results->raise();
    results->init();
}

void Ctrl_Theory_Review::highlight_only(PictureButton* button)
{
    for (PictureButton* b : buttons_)
        b->set_highlighted(b == button);
}

void Ctrl_Theory_Review::mouseMoveEvent(QMouseEvent* event)
{
    highlight_only(nullptr);
    QWidget::mouseMoveEvent(event);
}

void Ctrl_Theory_Review::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ask_->hide();
    show_tally();
    tally_timer_->start();
    if (window()->isActiveWindow())
        buttons_[0]->setFocus(Qt::OtherFocusReason);
}

void Ctrl_Theory_Review::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    tally_timer_->stop();
}
