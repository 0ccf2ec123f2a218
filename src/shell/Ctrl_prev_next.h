#pragma once

#include <QWidget>

class PictureButton;

// Previous and Next buttons paging through a sequence the host owns.
class Ctrl_prev_next : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool PreviousActive READ PreviousActive WRITE setPreviousActive)
    Q_PROPERTY(bool NextActive READ NextActive WRITE setNextActive)
public:
    explicit Ctrl_prev_next(QWidget* parent = nullptr, bool previous_active = false, bool next_active = true);

    bool PreviousActive() const { return previous_active_; }
    void setPreviousActive(bool active);
    bool NextActive() const { return next_active_; }
    void setNextActive(bool active);

    PictureButton* previous_button() const { return previous_; }
    PictureButton* next_button() const { return next_; }

signals:
    void pclick();
    void nclick();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PictureButton* previous_;
    PictureButton* next_;
    bool previous_active_ = false;
    bool next_active_ = true;
};
