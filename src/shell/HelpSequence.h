#pragma once

#include "page_sequence.h"

#include <QList>
#include <QWidget>

class Ctrl_prev_next;
class HelpPage;

// A paged help sequence: its pages stacked at the top left, one on show,
// and Previous/Next below them. Left/Right and Page Up/Page Down step,
// Home/End jump. Reaching the marking page raises its progress key word;
// the host marks it done for the signed-in profile.
class HelpSequence : public QWidget {
    Q_OBJECT
public:
    HelpSequence(HelpSequenceKind kind, const QString& name, QWidget* parent);

    // Back to page 1 with Next only; runs whenever the host shows the sequence.
    void start();
    void Ctrl_prev_next1_pclick();
    void Ctrl_prev_next1_nclick();
    void go_first();
    void go_last();

    const PageSequence& sequence() const { return sequence_; }
    Ctrl_prev_next* prev_next() const { return prev_next_; }
    // The page control on show, or null before the first start.
    QWidget* current_page() const;

signals:
    // The pointer moved over the sequence; hosts restore their buttons.
    void pointer_moved();
    // The marking page was reached: the sequence's part is done.
    void part_done(const QString& key_word);

protected:
    // A page control of that objectName; the core decides when it shows.
    HelpPage* add_page(const QString& control_name, const QString& heading, const QString& sub_heading,
                       bool brand = false);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(const QString& key_word);

    PageSequence sequence_;
    QList<HelpPage*> pages_;
    Ctrl_prev_next* prev_next_;
};
