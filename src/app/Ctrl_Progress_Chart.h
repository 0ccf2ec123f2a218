#pragma once

#include "shell/HoverHost.h"

#include <QList>
#include <QWidget>

#include <array>

struct App;
class Ctrl_light;
class FormMenu2;
class FormTheoryTest2;
class PictureButton;
class QLabel;

// The "progress report" panel of the main menu: a Pass/Fail light for every
// part of the course, each a shortcut into it, and three test buttons.
class Ctrl_Progress_Chart : public QWidget, public HoverHost {
    Q_OBJECT
public:
    explicit Ctrl_Progress_Chart(App& app, QWidget* parent = nullptr);

    // Closes a theory host, clears the chart lock and the test flags, and
    // shows the current profile's name, captions and lights.
    void refresh_chart();
    // Every light back to Pass or Fail, the final test button normal.
    void reset() override;

    void Ctrl_Theory_Click(int index);
    void Ctrl_hazard_Click(int index);
    void Ctrl_about_Click();
    void Ctrl_guidelines_Click();
    void Ctrl_showme_Click();
    void Ctrl_sign_Click();
    void Image_theory_Click();
    void Image_hazard_Click();
    void Image_final_Click();

    Ctrl_light* light(const QString& object_name) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    FormMenu2* host() const;
    // Loads the bank of the profile's type; false (reported) when it is empty.
    bool load_bank();
    FormTheoryTest2* fresh_theory_host();
    void close_menu();
    // An action that could not start: the chart stays usable; `why`, when
    // given, is shown.
    void could_not_start(const QString& why);
    void highlight_test_button(int which);

    App& app_;
    QList<Ctrl_light*> lights_;
    std::array<PictureButton*, 3> tests_{};
    QLabel* uname_ = nullptr;
    QLabel* next_step_ = nullptr;
    QLabel* explain_ = nullptr;
};
