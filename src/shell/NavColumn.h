#pragma once

#include <QWidget>

class PictureButton;

// The blue column down the left of the hazard windows, the brand logo at its
// head. Moving the pointer over it is reported, so the window can drop the
// buttons' highlights.
class NavColumn : public QWidget {
    Q_OBJECT
public:
    // Width in twips; the column runs the window's full height.
    NavColumn(const QString& name, int width, QWidget* form);

    // A navigation button of the column at a top in twips; a negative top
    // counts button heights up from the foot of the window (-1 the last).
    PictureButton* add_button(const QString& name, const QString& caption, int top);

    static constexpr int kButtonHeight = 645;

signals:
    void moved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int width_;
};
