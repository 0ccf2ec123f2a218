#pragma once

#include <QWidget>

class ArtPicture;
class PictureButton;
class QLabel;

// A tile of the progress chart: a caption over a Pass or Fail lamp, Go while
// the mouse is over it. The host offers `reset` (a slot or Q_INVOKABLE),
// called by name on every hover.
class Ctrl_light : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool Light READ Light WRITE setLight)
public:
    explicit Ctrl_light(QWidget* parent = nullptr, const QString& text = QStringLiteral("No Text"),
                        bool light = false);

    QString Text() const;
    void setText(const QString& text);
    bool Light() const { return light_; }
    void setLight(bool light);

    // Back to Pass or Fail after a hover.
    Q_INVOKABLE void off();
    // "Pass", "Fail" or "Go": the lamp picture on show.
    QString lamp_picture() const;
    void hover();
    // What Tab reaches: the click area over the whole tile.
    QWidget* focus_target() const;

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void name_for_screen_readers();

    QLabel* label_;
    ArtPicture* lamp_;
    PictureButton* click_area_;
    bool light_ = false;
};
