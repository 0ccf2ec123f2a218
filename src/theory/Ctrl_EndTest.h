#pragma once

#include <QWidget>

class PictureButton;

// "Do you want to change sections?" (host child Ctrl_EndTest1): Yes runs the
// strip action the host is holding in navto, Cancel leaves the test as it was.
class Ctrl_EndTest : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_EndTest(QWidget* parent = nullptr);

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
