#pragma once

#include "shell/FormRegistry.h"
#include "shell/HoverHost.h"
#include "shell/layout.h"
#include "theory/theory_values.h"

#include <array>

class Ctrl_EndTest;
class Ctrl_Help_Sign_Checker1;
class Ctrl_Help_Theory_Information;
class Ctrl_Help_Theory_Training;
class Ctrl_Num_Questions;
class Ctrl_QuitYesNo;
class Ctrl_Random_Topic;
class Ctrl_Results;
class Ctrl_Test_Topics;
class Ctrl_Theory_Questions;
class Ctrl_Theory_Review;
class PictureButton;
class QLabel;

// The panels of the theory host. More than one can be on show at once (the
// sign checker's page lies over the count screen), so each is held apart.
struct TheoryPanels {
    Ctrl_Random_Topic* choice = nullptr;
    Ctrl_Test_Topics* topics = nullptr;
    Ctrl_Num_Questions* count = nullptr;
    Ctrl_Theory_Questions* question = nullptr;
    Ctrl_Theory_Review* review = nullptr;
    Ctrl_Results* results = nullptr;
    Ctrl_Help_Theory_Information* information = nullptr;
    Ctrl_Help_Theory_Training* training = nullptr;
    Ctrl_Help_Sign_Checker1* sign_help = nullptr;
    Ctrl_EndTest* end_test = nullptr;
    Ctrl_QuitYesNo* quit = nullptr;
};

// The theory section's window: the navigation strip on the left and, in the
// work area beside it, the set-up screens, the question screen, the review
// and results panels, the help panels and the two confirmations. It routes
// between them; the panels reach it as their window (theory_host()).
class FormTheoryTest2 : public KForm, public HoverHost {
    Q_OBJECT
public:
    // The theory section on the values the top of the program hands it.
    explicit FormTheoryTest2(const TheoryValues& values);

    // The strip button whose action waits for the change-sections
    // confirmation; -1 when none.
    int navto = -1;

    // Strip action of button 0 to 4 or 6 (also run by the confirmation's Yes,
    // the results panel and the progress chart).
    void Image_nav_Click(int index);
    // Forwards to the question screen's next_question.
    void next_question();
    // Restarts navigation for the current review mode, then next_question.
    void goquestion();
    // Navigation ran off the slots, or Review was pressed.
    void end_test();
    void hide_review();
    // The hazard results panel of a final test; the app gives it, since it
    // belongs to neither section alone.
    void set_hazard_results_panel(QWidget* panel);
    QWidget* hazard_results_panel() const { return hazard_results_; }
    // Every panel hidden but the hazard results.
    void show_hazard_results();
    // All strip buttons back to their normal pictures.
    void reset() override;
    void resetnav() { reset(); }
    // The question screen's init: draws the test and shows its first question.
    void start_test();

    // Ways in from outside the section (the progress chart), each as the
    // user would have got there on this window.
    // The count screen of a random test.
    void open_random_test();
    // The count screen of topic `topic_index` (0-based) of the topic list.
    void open_topic_test(int topic_index);
    // Ten random questions at once, with no count screen (random_test set
    // before the host was made, as for the other two tests).
    void start_quick_test();
    // The theory part of a final test (random_test and its length set before
    // the host was made): its questions on show at once.
    void start_final_test_theory();

    PictureButton* nav_button(int index) const;
    const TheoryPanels& panels() const { return p_; }

    // Work area of the panels, in twips of the window.
    static constexpr int kWorkLeft = 2190;
    static constexpr int kWorkWidth = kWorkAreaWidth;
    static constexpr int kWorkHeight = kWorkAreaHeight;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TheoryValues values_;
    void build_strip();
    void build_panels();
    void load_state();
    void highlight_nav(int index);
    void show_panel(QWidget* panel, bool shown);
    bool panel_shown(const QWidget* panel) const;
    // History: the test on screen, if any, left before its end.
    void record_test_left();

    TheoryPanels p_;

    std::array<PictureButton*, 7> nav_{};
    std::array<QWidget*, 5> lines_{};
    QWidget* strip_background_ = nullptr;
    QWidget* hazard_results_ = nullptr;
};

// The theory host a panel sits on (its window), or the loaded one.
FormTheoryTest2* theory_host(QWidget* panel = nullptr);

// Unloads the theory host if one is loaded.
void unload_test_host();
