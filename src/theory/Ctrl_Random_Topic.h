/*
 * Two buttons store the kind of test in the shared theory state, hide this panel and bring up the
 * count screen or the topic list.
 */
#pragma once

#include "theory/theory_values.h"
#include <QWidget>

class PictureButton;

// The choice screen: a random (mock) test or a test by topic.
class Ctrl_Random_Topic : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_Random_Topic(const TheoryValues& values, QWidget* parent = nullptr);

    void Image_random_Click(int index = 0);
    void Image_topic_Click(int index = 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TheoryValues values_;
    void pointer_on_background();

    // Kept so that eventFilter() can tell the picture's events from others.
    QWidget* drawing_;
    PictureButton* random_;
    PictureButton* topic_;
};
