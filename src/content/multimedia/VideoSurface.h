#pragma once

#include <QImage>
#include <QWidget>

class QVideoFrame;
class QVideoSink;

// Paints the player's frames in a plain widget: the frames are converted to
// RGB on the processor and drawn with the raster engine, so a machine without
// a graphics card never starts a software OpenGL renderer for a clip.
// The sink is not the surface's: the pipeline's threads write into it until
// the player is gone, and a screen may destroy the surface before that.
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    VideoSurface(QVideoSink* sink, QWidget* parent);

    void set_stretch_to_fit(bool on);
    // Forgets the last picture (no media).
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void take_frame(const QVideoFrame& frame);

    QImage picture_;
    bool stretch_ = true;
};
