#include "slider_mapping.h"

#include <algorithm>
#include <cmath>

SliderLayout slider_layout(int control_width)
{
    SliderLayout l;
    l.right_cap_left = control_width - kSliderCapWidth - kSliderRightCapGap;
    l.left_stop = kSliderLeftCapLeft + kSliderCapWidth;
    l.right_stop = l.right_cap_left - kSliderHandleWidth;
    l.track_right = control_width - kSliderCapWidth;
    // init drags once with the pointer on the handle's left edge at the
    // midpoint, which centres the handle there.
    const int midpoint = (kSliderLeftCapLeft + l.right_cap_left) / 2;
    l.initial_handle_left = slider_handle_left(l, midpoint);
    return l;
}

int slider_handle_left(const SliderLayout& layout, int pointer_x)
{
    int left = pointer_x - kSliderHandleWidth / 2;
    if (layout.left_stop > left)
        left = layout.left_stop;
    if (left + kSliderHandleWidth > layout.right_cap_left)
        left = layout.right_cap_left - kSliderHandleWidth;
    return left;
}

int slider_label_left(int handle_left, int label_width)
{
    return handle_left + kSliderHandleWidth / 2 - label_width / 2;
}

double slider_raw_value(int min, int max, const SliderLayout& layout, int handle_left)
{
    const int span = layout.right_stop - layout.left_stop;
    if (span <= 0)
        return min;
    return double(min) + double(max - min) * double(handle_left - layout.left_stop) / double(span);
}

int slider_value(int min, int max, const SliderLayout& layout, int handle_left)
{
    return int(std::floor(slider_raw_value(min, max, layout, handle_left)));
}

int slider_handle_for_value(int min, int max, const SliderLayout& layout, int value)
{
    const int span = layout.right_stop - layout.left_stop;
    if (max <= min || span <= 0 || value <= min)
        return layout.left_stop;
    if (value >= max)
        return layout.right_stop;
    int left = layout.left_stop + int(std::ceil(double(value - min) * double(span) / double(max - min)));
    left = std::clamp(left, layout.left_stop, layout.right_stop);
    // Settle the rounding of the division either way.
    while (left > layout.left_stop && slider_value(min, max, layout, left - 1) >= value)
        --left;
    while (left < layout.right_stop && slider_value(min, max, layout, left) < value)
        ++left;
    return left;
}

void cap_slider_bounds(int& min, int& max)
{
    max = std::max(max, 0);
    min = std::clamp(min, 0, max);
}
