#pragma once

#include <QWidget>

struct HazardRun;

class HazardTimeline;
class QLabel;

// The score of an assessment clip: "You have scored 4 out of 5 for that
// clip" (or why it scored nothing) above the clip's timeline: its scoring
// window in five bands, every click and the one that scored.
class Ctrl_hazard_result : public QWidget {
    Q_OBJECT
public:
    // Shows the score of the run's clip that just ended.
    explicit Ctrl_hazard_result(HazardRun& run, QWidget* parent = nullptr);

    // The verdict of the clip just ended, with its timeline; the clip's
    // length in seconds sets the timeline's span (0: not known).
    void points(double clip_length = 0);
    // A message in place of a score (a clip that could not be played).
    void show_message(const QString& text);

    QString text() const;
    HazardTimeline* timeline() const { return timeline_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HazardRun& run_;
    void resize_about_centre(int height);

    QLabel* label_ = nullptr;
    QWidget* strip_ = nullptr;
    QLabel* legend_ = nullptr;
    HazardTimeline* timeline_ = nullptr;
};
