#pragma once

#include "hazard/click_scoring.h"
#include "history/clip_history.h"
#include "replay/clip_catalogue.h"

#include <QWidget>

class HazardTimeline;
class MediaPlayer;
class QLabel;
class QPushButton;
class QTimer;

// One practice drive played alone and scored by the mock test's rules; at its
// end the score, "Watch again" and "Try again". Each attempt goes into the
// learner's history.
class LibraryDrive : public QWidget {
    Q_OBJECT
public:
    LibraryDrive(ClipHistory* history, QString profile_key, MediaPlayer* player, QWidget* parent = nullptr);
    ~LibraryDrive() override;

    void play(const ClipInfo& drive);
    // A click on the picture.
    void click();
    // The scoring timer's tick (every 100 ms, as in the test).
    void tick();
    void clip_ended();
    const HazardClipRecord& last_record() const { return record_; }
    MediaPlayer* player() const { return player_; }

signals:
    void back();
    void attempt_recorded(const QString& clip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void show_end();
    void watch_again();

    ClipHistory* history_ = nullptr;
    QString profile_key_;
    MediaPlayer* player_ = nullptr;
    ClipInfo drive_;
    HazardRun run_; // this drive's own scoring, apart from any test
    ClickRing ring_;
    HazardClipRecord record_;
    int points_now_ = 0;
    bool scoring_ = false;
    QWidget* screen_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* end_panel_ = nullptr;
    QLabel* score_ = nullptr;
    HazardTimeline* strip_ = nullptr;
    QTimer* timer_ = nullptr;
};
