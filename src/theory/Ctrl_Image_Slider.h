#pragma once

#include "access/AccessibleWidgets.h"
#include "slider_mapping.h"
#include "theory/theory_values.h"

#include <QWidget>

class QLabel;

// The question-count slider: a track between two capped ends and a round
// handle showing the number of questions. The count screen sets min and max,
// calls init and reads val.
class Ctrl_Image_Slider : public QWidget, public AccessibleRange {
    Q_OBJECT
public:
    explicit Ctrl_Image_Slider(const TheoryValues& values, QWidget* parent = nullptr);

    int min = 1;
    int max = 10;
    int val = 1;

    void init();
    int accessible_value() const override { return val; }
    int accessible_minimum() const override { return min; }
    int accessible_maximum() const override { return max; }
    // One drag step with the pointer at x (twips, slider coordinates).
    void drag_to(int pointer_x);
    int handle_left() const { return handle_left_; }
    const SliderLayout& layout() const { return layout_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TheoryValues values_;
    void relayout();
    void place_handle(int left);
    void step_to_value(int value);

    QWidget* left_cap_;
    QWidget* right_cap_;
    QWidget* handle_;
    QLabel* label_left_;
    QLabel* label_right_;
    QLabel* label_red_;
    SliderLayout layout_;
    int handle_left_ = 0;
    int laid_out_width_ = -1;
    // The minimum asked for, before it was capped at the maximum.
    int asked_min_ = 1;
};
