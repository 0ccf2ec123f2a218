#pragma once

#include <QWidget>

class PictureButton;

// "Are you sure you want to exit?": Yes ends the program, Cancel hides the
// host's Ctrl_QuitYesNo1 and leaves everything else as it was.
class Ctrl_QuitYesNo : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_QuitYesNo(QWidget* parent = nullptr);

    void Image_yes_Click();
    void Image_cancel_Click();

    PictureButton* yes_button() const { return yes_; }
    PictureButton* cancel_button() const { return cancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* background_;
    PictureButton* yes_;
    PictureButton* cancel_;
};
