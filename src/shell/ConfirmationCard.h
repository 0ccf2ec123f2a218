#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class PictureButton;
class QLabel;

// A floating card with white text and a Yes / Cancel pair: Escape and the
// initial focus mean Cancel, hovering one button drops the other's highlight.
class ConfirmationCard : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QColor top;
        QColor bottom;
        QColor rim;
    };

    PictureButton* yes_button() const { return yes_; }
    PictureButton* cancel_button() const { return cancel_; }

    virtual void Image_yes_Click() = 0;
    virtual void Image_cancel_Click() = 0;

protected:
    // Sizes in twips; the background child is named `background_name`.
    ConfirmationCard(QWidget* parent, int width, int height, const QString& background_name,
                     const Look& look);

    QLabel* add_line(const QString& name, const QString& text, int left, int top, int width, int height);
    void place_buttons(int yes_left, int cancel_left, int top);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* background_;
    PictureButton* yes_;
    PictureButton* cancel_;
    QPointer<QWidget> return_focus_;
};
