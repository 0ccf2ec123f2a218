#pragma once

#include "theory/theory_values.h"
#include <QWidget>

class Ctrl_ADIRandom;
class Ctrl_Help_Take_a_Test_random;
class Ctrl_Image_Slider;
class Ctrl_bytopic;
class PictureButton;
class QCheckBox;
class QLabel;

// The question-count screen: instructions for the chosen kind of test, the
// slider and the Next button that starts the test.
class Ctrl_Num_Questions : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_Num_Questions(const TheoryValues& values, QWidget* parent = nullptr);

    void init();
    void Image_next_Click();

    Ctrl_Image_Slider* slider() const { return slider_; }
    Ctrl_bytopic* bytopic() const { return bytopic_; }
    QCheckBox* real_conditions() const { return real_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TheoryValues values_;
    Ctrl_bytopic* bytopic_;
    Ctrl_Help_Take_a_Test_random* random_;
    Ctrl_Image_Slider* slider_;
    Ctrl_ADIRandom* adi_;
    PictureButton* next_;
    QCheckBox* real_;
    // In the slider's place under real conditions: what the real test is.
    QLabel* real_summary_;
    void show_real_conditions(bool on);
};
