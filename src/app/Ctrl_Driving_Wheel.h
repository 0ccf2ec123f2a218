#pragma once

#include <QStringList>
#include <QWidget>

struct App;
class QLabel;
class QLineEdit;

// The home screen: a blue direction sign whose arms lead to the sections.
class Ctrl_Driving_Wheel : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_Driving_Wheel(App& app, QWidget* parent = nullptr);

    // Section entries; the index is ignored.
    Q_INVOKABLE void Label_theory_Click(int index = 0);
    Q_INVOKABLE void Label_signs_Click(int index = 5);
    void Label_hazard_Click(int index = 0);
    void Label_showme_Click();
    void Label_orvanwebsite_Click();

    // Mouse movements over the sign and the captions.
    void Image1_MouseMove();
    void Label_theory_MouseMove();
    void Label_orvanwebsite_MouseMove();
    void Label_hazard_MouseMove();
    void Label_showme_MouseMove();
    void Label_signs_MouseMove();

    void reset_highlights();
    QString hover_text() const;
    // Names of the captions showing the highlight (at most one).
    QStringList highlighted_captions() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void set_hover_text(const QString& text);
    void highlight(QLabel* caption);

    App& app_;
    QLabel* theory_ = nullptr;
    QLabel* profile_ = nullptr;
    QLabel* hazard_ = nullptr;
    QLabel* showme_ = nullptr;
    QLabel* signs_ = nullptr;
    QLabel* description_ = nullptr;
    QLineEdit* text1_ = nullptr;
};
