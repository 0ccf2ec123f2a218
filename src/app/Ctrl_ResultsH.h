#pragma once

#include <QWidget>

#include <array>

struct AppState;
class Ctrl_ADI_result;
class PictureButton;
class ProfileVehiclePicture;
class QLabel;

// The result of the mock hazard perception test on the theory host (child
// Ctrl_ResultsH1): the theory part of a final test beside the hazard score,
// and one verdict, Pass or Fail, read from `state`. A pass is recorded as
// "endtest".
class Ctrl_ResultsH : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_ResultsH(AppState& state, QWidget* parent = nullptr);

    // Fills the panel from the last test and decides the verdict.
    void init();
    // "Show Report": the per-clip report window.
    void Command1_Click();
    // Back to the theory answers that were wrong.
    void Image2_Click();

private:
    AppState& state_;
    // The theory and hazard columns: heading, score, "out of", total.
    std::array<QLabel*, 4> theory_column_{};
    std::array<QLabel*, 4> hazard_column_{};
    QLabel* verdict_line_ = nullptr;
    QLabel* label_score_ = nullptr;
    QLabel* label_qcount_ = nullptr;
    QLabel* label_hscore_ = nullptr;
    QLabel* label_htotal_ = nullptr;
    QLabel* label_fail_ = nullptr;
    PictureButton* command1_ = nullptr;
    PictureButton* image2_ = nullptr;
    ProfileVehiclePicture* image1_ = nullptr;
    Ctrl_ADI_result* adi_result_ = nullptr;
};
