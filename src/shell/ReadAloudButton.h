#pragma once

#include "shell/PictureButton.h"

#include <QKeySequence>

#include <functional>

class ReadAloud;
class Speaker;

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

    // For pages whose text changes while shown: asked for the text on every
    // press and whenever the page is shown.
    void set_text_source(std::function<QString()> source) { source_ = std::move(source); }
    // Speaks, or stops when speaking: the button and its key.
    void press();

    // Keeps the button in the top right corner of `page`, shown with it. It
    // lives on the page's parent where the page lets the pointer through.
    void follow_page(QWidget* page, int top_twips = 150);

    // The small card of reading choices for the signed-in learner.
    void show_options();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void load_choices();
    void show_availability();
    void watch_speaker(Speaker* speaker);
    void draw();

    void place_on_page();

    ReadAloud* read_aloud_ = nullptr;
    std::function<QString()> source_;
    QWidget* page_ = nullptr;
    int page_top_ = 150;
    bool watching_speaker_ = false;
};

// The labels shown on `page`, top to bottom and left to right, as one text to
// speak.
QString shown_text(const QWidget* page);

// A Read aloud button in the top right corner of a page of text, reading what
// the page shows.
// `top_twips` moves it down past what else sits in that corner.
ReadAloudButton* add_page_read_aloud(QWidget* page, int top_twips = 150);
