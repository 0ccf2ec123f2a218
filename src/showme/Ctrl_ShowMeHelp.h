#pragma once

#include "showme_pages.h"

#include <QList>
#include <QWidget>

class Ctrl_prev_next;

// The four-page guide to "Show me, Tell me", stepped with Previous and Next.
class Ctrl_ShowMeHelp : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_ShowMeHelp(QWidget* parent = nullptr);

    // Back to page 1 with Next only.
    void restart();
    void Ctrl_prev_next1_nclick();
    void Ctrl_prev_next1_pclick();

    int current_page() const { return paging_.page; }
    QWidget* page_widget(int page) const;
    Ctrl_prev_next* prev_next() const { return prev_next_; }

signals:
    // The pointer over the guide's background.
    void pointer_moved();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void show_current();

    GuidePaging paging_;
    QList<QWidget*> pages_;
    Ctrl_prev_next* prev_next_ = nullptr;
};
