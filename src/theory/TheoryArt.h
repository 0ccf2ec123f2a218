#pragma once

#include <QPixmap>
#include <QWidget>

// Small picture widgets of the theory screens, drawn in code.

// Something the user clicks: a press and release of the left button inside.
class ClickablePicture : public QWidget {
    Q_OBJECT
public:
    explicit ClickablePicture(const QString& name, QWidget* parent = nullptr);

signals:
    void clicked();
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space presses it when Tab has brought the focus here.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The dashed ring of the keyboard focus, drawn only while it has it.
    void paint_focus(QPainter& painter) const;

private:
    bool press_inside_ = false;
};

// The cell of a text answer: a letter disc at the left, the answer text is a
// label laid over the rest.
class AnswerCell : public ClickablePicture {
    Q_OBJECT
public:
    enum class State { Plain, Selected, Correct };
    AnswerCell(const QString& name, const QString& letter, QWidget* parent = nullptr);

    void set_state(State state);
    State state() const { return state_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString letter_;
    State state_ = State::Plain;
};

// An invisible area that takes the clicks over an answer cell.
class ClickArea : public ClickablePicture {
    Q_OBJECT
public:
    using ClickablePicture::ClickablePicture;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A picture fitted into its box, keeping its shape; nothing when empty. A
// correct picture answer under review gets a green frame.
class PictureBox : public ClickablePicture {
    Q_OBJECT
public:
    PictureBox(const QString& name, bool framed, QWidget* parent = nullptr);

    void set_picture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    bool has_picture() const { return !picture_.isNull(); }
    void set_marked_correct(bool on);
    bool marked_correct() const { return marked_correct_; }
    // Size the picture needs within `limit`, at its own size when it fits.
    QSize fitted_size(const QSize& limit) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool framed_;
    bool marked_correct_ = false;
};

// Red ring with a white fill round the letter of the chosen picture answer.
class SelectionCircle : public QWidget {
    Q_OBJECT
public:
    explicit SelectionCircle(const QString& name, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The letter under a picture answer; clicking it chooses that answer.
class LetterPicture : public ClickablePicture {
    Q_OBJECT
public:
    LetterPicture(const QString& name, const QString& letter, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString letter_;
};

// The tick of a right answer or the cross of a wrong one.
class MarkPicture : public QWidget {
    Q_OBJECT
public:
    MarkPicture(const QString& name, bool tick, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool tick_;
};

class QLabel;
// Gives a word-wrapped label the largest size from `points` down to
// `smallest` at which its text fits its box, so long bank texts stay readable.
void fit_label_font(QLabel* label, double points, double smallest);
