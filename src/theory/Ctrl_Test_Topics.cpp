/*
 * Offers the topics of the current profile as two columns of tiles and opens the count screen for
 * the one clicked. refresh_tiles() fits captions and visibility to the profile type, at
 * construction and on each show. A click stores the topic's number and name in the shared theory
 * state and then calls the count screen's init(), which reads them. Tiles are indexed from zero,
 * topics from one.
 */
#include "Ctrl_Test_Topics.h"

#include "Ctrl_Help_Theory_Training.h"
#include "Ctrl_Num_Questions.h"
#include "FormTheoryTest2.h"
#include "VehicleArt.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"
#include "test_model.h"
#include "topic_table.h"

#include <QEvent>
#include <QLabel>

Ctrl_Test_Topics::Ctrl_Test_Topics(const TheoryValues& values, QWidget* parent)
    : QWidget(parent), values_(values)
{
    setObjectName(QStringLiteral("Ctrl_Test_Topics"));
    resize(twips_size(FormTheoryTest2::kWorkWidth, FormTheoryTest2::kWorkHeight));
    setMouseTracking(true);

    // Created first so that it lies beneath the tiles placed over it. It takes pointer moves
    // itself, so tracking and the event filter are needed to bring them to
    // pointer_on_background().
    drawing_ = new QLabel(this);
    drawing_->setObjectName(QStringLiteral("Image1"));
    place(drawing_, 300, 1500, 9135, 6600);
    drawing_->setMouseTracking(true);
    drawing_->installEventFilter(this);

    auto* heading = new QLabel(QStringLiteral("Take a Test"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setFont(arial(24, true));
    heading->setStyleSheet(QStringLiteral("color: #1046a0;"));
    heading->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(heading, 600, 240, 6000, 660);
    auto* sub = new QLabel(QStringLiteral("By Topic"), this);
    sub->setObjectName(QStringLiteral("Label2"));
    sub->setFont(arial(15.75, true));
    sub->setStyleSheet(QStringLiteral("color: %1;").arg(vb_colour(kColourOrange).name()));
    sub->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(sub, 600, 900, 6000, 480);

    // The row step of 930 leaves 225 below each 705-high tile. Tile 5 goes in the right column at
    // 1560 + 2 * 930 = 3420.
    for (int i = 0; i < kTiles; ++i) {
        auto* tile = new PictureButton(QStringLiteral("Imgtestbytopic(%1)").arg(i), QString(), this);
        tile->set_art(button_art(ArtStyle::Blue, ArtArrow::Right, 11.25, ArtStyle::Orange));
        tile->set_hover_swaps(false);
        // Even tiles down the left column, odd down the right.
        place(tile, i % 2 == 0 ? 600 : 5055, 1560 + (i / 2) * 930, 4080, 705);
        connect(tile, &PictureButton::clicked, this, [this, i] { Imgtestbytopic_Click(i); });
        connect(tile, &PictureButton::hovered, this, [this, i] { highlight_only(i); });
        tiles_[size_t(i)] = tile;
    }
    refresh_tiles();
}

PictureButton* Ctrl_Test_Topics::tile(int index) const
{
    return index >= 0 && index < kTiles ? tiles_[size_t(index)] : nullptr;
}

void Ctrl_Test_Topics::refresh_tiles()
{
    const int offered = topic_count_for_profile(values_.profile.profile_type);
    for (int i = 0; i < kTiles; ++i) {
        tiles_[size_t(i)]->set_caption(topic_name_of(values_.profile.profile_type, i + 1));
        // Tiles from offered upwards are hidden: with 4 topics, tiles 0 to 3 show.
        tiles_[size_t(i)]->setVisible(i < offered);
    }
}

void Ctrl_Test_Topics::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh_tiles();
    drawing_->setPixmap(draw_profile_vehicle(values_.profile, drawing_->size(), 0.16));
    if (window()->isActiveWindow())
        tiles_[0]->setFocus(Qt::OtherFocusReason);
}

// An index that matches no tile, such as -1, clears them all.
void Ctrl_Test_Topics::highlight_only(int index)
{
    for (int i = 0; i < kTiles; ++i)
        tiles_[size_t(i)]->set_highlighted(i == index);
}

// Changes the shared state as well as the display: called with 1, it lights the second tile and
// stores topic 2.
void Ctrl_Test_Topics::loldoods(int index)
{
    if (adi_profile(values_.profile.profile_type))
        for (int i = kAdiTopicCount; i < kTiles; ++i)
            tiles_[size_t(i)]->hide();
    highlight_only(index);
    values_.theory.current_topic = index + 1;
}

void Ctrl_Test_Topics::Imgtestbytopic_Click(int index)
{
    // The limit is the profile's own topic count, not kTiles, so the index of a tile hidden for
    // this profile is refused too.
    if (index < 0 || index >= topic_count_for_profile(values_.profile.profile_type))
        return;
    const TheoryValues& g = values_;
    FormTheoryTest2* host = theory_host(this);
    Ctrl_Num_Questions* count = host ? host->panels().count : nullptr;
    if (count)
        count->show();
    hide();
    // Number and name must both be set before count->init(), which for a topic test takes the
    // slider's maximum from topic_counts[current_topic] and shows topic_name. The first tile
    // stores 1.
    g.theory.current_topic = index + 1;
    g.theory.topic_name = topic_name_of(values_.profile.profile_type, index + 1);
    if (count)
        count->init();
    if (host)
        host->panels().training->hide();
}

void Ctrl_Test_Topics::pointer_on_background()
{
    highlight_only(-1);
    if (FormTheoryTest2* host = theory_host(this))
        host->reset();
}

bool Ctrl_Test_Topics::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == drawing_ && event->type() == QEvent::MouseMove)
        pointer_on_background();
    return QWidget::eventFilter(watched, event);
}

void Ctrl_Test_Topics::mouseMoveEvent(QMouseEvent* event)
{
    pointer_on_background();
    QWidget::mouseMoveEvent(event);
}
