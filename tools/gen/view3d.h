#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <array>
#include <functional>
#include <vector>

// World coordinates of a road scene: x across the road (metres, right
// positive, 0 on the road's centre line), y up from the road surface, s along
// the road ahead.
struct Vec3 {
    double x = 0, y = 0, s = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.s + b.s};
}
inline Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.s - b.s};
}
inline Vec3 operator*(Vec3 a, double k)
{
    return {a.x * k, a.y * k, a.s * k};
}

// The driver's eye.
struct Camera {
    double s = 0;         // along the road
    double x = -1.6;      // across the road
    double eye = 1.2;     // height above the road
    double yaw = 0;       // radians, positive turns the view to the right
    double focal = 250;   // pixels
    double horizon = 120; // screen row of the horizon
    int width = 352;
    int height = 288;
};

// Camera space: x right, y up, z ahead.
struct CamPt {
    double x, y, z;
};

class View {
public:
    View(QPainter& painter, const Camera& camera, std::function<double(double)> bend = {});

    QPainter& painter() { return p_; }
    const Camera& camera() const { return cam_; }

    CamPt to_camera(const Vec3& w) const;
    QPointF to_screen(const CamPt& c) const;
    // False when the point lies behind the near plane.
    bool project(const Vec3& w, QPointF* out) const;
    double distance(double s) const { return s - cam_.s; }
    // Pixels per metre at a distance along the road.
    double scale_at(double s) const;

    // A flat region of the road surface between two offsets across and two
    // distances along, following the road's bend.
    void ground(double x0, double x1, double s0, double s1, const QBrush& brush, double y = 0);
    // Any planar polygon, clipped at the near plane.
    void polygon(const std::vector<Vec3>& points, const QBrush& brush, const QPen& pen = Qt::NoPen);
    // A face seen from its front only; returns false when it faces away.
    bool face(const std::array<Vec3, 4>& quad, const QBrush& brush, const Vec3& inside);
    // A part of a face given by fractions across (u) and up (v) the quad
    // bottom-left, bottom-right, top-right, top-left.
    static std::array<Vec3, 4> sub_quad(const std::array<Vec3, 4>& quad, double u0, double u1, double v0,
                                        double v1);
    bool faces_camera(const std::array<Vec3, 4>& quad, const Vec3& inside) const;

    double near_plane() const { return 0.8; }
    double far_plane() const { return 320; }
    // The stretch of road that can be in view, whichever way the camera looks.
    double s_min() const;
    double s_max() const;

private:
    QPainter& p_;
    Camera cam_;
    std::function<double(double)> bend_;
    double bend_cam_ = 0;
    double bend_slope_ = 0;
};

// A box standing on the road: centre (x, s), half length along its heading,
// half width, from y0 to y1. Heading 0 points along the road away from the
// camera; pi points towards it.
struct Solid {
    double x = 0, s = 0, heading = 0;
    double half_length = 2, half_width = 1;
    double y0 = 0, y1 = 1;

    // Corners of a side: 0 front, 1 back, 2 left, 3 right, 4 top; each
    // bottom-left, bottom-right, top-right, top-left as seen from outside.
    std::array<Vec3, 4> side(int which) const;
    Vec3 centre() const { return {x, (y0 + y1) / 2, s}; }
    Vec3 local(double along, double across, double y) const;
};

// Draws the visible sides of a box; `decorate` may paint on each side drawn.
void draw_solid(View& view, const Solid& solid, const std::array<QColor, 5>& colours,
                const std::function<void(int side, const std::array<Vec3, 4>&)>& decorate = {});
