#pragma once

#include "Artwork.h"

#include <QWidget>

// A picture drawn from the button artwork that is not itself a button: the
// lamp of a light tile, a panel background.
class ArtPicture : public QWidget {
    Q_OBJECT
public:
    ArtPicture(const QString& name, const QString& caption, const ButtonArt& art, QWidget* parent = nullptr);

    void set_picture(const QString& caption, const ButtonArt& art);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    ButtonArt art_;
};
