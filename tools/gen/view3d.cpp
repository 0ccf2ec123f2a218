#include "view3d.h"

#include <QPolygonF>

#include <cmath>

View::View(QPainter& painter, const Camera& camera, std::function<double(double)> bend)
    : p_(painter), cam_(camera), bend_(std::move(bend))
{
    if (bend_) {
        bend_cam_ = bend_(cam_.s);
        bend_slope_ = (bend_(cam_.s + 0.5) - bend_(cam_.s - 0.5));
    }
}

CamPt View::to_camera(const Vec3& w) const
{
    const double dz = w.s - cam_.s;
    double dx = w.x - cam_.x;
    if (bend_)
        dx += bend_(w.s) - bend_cam_;
    const double theta = std::atan(bend_slope_) + cam_.yaw;
    const double c = std::cos(theta), s = std::sin(theta);
    return {dx * c - dz * s, w.y - cam_.eye, dx * s + dz * c};
}

QPointF View::to_screen(const CamPt& c) const
{
    return {cam_.width / 2.0 + cam_.focal * c.x / c.z, cam_.horizon - cam_.focal * c.y / c.z};
}

bool View::project(const Vec3& w, QPointF* out) const
{
    const CamPt c = to_camera(w);
    if (c.z < near_plane())
        return false;
    *out = to_screen(c);
    return true;
}

double View::s_min() const
{
    const double heading = std::cos(std::atan(bend_slope_) + cam_.yaw);
    return heading > 0.3 ? cam_.s + near_plane() * heading : cam_.s - far_plane();
}

double View::s_max() const
{
    const double heading = std::cos(std::atan(bend_slope_) + cam_.yaw);
    return heading < -0.3 ? cam_.s + near_plane() * heading : cam_.s + far_plane();
}

double View::scale_at(double s) const
{
    const double z = std::max(near_plane(), s - cam_.s);
    return cam_.focal / z;
}

static std::vector<CamPt> clip_near(const std::vector<CamPt>& in, double near)
{
    std::vector<CamPt> out;
    const size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const CamPt& a = in[i];
        const CamPt& b = in[(i + 1) % n];
        const bool a_in = a.z >= near, b_in = b.z >= near;
        if (a_in)
            out.push_back(a);
        if (a_in != b_in) {
            const double t = (near - a.z) / (b.z - a.z);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, near});
        }
    }
    return out;
}

void View::polygon(const std::vector<Vec3>& points, const QBrush& brush, const QPen& pen)
{
    std::vector<CamPt> cam;
    cam.reserve(points.size());
    for (const Vec3& w : points)
        cam.push_back(to_camera(w));
    const std::vector<CamPt> clipped = clip_near(cam, near_plane());
    if (clipped.size() < 3)
        return;
    QPolygonF poly;
    for (const CamPt& c : clipped)
        poly << to_screen(c);
    p_.setPen(pen);
    p_.setBrush(brush);
    p_.drawPolygon(poly);
}

void View::ground(double x0, double x1, double s0, double s1, const QBrush& brush, double y)
{
    const double first = std::max(s0, s_min());
    const double last = std::min(s1, s_max());
    if (last <= first)
        return;
    // Finer steps close by, where the bend shows most.
    std::vector<double> steps;
    double s = first;
    while (s < last) {
        steps.push_back(s);
        const double z = std::abs(s - cam_.s);
        s += bend_ ? std::clamp(z * 0.25, 1.0, 20.0) : (last - first);
    }
    steps.push_back(last);
    std::vector<Vec3> pts;
    for (double v : steps)
        pts.push_back({x0, y, v});
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        pts.push_back({x1, y, *it});
    polygon(pts, brush);
}

std::array<Vec3, 4> View::sub_quad(const std::array<Vec3, 4>& q, double u0, double u1, double v0, double v1)
{
    auto at = [&](double u, double v) {
        const Vec3 bottom = q[0] + (q[1] - q[0]) * u;
        const Vec3 top = q[3] + (q[2] - q[3]) * u;
        return bottom + (top - bottom) * v;
    };
    return {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
}

bool View::faces_camera(const std::array<Vec3, 4>& q, const Vec3& inside) const
{
    const CamPt a = to_camera(q[0]), b = to_camera(q[1]), d = to_camera(q[3]);
    const CamPt in = to_camera(inside);
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = d.x - a.x, vy = d.y - a.y, vz = d.z - a.z;
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    // Outward: away from the inside point.
    if (nx * (a.x - in.x) + ny * (a.y - in.y) + nz * (a.z - in.z) < 0) {
        nx = -nx;
        ny = -ny;
        nz = -nz;
    }
    return nx * -a.x + ny * -a.y + nz * -a.z > 0;
}

bool View::face(const std::array<Vec3, 4>& quad, const QBrush& brush, const Vec3& inside)
{
    if (!faces_camera(quad, inside))
        return false;
    polygon({quad[0], quad[1], quad[2], quad[3]}, brush);
    return true;
}

Vec3 Solid::local(double along, double across, double y) const
{
    const double fx = std::sin(heading), fs = std::cos(heading);
    const double rx = std::cos(heading), rs = -std::sin(heading);
    return {x + fx * along + rx * across, y, s + fs * along + rs * across};
}

std::array<Vec3, 4> Solid::side(int which) const
{
    const double L = half_length, W = half_width;
    switch (which) {
    case 0: // front, seen from ahead: its left is the solid's right
        return {local(L, W, y0), local(L, -W, y0), local(L, -W, y1), local(L, W, y1)};
    case 1: // back
        return {local(-L, -W, y0), local(-L, W, y0), local(-L, W, y1), local(-L, -W, y1)};
    case 2: // left
        return {local(L, -W, y0), local(-L, -W, y0), local(-L, -W, y1), local(L, -W, y1)};
    case 3: // right
        return {local(-L, W, y0), local(L, W, y0), local(L, W, y1), local(-L, W, y1)};
    default: // top, "bottom" edge at the back
        return {local(-L, -W, y1), local(-L, W, y1), local(L, W, y1), local(L, -W, y1)};
    }
}

void draw_solid(View& view, const Solid& solid, const std::array<QColor, 5>& colours,
                const std::function<void(int, const std::array<Vec3, 4>&)>& decorate)
{
    const Vec3 inside = solid.centre();
    for (int i = 0; i < 5; ++i) {
        const auto quad = solid.side(i);
        if (view.face(quad, colours[i], inside) && decorate)
            decorate(i, quad);
    }
}
