#pragma once

// Geometry and value of the question-count slider, in twips.

constexpr int kSliderLeftCapLeft = 30;
constexpr int kSliderCapWidth = 660;
constexpr int kSliderHandleWidth = 960;
constexpr int kSliderLabelWidth = 615;
constexpr int kSliderRightCapGap = 50;
constexpr int kSliderPlacedWidth = 5760;

struct SliderLayout {
    int right_cap_left = 0;
    int left_stop = 0;
    int right_stop = 0;
    int track_right = 0;
    int initial_handle_left = 0; // after init: centred on the midpoint of the caps
};
SliderLayout slider_layout(int control_width);

// Handle's left edge with its centre under the pointer, kept between the stops.
int slider_handle_left(const SliderLayout& layout, int pointer_x);
// Left edge of a label of `label_width` centred on the handle.
int slider_label_left(int handle_left, int label_width = kSliderLabelWidth);

double slider_raw_value(int min, int max, const SliderLayout& layout, int handle_left);
// The whole number shown on the handle: the raw value rounded down.
int slider_value(int min, int max, const SliderLayout& layout, int handle_left);

// The leftmost handle position showing at least `value` (kept between the
// stops): how the keyboard steps the slider one question at a time.
int slider_handle_for_value(int min, int max, const SliderLayout& layout, int value);

// A range never runs backwards: the minimum is capped at the maximum, and
// neither goes below 0.
void cap_slider_bounds(int& min, int& max);
