#pragma once

#include <QWidget>

class PictureButton;

// The Answer button of a hazard help question: an orange picture under the
// pointer, grey otherwise. A click raises answer_click.
class Ctrl_Answer : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_Answer(QWidget* parent = nullptr);

    void Image_Answer_Click();
    PictureButton* button() const { return button_; }

signals:
    void answer_click();

private:
    PictureButton* button_;
};
