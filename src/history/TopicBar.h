#pragma once

#include "history_records.h"

#include <QAbstractButton>

// One topic's accuracy as a bar; pressing it asks for a practice test of it.
class TopicBar : public QAbstractButton {
    Q_OBJECT
public:
    TopicBar(const TopicAccuracy& topic, QWidget* parent = nullptr);
    const TopicAccuracy& topic() const { return topic_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TopicAccuracy topic_;
};
