#pragma once

#include <QWidget>

class Ctrl_Answer;
class HazardLessonHost;
class QLabel;
class QTimer;

// One page of the hazard help lesson: the heading "Hazard Help" over the
// page's text. A question page adds its question, the Answer button and the
// answer text, hidden until the Answer button is used.
class HazardHelpPage : public QWidget {
    Q_OBJECT
public:
    struct Content {
        QString name;        // objectName of the page
        QString subheading;  // "Frequently asked questions"; empty on the closing page
        QString question_no; // "Question 1"; empty on other pages
        QString text;        // the paragraph, or the question
        QString answer;      // empty on pages without a question
        QString answer_audio;
    };

    HazardHelpPage(const Content& content, HazardLessonHost* lesson, QWidget* parent);

    bool is_question() const { return answer_ != nullptr; }
    // Every 100 ms until the Answer button has been used: the button shows
    // while the lesson's answer_visible().
    void Timer1_Timer();
    void Ctrl_Answer1_answer_click();

    Ctrl_Answer* answer_button() const { return answer_button_; }
    QLabel* answer_text() const { return answer_; }
    QTimer* timer() const { return timer_; }

private:
    HazardLessonHost* lesson_;
    Content content_;
    Ctrl_Answer* answer_button_ = nullptr;
    QLabel* answer_ = nullptr;
    QTimer* timer_ = nullptr;
};
