/*
 * Builds the main menu's grid of section lights and test buttons, and turns a click on one of them
 * into the start of that section. chart_lights() supplies the layout, and lights_ holds one tile
 * per entry in the same order, so refresh_chart() can redraw by index from the current profile.
 * Click handlers take the chart lock in the shared theory state before they start anything and
 * give up if it is refused; could_not_start() and refresh_chart() release it. Those that need
 * questions load the bank before they create a test window or unload any form, so a failed load
 * leaves the chart on screen.
 */
#include "Ctrl_Progress_Chart.h"

#include "app/Ctrl_Driving_Wheel.h"
#include "app/FormMenu2.h"
#include "app/HazardTestEntry.h"
#include "app/SectionEntries.h"
#include "app/app_state.h"
#include "hazard/FormHazard.h"
#include "hazard/HazardEntries.h"
#include "progress_chart.h"
#include "shell/Ctrl_light.h"
#include "shell/Dialog1.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"
#include "theory/Ctrl_Num_Questions.h"
#include "theory/Ctrl_Random_Topic.h"
#include "theory/Ctrl_Test_Topics.h"
#include "theory/FormTheoryTest2.h"
#include "theory/TheoryArt.h"
#include "theory/test_routing.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

namespace {
// The chart fills the menu's work area down to the window's foot.
constexpr int kChartWidth = 9435;
// Positions are in twips, turned into pixels by twips() or place(). The panel ends at 8070, and
// its lowest items, the test buttons, end at 6990 + 1050 = 8040.
constexpr int kChartHeight = 8550 - 480;
// Left edges, 1105 apart: a light 915 wide leaves a gap of 190, and the last column ends at 8250 +
// 915 = 9165, inside the 9435 width.
constexpr std::array<int, 7> kColumnX{1620, 2725, 3830, 4935, 6040, 7145, 8250};
// Top edges, 948 apart: a light 900 high leaves a gap of 48. The last row ends at 6270, just above
// the next-step line at 6330.
constexpr std::array<int, 6> kRowY{630, 1578, 2526, 3474, 4422, 5370};
constexpr int kLightWidth = 915;
constexpr int kLightHeight = 900;
const QColor kBlue(16, 70, 160);

// Rows count from 1 and both ends belong to the group, so each use subtracts 1 to index kRowY.
struct Group {
    const char* heading;
    int first_row;
    int last_row;
};
constexpr Group kGroups[] = {{"Theory Questions", 1, 3}, {"Hazard Perception", 4, 5}, {"Extras", 6, 6}};

QLabel* text_label(QWidget* parent, const QString& name, const QString& text, double points, bool bold,
                   const QColor& ink)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(arial(points, bold));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ink.name()));
    // Mouse moves over the text must reach the panel beneath, where mouseMoveEvent() clears the
    // highlights.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QPixmap test_picture(const QString& caption, ArtStyle style, const QSize& size)
{
    QPixmap picture = drawing_surface(size);
    QPainter painter(&picture);
    paint_button_art(painter, QRectF(QPointF(0, 0), QSizeF(size)), caption,
                     button_art(style, ArtArrow::None, 10.5), false);
    return picture;
}
} // namespace

Ctrl_Progress_Chart::Ctrl_Progress_Chart(App& app, QWidget* parent) : QWidget(parent), app_(app)
{
    setObjectName(QStringLiteral("Ctrl_Progress_Chart"));
    // Without tracking, Qt reports moves only while a button is held, and highlights would stay on
    // after the pointer left a tile.
    setMouseTracking(true);
    resize(twips_size(kChartWidth, kChartHeight));

    auto* title = text_label(this, QStringLiteral("Label_title"), QStringLiteral("progress report"), 20.25,
                             true, kBlue);
    place(title, 150, 30, 4800, 555);
    uname_ = text_label(this, QStringLiteral("Label_uname"), QString(), 12, true, vb_colour(kColourOrange));
    uname_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(uname_, 4950, 60, 4215, 480);

    // A heading spans its whole group. For Theory Questions, rows 1 to 3, the top is 630 and the
    // bottom 2526 + 900 = 3426, giving a height of 2796.
    for (const Group& group : kGroups) {
        const int top = kRowY[size_t(group.first_row - 1)];
        const int bottom = kRowY[size_t(group.last_row - 1)] + kLightHeight;
        auto* heading =
            text_label(this, QString(), QString::fromLatin1(group.heading), 9.75, true, Qt::white);
        heading->setAlignment(Qt::AlignCenter);
        place(heading, 90, top, 1410, bottom - top);
    }

    for (const ChartLightSpec& entry : chart_lights()) {
        auto* tile = new Ctrl_light(this, chart_caption(app_.state.profile, entry));
        tile->setObjectName(entry.object_name);
        // Columns and rows in the specs count from 1: column 2, row 3 lands at 2725, 2526.
        tile->move(twips(kColumnX[size_t(entry.column - 1)]), twips(kRowY[size_t(entry.row - 1)]));
        // The handler runs long after this loop, so it captures its own copy of the entry rather
        // than a reference to the loop variable.
        const ChartLightSpec copy = entry;
        connect(tile, &Ctrl_light::Click, this, [this, copy] {
            switch (copy.kind) {
            case ChartLight::Theory:
                Ctrl_Theory_Click(copy.index);
                break;
            case ChartLight::Hazard:
                Ctrl_hazard_Click(copy.index);
                break;
            case ChartLight::About:
                Ctrl_about_Click();
                break;
            case ChartLight::Guidelines:
                Ctrl_guidelines_Click();
                break;
            case ChartLight::Showme:
                Ctrl_showme_Click();
                break;
            case ChartLight::Sign:
                Ctrl_sign_Click();
                break;
            }
        });
        // Append in chart_lights() order: refresh_chart() pairs lights_[i] with specs[i], and the
        // tab chain follows this order too.
        lights_ << tile;
    }

    // Stays empty, like the user name above, until refresh_chart() fills it from the profile.
    next_step_ = text_label(this, QStringLiteral("Label_next"), QString(), 9.75, true, kBlue);
    place(next_step_, 150, 6330, 9015, 330);

    auto* explain = text_label(
        this, QStringLiteral("Label_explain"),
        QStringLiteral(
            "Your profile is updated each time you complete a section successfully, and its light then reads "
            "Pass. Click any light to go straight to that section. The three buttons start tests: Orvan "
            "Question (ten random questions), Orvan Hazard (the hazard perception test) and Orvan Final Test "
            "(questions, then hazard perception). Until every light reads Pass you may not be sufficiently "
            "prepared for the real test."),
        8.25, false, QColor(40, 40, 40));
    explain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Down to the window's foot, and no further.
    place(explain, 150, 6720, 5100, kChartHeight - 6720 - 45);
    // Kept as a member because resizeEvent() fits its font again after each change of size.
    explain_ = explain;

    const std::array<const char*, 3> names{"Image_theory", "Image_hazard", "Image_final"};
    const std::array<const char*, 3> captions{"Orvan Question Test", "Orvan Hazard Test", "Orvan Final Test"};
    const QSize button_size = twips_size(1260, 1050);
    const QPixmap go = test_picture(QStringLiteral("Go"), ArtStyle::Green, button_size);
    for (size_t i = 0; i < tests_.size(); ++i) {
        auto* button =
            new PictureButton(QString::fromLatin1(names[i]), QString::fromLatin1(captions[i]), this);
        button->set_pictures(test_picture(button->caption(), ArtStyle::Blue, button_size), go);
        // The button does not swap pictures by itself. Its hovered signal goes to
        // highlight_test_button(), which also clears the other two, so no more than one is
        // highlighted.
        button->set_hover_swaps(false);
        // Lefts are 5385, 6675 and 7965. The first clears the explanation, which ends at 5250, and
        // the last ends at 9225, inside the panel.
        place(button, 5385 + int(i) * 1290, 6990, 1260, 1050);
        connect(button, &PictureButton::hovered, this, [this, i] { highlight_test_button(int(i)); });
        tests_[i] = button;
    }
    connect(tests_[0], &PictureButton::clicked, this, &Ctrl_Progress_Chart::Image_theory_Click);
    connect(tests_[1], &PictureButton::clicked, this, &Ctrl_Progress_Chart::Image_hazard_Click);
    connect(tests_[2], &PictureButton::clicked, this, &Ctrl_Progress_Chart::Image_final_Click);

    // Tab walks the grid row by row, then the test buttons.
    QList<QWidget*> chain;
    for (Ctrl_light* tile : lights_)
        chain << tile->focus_target();
    for (PictureButton* button : tests_)
        chain << button;
    // setTabOrder() links one pair at a time, so each widget is joined to its successor; the bound
    // i + 1 stops before the last, which has none.
    for (int i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

// Finds a tile by the object name given in its spec; returns null when no tile has that name.
Ctrl_light* Ctrl_Progress_Chart::light(const QString& object_name) const
{
    for (Ctrl_light* tile : lights_)
        if (tile->objectName() == object_name)
            return tile;
    return nullptr;
}

// The menu is found through the top-level window, so the result is null when the panel sits in any
// other window. Callers check for that.
FormMenu2* Ctrl_Progress_Chart::host() const
{
    return qobject_cast<FormMenu2*>(window());
}

void Ctrl_Progress_Chart::refresh_chart()
{
    // The test window goes first, before the lock and the flags that a running test may share are
    // cleared.
    unload_test_host();
    AppState& g = app_.state;
    release_chart_lock(app_.state.theory);
    g.final_flags.final_test = false;
    // Image_hazard_Click() sets this flag. Left on, it would make the results panel drop its
    // theory column.
    g.final_flags.hazard_only = false;
    g.theory.signs_mode = false;
    g.theory.chart_question_test = false;

    uname_->setText(chart_user_caption(app_.state.profile));
    const QVector<ChartLightSpec>& specs = chart_lights();
    // Caption, visibility and light all come from the profile on each refresh, so a change of user
    // needs no new tiles.
    for (int i = 0; i < specs.size(); ++i) {
        Ctrl_light* tile = lights_[i];
        tile->setText(chart_caption(app_.state.profile, specs[i]));
        tile->setVisible(chart_light_shown(app_.state.profile, specs[i]));
        tile->setLight(chart_light_lit(app_.state.profile, specs[i]));
    }
    next_step_->setText(chart_next_step_line(chart_next_step(app_.state.profile)));
}

void Ctrl_Progress_Chart::reset()
{
    for (Ctrl_light* tile : lights_)
        tile->off();
    // Only the last test button is cleared here; mouseMoveEvent() clears all three by a separate
    // call.
    tests_[2]->set_highlighted(false);
}

// Highlights the button at this index and clears the rest. An index that matches none, such as -1,
// clears them all.
void Ctrl_Progress_Chart::highlight_test_button(int which)
{
    for (size_t i = 0; i < tests_.size(); ++i)
        tests_[i]->set_highlighted(int(i) == which);
}

// A move that reaches the panel itself means the pointer is on no tile or button, so the menu's
// navigation, the lights and the test buttons all drop their highlights.
void Ctrl_Progress_Chart::mouseMoveEvent(QMouseEvent* event)
{
    if (FormMenu2* menu = host())
        menu->resetnav();
    reset();
    highlight_test_button(-1);
    QWidget::mouseMoveEvent(event);
}

// The fit is queued, so it runs from the event loop after the current layout change. With the
// panel as context object, Qt drops the call if the panel is destroyed first.
void Ctrl_Progress_Chart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Text does not grow quite in step with the layout: the explanation is
    // fitted to its box at every size, once a change of scale has placed it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (explain_)
                fit_label_font(explain_, 8.25, 6.75);
        },
        Qt::QueuedConnection);
}

void Ctrl_Progress_Chart::paintEvent(QPaintEvent*)
{
    // A band behind each group of rows, its heading on a blue tab.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Group& group : kGroups) {
        // The margins of 5 above and 3 below are added after conversion, so they stay in pixels at
        // every scale.
        const int top = twips(kRowY[size_t(group.first_row - 1)]) - 5;
        const int bottom = twips(kRowY[size_t(group.last_row - 1)] + kLightHeight) + 3;
        QPainterPath band;
        band.addRoundedRect(QRectF(twips(60), top, twips(9180), bottom - top), 8, 8);
        p.fillPath(band, QColor(234, 240, 250));
        QPainterPath tab;
        tab.addRoundedRect(QRectF(twips(60), top, twips(1470), bottom - top), 8, 8);
        // Painted after the band, which it covers at the left end. The heading label has a
        // transparent background and shows its white text on this blue.
        p.fillPath(tab, kBlue);
    }
}

// The bank is chosen by profile type and signs_mode, so callers must set signs_mode before they
// call this.
bool Ctrl_Progress_Chart::load_bank()
{
    AppState& g = app_.state;
    g.bank.question_count =
        load_question_bank(g.bank, question_bank_name(g.profile.profile_type, g.theory.signs_mode), this);
    return g.bank.question_count > 0;
}

// Unloads any earlier test window before creating the new one. The caller shows it or starts a
// test in it.
FormTheoryTest2* Ctrl_Progress_Chart::fresh_theory_host()
{
    unload_test_host();
    return new FormTheoryTest2(app_.theory_values());
}

void Ctrl_Progress_Chart::close_menu()
{
    if (FormMenu2* menu = host())
        menu->unload();
}

// Releases the lock so that the next click is accepted. An empty reason shows no message, as when
// load_bank() fails.
void Ctrl_Progress_Chart::could_not_start(const QString& why)
{
    release_chart_lock(app_.state.theory);
    if (!why.isEmpty())
        report_problem(this, why);
}

void Ctrl_Progress_Chart::Ctrl_Theory_Click(int index)
{
    app_.state.theory.signs_mode = false;
    // The index is checked before the lock is taken, so a bad index returns without leaving the
    // lock held.
    if (index < 0 || index >= kChartTheoryLights || !take_chart_lock(app_.state.theory))
        return;
    if (!load_bank()) {
        could_not_start(QString());
        return;
    }
    FormTheoryTest2* theory = fresh_theory_host();
    // Lights 0 and 1 open the information and training pages, 2 a random test, and the rest a
    // topic: light 5 opens topic 5 - 3 = 2.
    if (index == 0 || index == 1) {
        theory->Image_nav_Click(index == 0 ? kNavInformation : kNavTraining);
        theory->show();
    } else if (index == 2) {
        theory->open_random_test();
        theory->show();
    } else {
        theory->show();
        theory->open_topic_test(index - 3);
    }
    close_menu();
}

// Lights 0 to 2 open help, guidelines and the introduction video, 3 to 6 play training videos 1 to
// 4, and higher ones open an assessment: light 7 gives stage 7 - 6 = 1.
void Ctrl_Progress_Chart::Ctrl_hazard_Click(int index)
{
    if (index < 0 || index >= kChartHazardLights || !take_chart_lock(app_.state.theory))
        return;
    QWidget* menu = window();
    if (index == 0) {
        open_hazard_help(app_.hazard_values(), menu);
    } else if (index == 1) {
        open_hazard_host(app_.hazard_values(), menu, HazardPanel::Guidelines);
    } else if (index == 2) {
        app_.state.hazard.hazard_stage = 0;
        open_hazard_host(app_.hazard_values(), menu, HazardPanel::IntroductionVideo);
    } else if (index <= 6) {
        // Training 1 to 4 do what the training menu's Section 1 to 4 do.
        open_hazard_host(app_.hazard_values(), menu, HazardPanel::TrainingMenu)
            ->play_training_video(index - 2);
    } else {
        const int stage = index - 6;
        // The stage is stored in the shared hazard state before the assessment opens, as stage 0
        // is for the introduction video.
        app_.state.hazard.hazard_stage = stage;
        open_hazard_assessment(app_.hazard_values(), menu, stage);
    }
}

// The menu opens this section through its own navigation handler, so no window is created here.
void Ctrl_Progress_Chart::Ctrl_about_Click()
{
    if (!take_chart_lock(app_.state.theory))
        return;
    if (FormMenu2* menu = host())
        menu->Image_navbuttons_Click(2);
}

void Ctrl_Progress_Chart::Ctrl_guidelines_Click()
{
    if (!take_chart_lock(app_.state.theory))
        return;
    if (FormMenu2* menu = host())
        menu->Image_navbuttons_Click(5);
}

void Ctrl_Progress_Chart::Ctrl_showme_Click()
{
    if (!take_chart_lock(app_.state.theory))
        return;
    open_showme_section(app_, window());
}

void Ctrl_Progress_Chart::Ctrl_sign_Click()
{
    if (!take_chart_lock(app_.state.theory))
        return;
    // A sign bank that cannot load leaves the menu, and so the chart, in place.
    if (!start_sign_checker(app_, this))
        could_not_start(QString());
}

void Ctrl_Progress_Chart::Image_theory_Click()
{
    // This comes before the lock because Ctrl_Theory_Click() takes it itself; taking it here as
    // well would mean two requests for one click.
    if (app_.state.profile.profile_type == QLatin1String("ADI")) {
        Ctrl_Theory_Click(2);
        return;
    }
    if (!take_chart_lock(app_.state.theory))
        return;
    AppState& g = app_.state;
    g.theory.signs_mode = false;
    g.theory.random_test = true;
    if (!load_bank()) {
        could_not_start(QString());
        return;
    }
    unload_all_forms();
    auto* theory = new FormTheoryTest2(app_.theory_values());
    theory->start_quick_test();
    theory->show();
}

void Ctrl_Progress_Chart::Image_hazard_Click()
{
    if (!take_chart_lock(app_.state.theory))
        return;
    // Set before the test starts, so that the results panel later shows the hazard score alone.
    app_.state.final_flags.hazard_only = true;
    start_hazard_test(app_);
    close_menu();
}

void Ctrl_Progress_Chart::Image_final_Click()
{
    if (!take_chart_lock(app_.state.theory))
        return;
    AppState& g = app_.state;
    g.theory.signs_mode = false;
    // The length and the random choice are set in the shared theory state before the window exists
    // and start_final_test_theory() runs.
    g.theory.requested_test_length = 10;
    g.theory.random_test = true;
    if (!load_bank()) {
        could_not_start(QString());
        return;
    }
    fresh_theory_host()->start_final_test_theory();
    close_menu();
}
