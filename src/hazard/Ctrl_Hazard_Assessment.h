#pragma once

#include <QWidget>

struct HazardRun;

class AssessmentHost;
class MediaPlayer;
class QTimer;

// The assessment's clip player. It takes no mouse input (the form's click
// area lies over it); while a scored clip plays it evaluates every 100 ms
// what a click would earn, into `points`.
class Ctrl_Hazard_Assessment : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int points READ points)
public:
    // Scores clicks into `run` while its clip counts.
    explicit Ctrl_Hazard_Assessment(HazardRun& run, QWidget* parent = nullptr);

    void set_host(AssessmentHost* host) { host_ = host; }

    // Loads and plays a clip; returns its length in seconds as text, or an
    // empty text when the clip cannot be extracted, does not open in time,
    // or this panel went away while it loaded.
    QString loadmovie(const QString& movie);
    // The play position while playing, otherwise 9999.
    double Getpos() const;
    void stopvideo();

    // Unloads the clip 0.2 s before its end.
    void Timer1_Timer();
    // Points a click would earn now (only while a scored clip plays).
    void Timer3_Timer();

    int points() const { return points_; }
    MediaPlayer* player() const { return player_; }
    QTimer* end_timer() const { return timer1_; }
    QTimer* evaluation_timer() const { return timer3_; }

    static constexpr int kLoadPauseMs = 1000;
    static constexpr int kOpenTimeoutMs = 10000;
    static constexpr double kNotPlaying = 9999;

private:
    HazardRun& run_;
    AssessmentHost* host_ = nullptr;
    MediaPlayer* player_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer3_ = nullptr;
    double duration_ = 0;
    int points_ = 0;
};
