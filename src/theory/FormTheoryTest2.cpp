#include "FormTheoryTest2.h"
#include "shell/layout.h"

#include "Ctrl_EndTest.h"
#include "Ctrl_Num_Questions.h"
#include "Ctrl_Random_Topic.h"
#include "Ctrl_Results.h"
#include "Ctrl_Test_Topics.h"
#include "Ctrl_Theory_Questions.h"
#include "Ctrl_Theory_Review.h"
#include "profile/progress_flags.h"
#include "shell/Ctrl_QuitYesNo.h"
#include "shell/HomeLink.h"
#include "shell/PictureButton.h"
#include "shell/SplashArt.h"
#include "shell/UiHelpers.h"
#include "shell/WebLinks.h"
#include "shell/twips.h"
#include "test_model.h"
#include "test_routing.h"
#include "theory/Ctrl_Help_Sign_Checker1.h"
#include "theory/Ctrl_Help_Theory_Information.h"
#include "theory/Ctrl_Help_Theory_Training.h"
#include "theory/theory_history.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

namespace {
constexpr int kStripWidth = 2175;
constexpr int kNavHeight = kButtonHeight;
constexpr int kTopBandHeight = 1140;
constexpr std::array<int, 4> kUpperNavTops{1335, 2010, 2685, 3360};

const QString kQuestionScreen = QStringLiteral("Ctrl_theory");
const QString kReviewPanel = QStringLiteral("Ctrl_Review");
const QString kEndTestConfirmation = QStringLiteral("Ctrl_EndTest1");
const QString kResultsPanel = QStringLiteral("Ctrl_Results1");
const QString kChoiceScreen = QStringLiteral("Ctrl_Random");
const QString kTopicList = QStringLiteral("Ctrl_Test_Topics1");
const QString kCountScreen = QStringLiteral("Ctrl_Num_Questions1");
const QString kInformationHelp = QStringLiteral("Ctrl_Help_Theory_Information1");
const QString kTrainingHelp = QStringLiteral("Ctrl_Help_Theory_Training");
const QString kSignCheckerHelp = QStringLiteral("Ctrl_Help_Sign_Checker11");
const QString kQuitConfirmation = QStringLiteral("Ctrl_QuitYesNo1");

// The strip's plain areas: a filled shape that only reports the pointer.
class StripPicture : public QWidget {
public:
    enum class Kind { Background, TopBand, Corner, Line };
    StripPicture(const QString& name, Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
    {
        setObjectName(name);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        switch (kind_) {
        case Kind::Background: {
            QLinearGradient fill(r.topLeft(), r.bottomLeft());
            fill.setColorAt(0, QColor(22, 82, 176));
            fill.setColorAt(1, QColor(10, 48, 120));
            p.fillRect(r, fill);
            break;
        }
        case Kind::TopBand:
            p.fillRect(r, Qt::white);
            p.fillRect(QRectF(0, r.bottom() - 3, r.width(), 4), QColor(240, 118, 0));
            break;
        case Kind::Corner:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 118, 0));
            p.drawPie(QRectF(-r.width(), -r.height(), r.width() * 2, r.height() * 2), 270 * 16, 90 * 16);
            break;
        case Kind::Line:
            p.fillRect(r, Qt::white);
            break;
        }
    }

private:
    Kind kind_;
};

} // namespace

FormTheoryTest2::FormTheoryTest2(const TheoryValues& values)
    : KForm(QStringLiteral("FormTheoryTest2"), nullptr,
            Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      values_(values)
{
    // Named like the hazard test's window: the program, then the section.
    setWindowTitle(values_.theory.signs_mode ? QStringLiteral("Kerbo! with Orvan Sign Checker")
                                             : QStringLiteral("Kerbo! with Orvan Theory Questions"));
    paint_background(this, Qt::white);
    set_quits_on_close(true);
    build_strip();
    build_panels();
    load_state();
    // Quitting or closing the window during a test tears the host down: the
    // test is kept as left before its end, as the strip's ways out keep it.
    connect(this, &KForm::unloaded, this, [this] { record_test_left(); });
}

void FormTheoryTest2::build_strip()
{
    strip_background_ = new StripPicture(QStringLiteral("Image15"), StripPicture::Kind::Background, this);
    place(strip_background_, 0, 0, kStripWidth, kFormClientHeight * kTwipsPerPixel);
    strip_background_->installEventFilter(this);
    auto* band = new StripPicture(QStringLiteral("Image16"), StripPicture::Kind::TopBand, this);
    place(band, 0, 0, kStripWidth, kTopBandHeight);
    band->installEventFilter(this);
    auto* corner = new StripPicture(QStringLiteral("Image17"), StripPicture::Kind::Corner, this);
    place(corner, 0, kTopBandHeight, 150, 150);
    corner->installEventFilter(this);
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image_orvan"));
    place(logo, (kStripWidth - 960) / 2, 75, 960, 960);
    logo->setPixmap(draw_brand_logo(logo->size()));
    logo->setMouseTracking(true);
    logo->installEventFilter(this);

    const std::array<QString, 7> captions{QStringLiteral("Home"),        QStringLiteral("Test Info"),
                                          QStringLiteral("Training"),    QStringLiteral("Take a Test"),
                                          QStringLiteral("Quit"),        QString(),
                                          QStringLiteral("Orvan Online")};
    for (int i : {kNavHome, kNavInformation, kNavTraining, kNavTakeTest, kNavQuit, kNavWebPage}) {
        auto* button = new PictureButton(QStringLiteral("Image_nav(%1)").arg(i), captions[size_t(i)], this);
        button->set_art(button_art(ArtStyle::Orange, ArtArrow::Right, 11.25));
        button->set_hover_swaps(false);
        connect(button, &PictureButton::clicked, this, [this, i] { Image_nav_Click(i); });
        connect(button, &PictureButton::hovered, this, [this, i] { highlight_nav(i); });
        nav_[size_t(i)] = button;
    }
    for (int i = 0; i < 4; ++i) {
        place(nav_[size_t(i)], 0, kUpperNavTops[size_t(i)], kStripWidth, kNavHeight);
        auto* line = new StripPicture(QStringLiteral("Line1(%1)").arg(i + 1), StripPicture::Kind::Line, this);
        place(line, 0, kUpperNavTops[size_t(i)] - 30, kStripWidth, 15);
        lines_[size_t(i + 1)] = line;
    }
    // Quit at the foot of the window, the web page one button height above it.
    const int inner_height = kFormClientHeight * kTwipsPerPixel;
    place(nav_[kNavQuit], 0, inner_height - kNavHeight, kStripWidth, kNavHeight);
    place(nav_[kNavWebPage], 0, inner_height - 2 * kNavHeight - 30, kStripWidth, kNavHeight);
}

void FormTheoryTest2::build_panels()
{
    auto in_work_area = [](QWidget* panel, int height = kWorkHeight) {
        place(panel, kWorkLeft, 0, kWorkWidth, height);
    };
    // Created back to front; the confirmations are raised when shown.
    auto* results = new Ctrl_Results(values_, this);
    results->setObjectName(kResultsPanel);
    p_.results = results;
    in_work_area(results);
    auto* review = new Ctrl_Theory_Review(values_, this);
    review->setObjectName(kReviewPanel);
    p_.review = review;
    in_work_area(review);
    auto* question = new Ctrl_Theory_Questions(values_, this);
    question->setObjectName(kQuestionScreen);
    p_.question = question;
    in_work_area(question);
    auto* count = new Ctrl_Num_Questions(values_, this);
    count->setObjectName(kCountScreen);
    p_.count = count;
    in_work_area(count);
    auto* topics = new Ctrl_Test_Topics(values_, this);
    topics->setObjectName(kTopicList);
    p_.topics = topics;
    in_work_area(topics);
    auto* choice = new Ctrl_Random_Topic(values_, this);
    choice->setObjectName(kChoiceScreen);
    p_.choice = choice;
    in_work_area(choice);

    auto* training = new Ctrl_Help_Theory_Training(this);
    training->setObjectName(kTrainingHelp);
    p_.training = training;
    in_work_area(training);
    auto* information = new Ctrl_Help_Theory_Information(values_.profile, this);
    information->setObjectName(kInformationHelp);
    p_.information = information;
    in_work_area(information);
    for (HelpSequence* pages :
         {static_cast<HelpSequence*>(training), static_cast<HelpSequence*>(information)})
        connect(pages, &HelpSequence::part_done, this,
                [this](const QString& key_word) { mark_done(values_.profile, key_word); });
    connect(information, &HelpSequence::pointer_moved, this, &FormTheoryTest2::reset);
    // The sign checker's page covers the instructions, not the slider and Next.
    auto* sign_help = new Ctrl_Help_Sign_Checker1(this);
    sign_help->setObjectName(kSignCheckerHelp);
    p_.sign_help = sign_help;
    in_work_area(sign_help, 6330);

    auto* end_test = new Ctrl_EndTest(values_.theory, this);
    end_test->setObjectName(kEndTestConfirmation);
    p_.end_test = end_test;
    end_test->move(twips(kWorkLeft) + (twips(kWorkWidth) - end_test->width()) / 2,
                   (twips(kWorkHeight) - end_test->height()) / 2);
    auto* quit = new Ctrl_QuitYesNo(this);
    quit->setObjectName(kQuitConfirmation);
    p_.quit = quit;
    quit->move(twips(kWorkLeft) + (twips(kWorkWidth) - quit->width()) / 2,
               (twips(kWorkHeight) - quit->height()) / 2);

    // Every panel starts hidden; load_state shows the ones the entry needs.
    for (QWidget* panel :
         std::initializer_list<QWidget*>{p_.results, p_.review, p_.question, p_.count, p_.topics, p_.choice,
                                         p_.training, p_.information, p_.sign_help, p_.end_test, p_.quit})
        show_panel(panel, false);
}

void FormTheoryTest2::load_state()
{
    const TheoryValues& g = values_;
    g.theory.from_chart = false;
    fit_form(this);
    g.theory.end_confirmed = false;
    navto = -1;
    // A plain entry from the home screen opens on the test information alone;
    // one page at a time, or two would be drawn over each other.
    const bool plain_entry = g.theory.topic_name.isEmpty() && !g.theory.signs_mode &&
                             !g.final_flags.hazard_only && g.theory.current_topic == 0 &&
                             !g.theory.random_test;
    show_panel(p_.information, plain_entry);

    g.theory.review_mode = kReviewAll;
    show_panel(p_.topics, false);
    show_panel(p_.question, false);
    show_panel(p_.count, false);
    if (!g.theory.signs_mode && !plain_entry)
        show_panel(p_.choice, true);
    show_panel(p_.review, false);
    show_panel(p_.results, false);

    // Prime the hidden question screen.
    g.theory.test_length = g.bank.question_count > 0 ? g.bank.question_count : 10;
    g.theory.current_slot = 1;
    next_question();

    for (int i = 2; i <= 4; ++i)
        lines_[size_t(i)]->show();
    if (g.theory.signs_mode || g.final_flags.hazard_only) {
        for (int i = kNavInformation; i <= kNavTakeTest; ++i) {
            nav_[size_t(i)]->hide();
            lines_[size_t(i + 1)]->hide();
        }
        show_panel(p_.sign_help, true);
        show_panel(p_.choice, false);
        show_panel(p_.count, true);
        g.theory.current_topic = 1;
    }
    p_.count->init();
}

void FormTheoryTest2::showEvent(QShowEvent* event)
{
    KForm::showEvent(event);
    reset();
}

PictureButton* FormTheoryTest2::nav_button(int index) const
{
    return index >= 0 && index < int(nav_.size()) ? nav_[size_t(index)] : nullptr;
}

void FormTheoryTest2::show_panel(QWidget* panel, bool shown)
{
    if (!panel)
        return;
    panel->setVisible(shown);
    // The confirmations lie over whatever is on show; the panels keep their order.
    if (shown && (panel == p_.quit || panel == p_.end_test))
        panel->raise();
}

bool FormTheoryTest2::panel_shown(const QWidget* panel) const
{
    return panel && !panel->isHidden();
}

void FormTheoryTest2::Image_nav_Click(int index)
{
    if (!nav_button(index))
        return;
    const TheoryValues& g = values_;
    g.final_flags.final_test = false;
    navto = index;
    const bool test_on_screen = panel_shown(p_.question) || panel_shown(p_.review);
    switch (strip_click_outcome(values_.theory, index, test_on_screen, panel_shown(p_.results),
                                panel_shown(p_.quit))) {
    case StripOutcome::AskToChangeSections:
        show_panel(p_.end_test, true);
        return;
    case StripOutcome::Ignored:
        return;
    case StripOutcome::Run:
        break;
    }
    g.theory.end_confirmed = false;
    show_panel(p_.end_test, false);
    if (test_on_screen && index < kNavQuit)
        record_test_left();
    if (index < kNavQuit && hazard_results_)
        hazard_results_->hide();
    if (index < kNavQuit)
        for (QWidget* panel :
             std::initializer_list<QWidget*>{p_.question, p_.information, p_.training, p_.count, p_.review,
                                             p_.results, p_.choice, p_.topics})
            show_panel(panel, false);

    switch (index) {
    case kNavHome:
        go_home(this);
        break;
    case kNavInformation:
        show_panel(p_.information, true);
        break;
    case kNavTraining:
        show_panel(p_.training, true);
        break;
    case kNavTakeTest:
        show_panel(p_.choice, true);
        g.theory.review_mode = kReviewAll;
        break;
    case kNavQuit:
        show_panel(p_.quit, true);
        break;
    case kNavWebPage:
        open_web_page(this, WebPage::Brand);
        break;
    default:
        break;
    }
}

void FormTheoryTest2::record_test_left()
{
    // History: the test on screen, left before its end; one already recorded
    // (marked, or left) is not recorded again.
    if (panel_shown(p_.question) || panel_shown(p_.review))
        history_theory_test_ended(values_.history, values_.profile, values_.bank, values_.theory, false);
}

void FormTheoryTest2::start_test()
{
    p_.question->init();
}

void FormTheoryTest2::open_random_test()
{
    values_.theory.random_test = true;
    p_.choice->Image_random_Click(0);
}

void FormTheoryTest2::open_topic_test(int topic_index)
{
    p_.choice->Image_topic_Click(0);
    p_.topics->Imgtestbytopic_Click(topic_index);
}

void FormTheoryTest2::start_quick_test()
{
    const TheoryValues& g = values_;
    // The flag goes once used, so a later random test from the strip gets
    // its slider back.
    g.theory.chart_question_test = true;
    p_.choice->Image_random_Click(0);
    p_.count->Image_next_Click();
    g.theory.chart_question_test = false;
}

void FormTheoryTest2::start_final_test_theory()
{
    p_.choice->Image_random_Click(0);
    start_test();
    show();
    p_.count->hide();
    p_.question->show();
    values_.final_flags.final_test = true;
}

void FormTheoryTest2::next_question()
{
    p_.question->next_question();
}

void FormTheoryTest2::goquestion()
{
    restart_navigation(values_.theory);
    next_question();
}

void FormTheoryTest2::end_test()
{
    const EndTestRoute route = end_test_route(values_.theory);
    if (route.score_first) {
        QPointer<FormTheoryTest2> self(this);
        p_.review->Image_endtest_Click();
        // A final test hands over to the hazard test and unloads this window.
        if (!self || is_unloading())
            return;
        show_panel(p_.review, false);
        show_panel(p_.results, true);
    } else if (route.show == TheoryPanel::Review) {
        show_panel(p_.review, true);
    } else {
        show_panel(p_.review, false);
        show_panel(p_.results, true);
    }
    show_panel(p_.question, false);
    // Hiding the panels moved the focus on; the results start on their main action.
    if (p_.results)
        p_.results->focus_main_action();
}

void FormTheoryTest2::set_hazard_results_panel(QWidget* panel)
{
    hazard_results_ = panel;
    panel->setParent(this);
    place(panel, kWorkLeft, 0, kWorkWidth, kWorkHeight);
    panel->hide();
}

void FormTheoryTest2::show_hazard_results()
{
    for (QWidget* panel : std::initializer_list<QWidget*>{p_.question, p_.information, p_.training, p_.count,
                                                          p_.review, p_.results, p_.choice, p_.topics,
                                                          p_.sign_help, p_.end_test, p_.quit})
        show_panel(panel, false);
    if (hazard_results_) {
        hazard_results_->show();
        hazard_results_->raise();
    }
}

void FormTheoryTest2::hide_review()
{
    show_panel(p_.review, false);
    show_panel(p_.question, true);
}

void FormTheoryTest2::reset()
{
    for (PictureButton* button : nav_)
        if (button)
            button->set_highlighted(false);
}

void FormTheoryTest2::highlight_nav(int index)
{
    for (size_t i = 0; i < nav_.size(); ++i)
        if (nav_[i])
            nav_[i]->set_highlighted(int(i) == index);
}

void FormTheoryTest2::closeEvent(QCloseEvent* event)
{
    // The close box during a test asks as Quit does, on the same card.
    const bool test_on_screen = panel_shown(p_.question) || panel_shown(p_.review);
    if (!is_unloading() &&
        strip_click_outcome(values_.theory, kNavHome, test_on_screen, panel_shown(p_.results),
                            panel_shown(p_.quit)) != StripOutcome::Run) {
        event->ignore();
        show_panel(p_.end_test, false);
        show_panel(p_.quit, true);
        return;
    }
    KForm::closeEvent(event);
}

void FormTheoryTest2::keyPressEvent(QKeyEvent* event)
{
    // With the focus on the strip (after a confirmation, say) the question
    // screen's keys still reach it; Return and Space stay with the button.
    Ctrl_Theory_Questions* question = p_.question;
    if (panel_shown(p_.question) && !panel_shown(p_.end_test) && !panel_shown(p_.quit) &&
        question->take_key(event))
        return;
    KForm::keyPressEvent(event);
}

bool FormTheoryTest2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove)
        reset();
    return KForm::eventFilter(watched, event);
}

FormTheoryTest2* theory_host(QWidget* panel)
{
    if (panel)
        if (auto* host = qobject_cast<FormTheoryTest2*>(panel->window()))
            return host;
    return find_form<FormTheoryTest2>();
}

void unload_test_host()
{
    if (auto* host = find_form<FormTheoryTest2>())
        host->unload();
}
