#pragma once

#include "FormRegistry.h"

#include <QMap>
#include <QVector>

#include <functional>

class Ctrl_QuitYesNo;
class NavColumn;
class PictureButton;

// A full-size window with the navigation column down its left side: the
// main menu and the section windows. It holds the column's buttons, what
// each one does, the one highlight, the way home, the quit confirmation and
// the brand's web page; a window declares its entries and their actions.
class SectionWindow : public KForm {
    Q_OBJECT
public:
    PictureButton* nav_button(int index) const;
    // The column behind the buttons (the side bar of the Bars look).
    QWidget* nav_column() const { return column_widget_; }
    // Every navigation button normal; `hovered` (an index) then highlighted.
    // Nothing else changes.
    void highlight_nav(int hovered = -1);
    // Carries out what navigation entry `index` does; unknown indexes do nothing.
    void run_nav_action(int index);

protected:
    struct NavEntry {
        int index;
        const char* caption;
        int top; // twips; negative: counted up from the foot in button heights (-1 the last)
        std::function<void()> action;
    };
    enum class ColumnLook {
        Painted, // the blue gradient column with the logo at its head (section windows)
        Bars,    // a blue bar along the top and down the side, the logo under it (menu, Show me)
    };
    struct Column {
        ColumnLook look;
        QString name;        // Painted: the column's objectName; Bars: the logo's
        int width;           // twips
        QString button_name; // navigation buttons are `button_name(index)`
    };

    explicit SectionWindow(const QString& name);

    // The column and its buttons, in `entries`' order from the top (and for
    // Tab). A click goes to `clicked`, the window's handler, which checks what
    // it must and then runs the entry's action.
    void build_nav(const Column& column, const QVector<NavEntry>& entries,
                   const std::function<void(int)>& clicked);
    // The quit confirmation, Ctrl_QuitYesNo1, hidden; the window places it.
    QWidget* add_quit_card();
    void show_quit_card();
    // The main menu opens and this window goes.
    void go_home();
    void open_brand_page();

    // The pointer moved over the window, its column or a navigation button
    // (`hovered`, else -1). The highlight follows it.
    virtual void pointer_moved(int hovered);
    // Moves over `widget` count as moves over the window.
    void watch_pointer(QWidget* widget);

    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place_foot_buttons();

    Column column_{};
    QWidget* column_widget_ = nullptr;
    QMap<int, PictureButton*> buttons_;
    QMap<int, std::function<void()>> actions_;
    QVector<std::pair<PictureButton*, int>> foot_; // Bars: buttons kept at the foot, counted up
    QVector<QWidget*> bars_;
    Ctrl_QuitYesNo* quit_ = nullptr;
};
