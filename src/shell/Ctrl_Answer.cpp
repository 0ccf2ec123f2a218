#include "Ctrl_Answer.h"

#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"

Ctrl_Answer::Ctrl_Answer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ctrl_Answer"));
    resize(twips_size(2280, 645));
    button_ = new PictureButton(QStringLiteral("Image_Answer(0)"), QStringLiteral("Answer"), this);
    button_->set_art(button_art(ArtStyle::Grey, ArtArrow::Right, 11.25, ArtStyle::Orange));
    button_->setGeometry(rect());
    connect(button_, &PictureButton::clicked, this, &Ctrl_Answer::Image_Answer_Click);
}

void Ctrl_Answer::Image_Answer_Click()
{
    emit answer_click();
}
