#pragma once

#include <QPainterPath>
#include <QPolygonF>

#include <functional>
#include <numbers>

namespace orbicard::demo {

constexpr double pi = std::numbers::pi;
constexpr double fullTurn = 2 * pi;

using Points = QList<QPointF>;

/// The point at `radius` from the origin, `angle` radians from the x axis towards the y axis.
QPointF polar(double radius, double angle);

/// The point at `t`, from 0 to 1, of a smooth curve through `knots`.
QPointF along(const Points& knots, double t);

/// `steps` + 1 points of `curve`, evenly spread over 0 to 1.
Points trace(int steps, const std::function<QPointF(double)>& curve);

/// A smooth line through `knots`.
Points smooth(const Points& knots);

/// A spiral that starts `radius` from `centre` at `angle` and winds in; negative `turns` mirror it.
Points spiral(QPointF centre, double radius, double angle, double turns);

QPainterPath polygon(const Points& corners);
QPainterPath oval(QPointF centre, double radiusX, double radiusY);
QPainterPath circle(QPointF centre, double radius);

/// The shape swept along `line` by a brush whose width at each point from 0 to 1 is given.
QPainterPath ribbon(const Points& line, const std::function<double(double)>& width);

} // namespace orbicard::demo
