#pragma once

#include "shell/FormRegistry.h"
#include "shell/HoverHost.h"
#include "shell/layout.h"

#include <array>

class PictureButton;
class QLabel;

// The theory section's window: the navigation strip on the left and, in the
// work area beside it, the set-up screens, the question screen, the review
// and results panels, the help panels and the two confirmations. It routes
// between them; the panels reach it by name (theory_host()).
class FormTheoryTest2 : public KForm, public HoverHost {
    Q_OBJECT
public:
    FormTheoryTest2();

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
    // Every panel hidden but the hazard results, filled from the last test.
    void show_hazard_results();
    // All strip buttons back to their normal pictures.
    void reset() override;
    void resetnav() { reset(); }
    // The question screen's init: draws the test and shows its first question.
    void start_test();

    PictureButton* nav_button(int index) const;
    // The child panel of that objectName, or null.
    QWidget* panel(const QString& name) const;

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
    void build_strip();
    void build_panels();
    void load_state();
    void highlight_nav(int index);
    void show_panel(const QString& name, bool shown);
    bool panel_shown(const QString& name) const;

    std::array<PictureButton*, 7> nav_{};
    std::array<QWidget*, 5> lines_{};
    QWidget* strip_background_ = nullptr;
};

// The theory host a panel sits on (its window), or the loaded one.
FormTheoryTest2* theory_host(QWidget* panel = nullptr);

// Unloads the theory host if one is loaded.
void unload_test_host();
