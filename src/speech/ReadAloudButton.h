#pragma once

#include "shell/PictureButton.h"

#include <QKeySequence>

class ReadAloud;

// "Read aloud" on a screen: the button, its key (F2, on whichever control has
// the focus) and Shift+F2 or a right click for the reading choices. The screen
// hands it the text it shows; leaving the screen stops the voice.
class ReadAloudButton : public PictureButton {
    Q_OBJECT
public:
    explicit ReadAloudButton(QWidget* parent = nullptr);

    static QKeySequence key() { return QKeySequence(Qt::Key_F2); }
    static QKeySequence options_key() { return QKeySequence(Qt::SHIFT | Qt::Key_F2); }

    // What is on screen now, as speech_text makes it.
    void set_text(const QString& text);
    ReadAloud* read_aloud() const { return read_aloud_; }

    // The small card of reading choices for the signed-in learner.
    void show_options();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void load_choices();
    void show_availability();
    void draw();

    ReadAloud* read_aloud_ = nullptr;
    bool watching_speaker_ = false;
};
