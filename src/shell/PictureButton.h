#pragma once

#include "Artwork.h"

#include <QPixmap>
#include <QWidget>

// A picture that swaps to its highlighted form while the mouse is over it and
// acts as a button: clickable, reachable with Tab, pressed with Enter or
// Space, and named for screen readers by its caption.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    PictureButton(const QString& name, const QString& caption, QWidget* parent = nullptr);

    void set_art(const ButtonArt& art);
    const ButtonArt& art() const { return art_; }
    void set_pictures(const QPixmap& normal, const QPixmap& highlighted);
    void set_caption(const QString& caption);
    QString caption() const { return caption_; }

    void set_highlighted(bool on);
    bool highlighted() const { return highlighted_; }
    // When off, the host decides the highlight (hover only reports).
    void set_hover_swaps(bool on) { hover_swaps_ = on; }

    QSize sizeHint() const override;

signals:
    void clicked();
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString caption_;
    ButtonArt art_;
    bool use_art_ = true;
    QPixmap normal_;
    QPixmap highlight_;
    bool highlighted_ = false;
    bool hover_swaps_ = true;
    bool press_inside_ = false;
};
