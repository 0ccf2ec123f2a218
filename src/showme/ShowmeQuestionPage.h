#pragma once

#include <QWidget>

#include <array>

class Ctrl_Answer;
class PictureButton;
class QLabel;
class ReadAloudButton;
struct ShowmeQuestion;

// One "Show me, Tell me" question page: the question, its Answer button and
// the answer text and pictures, hidden until the button is pressed.
class ShowmeQuestionPage : public QWidget {
    Q_OBJECT
public:
    ShowmeQuestionPage(const QString& name, int number, const ShowmeQuestion& question,
                       QWidget* parent = nullptr);

    // Shows the page with its answer hidden: every visit asks again.
    void present();
    // A press of the page's Answer button (Ctrl_Answer1): shows the answer
    // and raises the button's answer_click.
    void answer_click();
    bool answer_shown() const;
    PictureButton* answer_button() const;
    Ctrl_Answer* answer_control() const { return answer_; }

private:
    void show_answer(bool shown);

    Ctrl_Answer* answer_ = nullptr;
    QLabel* answer_text_ = nullptr;
    std::array<QLabel*, 2> pictures_{};
    ReadAloudButton* read_aloud_ = nullptr;
};
