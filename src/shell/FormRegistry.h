#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <utility>

// A top-level window of the program. Constructing one loads it (it joins the
// registry); unloading hides it, takes it out and deletes it once the current
// handler has returned.
class KForm : public QWidget {
    Q_OBJECT
public:
    explicit KForm(const QString& name, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~KForm() override;

    // Main windows end the program when the user closes them by the close box.
    void set_quits_on_close(bool quits) { quits_on_close_ = quits; }
    bool is_unloading() const { return unloading_; }
    void unload();

signals:
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A user's close request on a window that does not quit; default: unload.
    virtual void close_requested_by_user();

private:
    bool unloading_ = false;
    bool quits_on_close_ = false;
};

QList<KForm*> loaded_forms();
KForm* find_form(const QString& name);

template <class T> T* find_form()
{
    for (KForm* form : loaded_forms())
        if (auto* typed = qobject_cast<T*>(form))
            return typed;
    return nullptr;
}

// Loads a form of that class unless one is loaded already; a new one is
// made with `args` (what its constructor is handed).
template <class T, class... Args> T* load_form(Args&&... args)
{
    if (T* existing = find_form<T>())
        return existing;
    return new T(std::forward<Args>(args)...);
}

void unload_form(const QString& name);
void unload_all_forms();
// Every loaded form but `keep`.
void unload_other_forms(QWidget* keep);

// Gives a full-size window its fixed size at the layout scale, centred on the
// screen.
void fit_form(QWidget* form);
// The layout scale at start: the one the user chose last time (kept in the
// program's settings), or the largest that fits the screen comfortably.
void init_window_scale();
// Ctrl++ (1), Ctrl+- (-1), Ctrl+0 (0: back to the screen's own size): every
// full-size window follows at once, and the choice is remembered.
void change_window_scale(int step);

// Finds a child by objectName anywhere below `root`.
template <class T = QWidget> T* child_named(QObject* root, const QString& name)
{
    return root ? root->findChild<T*>(name) : nullptr;
}
