#pragma once

#include "hazard/HazardTimeline.h"

// The report's clip strip with a playhead, for the replay: a press or a drag
// on it asks for that moment of the clip.
class ReplayBar : public HazardTimeline {
    Q_OBJECT
public:
    explicit ReplayBar(QWidget* parent = nullptr);

    void set_position(double seconds);
    double position() const { return position_; }
    // x of the playhead in this bar's pixels.
    int playhead_x() const;

signals:
    void seek_requested(double seconds);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double position_ = 0;
};
