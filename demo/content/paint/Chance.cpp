/*
 * Makes repeatable randomness for the paintings. `Chance` steps a state and hashes it at each
 * draw, so equal starting states give equal series and the order of draws matters. The noises keep
 * no state: they hash whole-number grid points and blend between them, so a place has the same
 * value whenever it is asked for.
 */
#include "demo/content/paint/Chance.h"

#include "demo/content/paint/Colour.h"

#include <QLineF>

namespace orbicard::demo {
namespace {

double hashed(std::uint32_t value)
{
    value = (value ^ value >> 16) * 0x7feb352dU;
    value = (value ^ value >> 15) * 0x846ca68bU;
    return (value ^ value >> 16) / 4294967296.0;
}

double lattice(int x, int y)
{
    return hashed(static_cast<std::uint32_t>(x) * 73856093U +
                  static_cast<std::uint32_t>(y) * 19349663U);
}

} // namespace

double Chance::operator()(double low, double high)
{
    m_state += 0x9e3779b9U;
    return low + (high - low) * hashed(m_state);
}

QPointF Chance::within(const QRectF& area)
{
    return {(*this)(area.left(), area.right()), (*this)(area.top(), area.bottom())};
}

std::vector<QPointF> Chance::scatter(const QRectF& area, double spacing)
{
    std::vector<QPointF> points;
    // An area of 100 by 100 with spacing 10 gets 1200 attempts. Rejected points use up draws too.
    const double attempts = 12 * area.width() * area.height() / (spacing * spacing);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QPointF point = within(area);
        const auto crowds = [&](QPointF other) {
            return QPointF::dotProduct(other - point, other - point) < spacing * spacing;
        };
        if (std::ranges::none_of(points, crowds))
            points.push_back(point);
    }
    return points;
}

double noise(double x, double y)
{
    // Negative values need the step down, as the cast rounds towards zero: -0.3 falls in column
    // -1, 0.7 of the way across.
    const int column = static_cast<int>(x) - (x < 0);
    const int row = static_cast<int>(y) - (y < 0);
    const double across = ease(0, 1, x - column);
    const auto along = [&](int line) {
        const double left = lattice(column, line);
        return left + (lattice(column + 1, line) - left) * across;
    };
    const double upper = along(row);
    return upper + (along(row + 1) - upper) * ease(0, 1, y - row);
}

double clouds(double x, double y, int octaves)
{
    double sum = 0;
    double total = 0;
    for (double weight = 1; octaves-- > 0; weight *= 0.55) {
        sum += weight * noise(x, y);
        total += weight;
        x = x * 2.03 + 17.3;
        y = y * 2.03 + 5.7;
    }
    // Dividing by the weights keeps the sum in the range of one noise; `octaves` must be at least
    // 1.
    return sum / total;
}

double wrappedClouds(double u, double across, double y, int octaves)
{
    const double here = clouds(u * across, y, octaves);
    if (u < 0.85)
        return here;
    // At u = 1 only the second part is left, `clouds(0, y)`, which is also the value at u = 0, so
    // the ends meet.
    return std::lerp(here, clouds((u - 1) * across, y, octaves), ease(0.85, 1, u));
}

} // namespace orbicard::demo
