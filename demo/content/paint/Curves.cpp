/*
 * Computes lines as lists of points and turns them into fillable paths. Smooth lines and spirals
 * are both sampled through trace, and ribbon links the two kinds of result by walking a line and
 * returning the polygon around it.
 */
#include "demo/content/paint/Curves.h"

#include <algorithm>
#include <cmath>

namespace orbicard::demo {

QPointF polar(double radius, double angle)
{
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

QPointF along(const Points& knots, double t)
{
    const int last = static_cast<int>(knots.size()) - 1;
    // The index stops one short of the last knot, so t = 1 gives the last segment with s = 1. Five
    // knots at t = 0.6 give index 2 and s = 0.4. At least two knots are needed.
    const int index = std::clamp(static_cast<int>(t * last), 0, last - 1);
    const double s = t * last - index;
    const auto knot = [&](int offset) { return knots[std::clamp(index + offset, 0, last)]; };
    const QPointF a = knot(-1), b = knot(0), c = knot(1), d = knot(2);
    return b + 0.5 * s * (c - a + s * (2 * a - 5 * b + 4 * c - d + s * (3 * (b - c) + d - a)));
}

Points trace(int steps, const std::function<QPointF(double)>& curve)
{
    Points points;
    for (int step = 0; step <= steps; ++step)
        points << curve(static_cast<double>(step) / steps);
    return points;
}

Points smooth(const Points& knots)
{
    return trace(static_cast<int>(knots.size()) * 8, [&](double t) { return along(knots, t); });
}

Points spiral(QPointF centre, double radius, double angle, double turns)
{
    return trace(static_cast<int>(std::abs(turns) * 28) + 2, [&](double t) {
        return centre + polar(radius * (1 - 0.9 * t), angle + turns * fullTurn * t);
    });
}

QPainterPath polygon(const Points& corners)
{
    QPainterPath path;
    // Keeps the shape filled where its outline overlaps itself, as on a tight bend of a ribbon.
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QPainterPath oval(QPointF centre, double radiusX, double radiusY)
{
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    return path;
}

QPainterPath circle(QPointF centre, double radius)
{
    return oval(centre, radius, radius);
}

QPainterPath ribbon(const Points& line, const std::function<double(double)>& width)
{
    Points outline;
    const qsizetype last = line.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const QPointF step = line[std::min(i + 1, last)] - line[std::max<qsizetype>(i - 1, 0)];
        const QPointF side = polar(width(static_cast<double>(i) / last) / 2,
                                   std::atan2(step.y(), step.x()) + pi / 2);
        // One side is appended and the other prepended, so the outline runs along one edge and
        // back along the other as a single ring.
        outline.append(line[i] + side);
        outline.prepend(line[i] - side);
    }
    return polygon(outline);
}

} // namespace orbicard::demo
