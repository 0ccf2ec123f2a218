#pragma once

#include <QWidget>

#include <array>

struct TheoryRun;

class QLabel;

// The ADI random test's right answers per band, each out of 25.
class Ctrl_ADI_result : public QWidget {
    Q_OBJECT
public:
    // The band scores of `run`.
    explicit Ctrl_ADI_result(const TheoryRun& run, QWidget* parent = nullptr);

    // Fills the four columns from section_scores; a band below the pass mark in red.
    void setstats();

private:
    const TheoryRun& run_;
    std::array<QLabel*, 4> scores_{};
};
