#pragma once

#include <QWidget>

class QLabel;

// The score of an assessment clip: "You have scored 4 out of 5 for that
// clip" (or why it scored nothing) above the clip's timeline: its scoring
// window in five bands, every click and the one that scored.
class Ctrl_hazard_result : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_hazard_result(QWidget* parent = nullptr);

    // The verdict of the clip just ended, with its timeline.
    void points();
    // A message in place of a score (a clip that could not be played).
    void show_message(const QString& text);

    QString text() const;
    QWidget* timeline() const { return timeline_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* label_ = nullptr;
    QWidget* timeline_ = nullptr;
};
