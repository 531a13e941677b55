#pragma once

#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <vector>

namespace orbicard::demo {

/// Random numbers that are the same on every run and with every standard library.
/// Several draws in one argument list are taken in the compiler's order, which it keeps.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : m_state(seed * 7919U) {}

    /// A number from `low` up to `high`.
    double operator()(double low = 0, double high = 1);
    QPointF within(const QRectF& area);
    /// Fills `area` with irregularly placed points, no two closer than `spacing`.
    std::vector<QPointF> scatter(const QRectF& area, double spacing);

private:
    std::uint32_t m_state;
};

/// Smooth noise from 0 to 1 with features about one unit across.
double noise(double x, double y);

/// Noise with ever finer detail added, as in clouds and stone; mostly between 0.25 and 0.75.
double clouds(double x, double y, int octaves = 4);

/// `clouds` that joins up where `u` wraps from 1 to 0; `across` features fit in one turn.
double wrappedClouds(double u, double across, double y, int octaves = 4);

} // namespace orbicard::demo
