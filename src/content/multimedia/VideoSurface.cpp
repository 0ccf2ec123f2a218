#include "VideoSurface.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <cstdint>

namespace {

inline uint8_t clamp_byte(int v)
{
    return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// BT.601 limited range, as MPEG-1 and most SD video is coded, in fixed point.
inline QRgb yuv_to_rgb(int y, int u, int v)
{
    const int c = (y - 16) * 298 + 128;
    const int d = u - 128;
    const int e = v - 128;
    return qRgb(clamp_byte((c + 409 * e) >> 8), clamp_byte((c - 100 * d - 208 * e) >> 8),
                clamp_byte((c + 516 * d) >> 8));
}

// Planar 4:2:0: a full-size luma plane and two quarter-size chroma planes,
// either separate (I420, YV12) or interleaved (NV12, NV21).
QImage convert_420(const QVideoFrame& frame, int u_plane, int v_plane, bool interleaved, bool uv_swapped)
{
    const int w = frame.width(), h = frame.height();
    QImage image(w, h, QImage::Format_RGB32);
    const uchar* y_base = frame.bits(0);
    const int y_stride = frame.bytesPerLine(0);
    for (int row = 0; row < h; ++row) {
        const uchar* y_line = y_base + row * y_stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        if (interleaved) {
            const uchar* uv = frame.bits(1) + (row / 2) * frame.bytesPerLine(1);
            for (int x = 0; x < w; ++x) {
                const uchar* pair = uv + (x & ~1);
                const int u = uv_swapped ? pair[1] : pair[0];
                const int v = uv_swapped ? pair[0] : pair[1];
                out[x] = yuv_to_rgb(y_line[x], u, v);
            }
        } else {
            const uchar* u_line = frame.bits(u_plane) + (row / 2) * frame.bytesPerLine(u_plane);
            const uchar* v_line = frame.bits(v_plane) + (row / 2) * frame.bytesPerLine(v_plane);
            for (int x = 0; x < w; ++x)
                out[x] = yuv_to_rgb(y_line[x], u_line[x / 2], v_line[x / 2]);
        }
    }
    return image;
}

QImage frame_to_image(QVideoFrame frame)
{
    if (!frame.isValid() || !frame.map(QVideoFrame::ReadOnly))
        return {};
    QImage image;
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
        image = convert_420(frame, 1, 2, false, false);
        break;
    case QVideoFrameFormat::Format_YV12:
        image = convert_420(frame, 2, 1, false, false);
        break;
    case QVideoFrameFormat::Format_NV12:
        image = convert_420(frame, 1, 1, true, false);
        break;
    case QVideoFrameFormat::Format_NV21:
        image = convert_420(frame, 1, 1, true, true);
        break;
    case QVideoFrameFormat::Format_XRGB8888:
    case QVideoFrameFormat::Format_ARGB8888:
        image =
            QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), QImage::Format_RGB32)
                .copy();
        break;
    default:
        break;
    }
    frame.unmap();
    // Other layouts: Qt's own conversion (rare for the clips this program has).
    if (image.isNull())
        image = frame.toImage();
    return image;
}

} // namespace

VideoSurface::VideoSurface(QVideoSink* sink, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("video_surface"));
    // The host widget below handles the mouse; this one only paints.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Frames come from the pipeline's thread: queued, so they are painted on
    // this one, and dropped with the surface when it goes first.
    connect(sink, &QVideoSink::videoFrameChanged, this, &VideoSurface::take_frame, Qt::QueuedConnection);
}

void VideoSurface::set_stretch_to_fit(bool on)
{
    stretch_ = on;
    update();
}

void VideoSurface::clear()
{
    picture_ = QImage();
    update();
}

void VideoSurface::take_frame(const QVideoFrame& frame)
{
    picture_ = frame_to_image(frame);
    update();
}

void VideoSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (picture_.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    QRect target = rect();
    if (!stretch_) {
        const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
        target = QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        p.fillRect(rect(), Qt::black);
    }
    p.drawImage(target, picture_);
}
