#include "diagram/model/link_ends.h"

#include <cmath>

namespace zv {

namespace {

LinkPoint centreOf(const RingBox &r)
{
    return {(r.x + r.x + r.width) / 2, (r.y + r.y + r.height) / 2};
}

} // namespace

LinkEnds linkEnds(const RingBox &ringA, const RingBox &ringB)
{
    const int ra = ringA.width / 2;
    const int rb = ringB.width / 2;
    const LinkPoint ca = centreOf(ringA);
    const LinkPoint cb = centreOf(ringB);
    if (ca.x == cb.x) return {{ca.x, ca.y - ra}, {cb.x, cb.y + rb}};
    const int slope = (cb.y - ca.y) / (cb.x - ca.x);
    const double theta = std::atan(static_cast<double>(slope));
    return {{static_cast<int>(ca.x + ra * std::cos(theta)), static_cast<int>(ca.y + ra * std::sin(theta))},
            {static_cast<int>(cb.x - rb * std::cos(theta)), static_cast<int>(cb.y - rb * std::sin(theta))}};
}

bool arrowHead(LinkPoint from, LinkPoint to, double beyond, double length, double halfWidth, ArrowHead &out)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double distance = std::hypot(dx, dy);
    if (distance == 0) return false;
    const double ux = dx / distance;
    const double uy = dy / distance;
    const double tx = to.x + beyond * ux, ty = to.y + beyond * uy;
    const double bx = tx - length * ux, by = ty - length * uy;
    auto point = [](double x, double y) { return LinkPoint{static_cast<int>(x), static_cast<int>(y)}; };
    out = {point(tx, ty), point(bx - halfWidth * uy, by + halfWidth * ux), point(bx, by),
           point(bx + halfWidth * uy, by - halfWidth * ux)};
    return true;
}

} // namespace zv
