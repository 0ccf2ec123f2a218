#pragma once

#include "theory/theory_values.h"
#include <QWidget>

#include <array>

class PictureButton;
class QLabel;

// The topic list: one tile per topic of the profile's bank.
class Ctrl_Test_Topics : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_Test_Topics(const TheoryValues& values, QWidget* parent = nullptr);

    static constexpr int kTiles = 14;

    void Imgtestbytopic_Click(int index);
    // Highlights tile `index` alone and makes its topic the current one.
    void loldoods(int index);
    PictureButton* tile(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TheoryValues values_;
    void refresh_tiles();
    void highlight_only(int index);
    void pointer_on_background();

    std::array<PictureButton*, kTiles> tiles_{};
    QLabel* drawing_;
};
