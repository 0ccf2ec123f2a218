#pragma once

#include "history/hazard_record.h"

#include <QWidget>

// One scored clip on a strip from its start to its end: each scoring window as
// five bands worth 5 to 1, every click as a tick, the click that scored
// marked with its points, and the reason when the clip was void.
class HazardTimeline : public QWidget {
    Q_OBJECT
public:
    // Height at scale 1, in pixels; the strip scales with the layout.
    static constexpr int kDesignHeight = 37;
    explicit HazardTimeline(QWidget* parent = nullptr);

    void set_record(const HazardClipRecord& record);
    const HazardClipRecord& record() const { return record_; }

    // Seconds the strip spans: the clip's length, or enough for its windows
    // and clicks when the length is not known.
    double span_seconds() const;
    // Fill of the band worth `points` (1..5).
    static QColor band_colour(int points);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HazardClipRecord record_;
};
