#pragma once

#include <QWidget>

#include <array>

class HazardSectionHost;
class QLabel;

// The hazard section's training menu: a steering wheel whose captions lead
// to the introduction video, the training sections, the stage assessments,
// the guidelines and the hazard help lessons.
class Ctrl_Driving_Wheel_Hazard_Training : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_Driving_Wheel_Hazard_Training(QWidget* parent = nullptr);

    void set_host(HazardSectionHost* host) { host_ = host; }

    // 0 "Introduction", 1..4 "Section 1".."Section 4".
    void Label_training_Click(int index);
    void Label_training_MouseMove(int index);
    // 1..4 "One".."Four".
    void Label_Assessment_Click(int index);
    void Label_Assessment_MouseMove(int index);
    void Label_Guidelines_Click();
    void Label_Guidelines_MouseMove();
    void Label_Help_Click();
    void Label_Help_MouseMove();
    void Image1_MouseMove();

    // Every caption back to its normal colour.
    void reset_highlights();
    // The line under the wheel saying what a caption leads to.
    QString hover_text() const;

private:
    QLabel* add_caption(const QString& name, const QString& text, const QRect& area, bool heading);
    void highlight(QLabel* caption);
    void set_hover_text(const QString& text);

    HazardSectionHost* host_ = nullptr;
    std::array<QLabel*, 6> training_{};
    std::array<QLabel*, 5> assessment_{};
    QLabel* guidelines_ = nullptr;
    QLabel* help_ = nullptr;
    QLabel* description_ = nullptr;
};
