#pragma once

#include <QWidget>

#include <array>

class QLabel;

// The ADI random test's right answers per band, each out of 25.
class Ctrl_ADI_result : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_ADI_result(QWidget* parent = nullptr);

    // Fills the four columns from section_scores; a band below the pass mark in red.
    void setstats();

private:
    std::array<QLabel*, 4> scores_{};
};
