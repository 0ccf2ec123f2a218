/*
 * Records whether the test is random or by topic and moves on to the next panel. Each button
 * writes random_test into the shared theory state before another panel reads it: Random goes
 * straight to the count screen, By Topic to the topic list, which opens the count screen later.
 * Pointer moves over the panel or its picture end up in pointer_on_background(), which clears the
 * highlights.
 */
#include "Ctrl_Random_Topic.h"

#include "Ctrl_Help_Theory_Training.h"
#include "Ctrl_Num_Questions.h"
#include "Ctrl_Test_Topics.h"
#include "FormTheoryTest2.h"
#include "VehicleArt.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"

#include <QEvent>
#include <QLabel>

Ctrl_Random_Topic::Ctrl_Random_Topic(const TheoryValues& values, QWidget* parent)
    : QWidget(parent), values_(values)
{
    setObjectName(QStringLiteral("Ctrl_Random_Topic"));
    resize(twips_size(FormTheoryTest2::kWorkWidth, FormTheoryTest2::kWorkHeight));
    setMouseTracking(true);

    auto* heading = new QLabel(QStringLiteral("Driving Theory Test Questions 2004/2005"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setFont(arial(20.25, true));
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("color: #1046a0;"));
    heading->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(heading, 0, 420, FormTheoryTest2::kWorkWidth, 700);

    auto* drawing = new ProfileVehiclePicture(values_.profile, QStringLiteral("Image1"), this, 0.22);
    place(drawing, 600, 1350, 8535, 5100);
    // The picture receives its own pointer moves, so it needs tracking and this event filter to
    // have them treated as moves over the background. The heading is transparent to the mouse
    // instead.
    drawing->setMouseTracking(true);
    drawing->installEventFilter(this);
    drawing_ = drawing;

    random_ = new PictureButton(QStringLiteral("Image_random"), QStringLiteral("Random"), this);
    random_->set_art(button_art(ArtStyle::Orange, ArtArrow::Right, 18));
    place(random_, 1200, 6750, 3300, 1020);
    topic_ = new PictureButton(QStringLiteral("Image_topic"), QStringLiteral("By Topic"), this);
    topic_->set_art(button_art(ArtStyle::Orange, ArtArrow::Right, 18));
    place(topic_, 5235, 6750, 3300, 1020);
    connect(random_, &PictureButton::clicked, this, [this] { Image_random_Click(0); });
    connect(topic_, &PictureButton::clicked, this, [this] { Image_topic_Click(0); });
}

void Ctrl_Random_Topic::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Keyboard users start on the first choice.
    if (window()->isActiveWindow())
        random_->setFocus(Qt::OtherFocusReason);
}

void Ctrl_Random_Topic::Image_random_Click(int)
{
    values_.theory.random_test = true;
    hide();
    FormTheoryTest2* host = theory_host(this);
    if (!host)
        return;
    // The flag is set by now, which matters because the count screen's showEvent() reads it as
    // well as init().
    host->panels().count->show();
    host->panels().count->init();
    host->panels().training->hide();
}

void Ctrl_Random_Topic::Image_topic_Click(int)
{
    // Clearing the flag matters after an earlier random test: the count screen's init() checks it
    // before signs_mode and the topic.
    values_.theory.random_test = false;
    hide();
    if (FormTheoryTest2* host = theory_host(this))
        host->panels().topics->show();
}

void Ctrl_Random_Topic::pointer_on_background()
{
    random_->set_highlighted(false);
    topic_->set_highlighted(false);
    FormTheoryTest2* host = theory_host(this);
    if (!host)
        return;
    host->panels().topics->loldoods(1);
    host->reset();
}

bool Ctrl_Random_Topic::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == drawing_ && event->type() == QEvent::MouseMove)
        pointer_on_background();
    // The base class returns false, so the picture still gets the event.
    return QWidget::eventFilter(watched, event);
}

void Ctrl_Random_Topic::mouseMoveEvent(QMouseEvent* event)
{
    pointer_on_background();
    QWidget::mouseMoveEvent(event);
}
