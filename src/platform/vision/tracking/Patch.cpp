/*
 * Compares a square of the expected picture with a frame after taking the best-fitting plane out
 * of its grey values. The constructor prepares the values, their slopes and their energy once, and
 * the other methods only read them. Coarse matching tries whole shifts with plain sums of
 * products, while fine matching moves step by step from the patch's own place and also reports how
 * sure it is in each direction. Nothing here checks picture bounds, so callers must leave the
 * margin around a patch.
 */
#include "platform/vision/tracking/Patch.h"

namespace orbicard::tracking {
namespace {

constexpr int side = Patch::side;
constexpr int area = Patch::area;
using Values = std::array<float, area>;

/// Keeps a flat piece of the frame from correlating with anything by its rounding errors.
constexpr double energyFloor = 0.25 * area;

// Runs from -5.5 to 5.5 and sums to zero. The two ramps and a constant are therefore orthogonal,
// which lets `flatten` find the mean and both slopes independently.
constexpr Values ramp(bool isAlongX)
{
    Values values{};
    for (int i = 0; i < area; ++i)
        values[std::size_t(i)] = float((isAlongX ? i % side : i / side) - Patch::halfSpan);
    return values;
}
constexpr Values rampX = ramp(true);
constexpr Values rampY = ramp(false);
// The sum of a ramp's squares: 143 for one row of 12 pixels, times 12 rows, is 1716.
constexpr float rampEnergy = area * (area - 1) / 12.0F;

// The reduction permits adding in another order, so the last bits of a sum may depend on the
// vector width.
float dot(const Values& first, const Values& second)
{
    const float* a = first.data();
    const float* b = second.data();
    float sum = 0;
#pragma omp simd reduction(+ : sum)
    for (int i = 0; i < area; ++i)
        sum += a[i] * b[i];
    return sum;
}

/// Subtracts the plane that fits the values best.
void flatten(Values& values)
{
    float* v = values.data();
    const float* x = rampX.data();
    const float* y = rampY.data();
    float sum = 0, sumX = 0, sumY = 0;
#pragma omp simd reduction(+ : sum, sumX, sumY)
    for (int i = 0; i < area; ++i) {
        sum += v[i];
        sumX += v[i] * x[i];
        sumY += v[i] * y[i];
    }
    const float mean = sum / area, slopeX = sumX / rampEnergy, slopeY = sumY / rampEnergy;
#pragma omp simd
    for (int i = 0; i < area; ++i)
        v[i] -= mean + slopeX * x[i] + slopeY * y[i];
}

/// Evaluates `read(pixel, pixels per row)` over a patch-sized square, and flattens the result.
template <class Read>
Values gather(const cv::Mat& picture, cv::Point topLeft, Read read)
{
    Values values;
    // Counted in floats and including any padding, so parts of larger pictures work too.
    const auto stride = std::ptrdiff_t(picture.step1());
    const float* row = picture.ptr<float>(topLeft.y) + topLeft.x;
    for (float* out = values.data(); out != values.data() + area; out += side, row += stride) {
#pragma omp simd
        for (int x = 0; x < side; ++x)
            out[x] = read(row + x, stride);
    }
    flatten(values);
    return values;
}

Values sample(const cv::Mat& picture, cv::Point topLeft, const cv::Vec2d& shift = {})
{
    // Rounding down rather than towards zero keeps the fractions from 0 to 1 for negative shifts:
    // -0.3 becomes pixel -1 and a fraction of 0.7. The pixels one to the right and one below are
    // read as well.
    const cv::Point whole(cvFloor(shift[0]), cvFloor(shift[1]));
    const auto x = float(shift[0] - whole.x);
    const auto y = float(shift[1] - whole.y);
    return gather(picture, topLeft + whole, [x, y](const float* at, std::ptrdiff_t down) {
        return (at[0] * (1 - x) + at[1] * x) * (1 - y) +
               (at[down] * (1 - x) + at[down + 1] * x) * y;
    });
}

} // namespace

// The slopes are central differences, so they read one pixel beyond the patch on each side. The
// energy is computed from `m_values`, which must stay declared before it.
Patch::Patch(const cv::Mat& expected, cv::Point topLeft)
    : m_topLeft(topLeft),
      m_values(gather(expected, topLeft, [](const float* at, auto) { return *at; })),
      m_slopeX(
          gather(expected, topLeft, [](const float* at, auto) { return (at[1] - at[-1]) / 2; })),
      m_slopeY(gather(expected, topLeft,
                      [](const float* at, auto down) { return (at[down] - at[-down]) / 2; })),
      m_energy(dot(m_values, m_values) + energyFloor)
{
    // What a change of contrast could explain just as well says nothing about a shift.
    const float* values = m_values.data();
    // Makes the slopes almost orthogonal to the values. `locate` relies on this: it multiplies the
    // frame by the slopes without first subtracting the expected values, and at a perfect fit
    // those products must vanish.
    for (Values* slope : {&m_slopeX, &m_slopeY}) {
        const auto share = float(dot(*slope, m_values) / m_energy);
        float* out = slope->data();
#pragma omp simd
        for (int i = 0; i < area; ++i)
            out[i] -= share * values[i];
    }
}

double Patch::correlation(const cv::Mat& frame) const
{
    // The floor in both energies keeps the root above zero, and a flat piece of frame scores near
    // 0.
    const Values seen = sample(frame, m_topLeft);
    return dot(seen, m_values) / std::sqrt((dot(seen, seen) + energyFloor) * m_energy);
}

std::optional<Patch::Location> Patch::locate(const cv::Mat& frame) const
{
    constexpr int mostSteps = 6;
    constexpr double longestStep = 1.5;
    constexpr double settledStep = 0.03;
    // Neighbouring pixels share their errors, so a patch is worth far fewer than it has.
    constexpr double independentPixels = 20;
    constexpr double leastDeviation = 0.03;
    constexpr double edgeDiscount = 6;

    // The slopes come from the expected picture and not from the frame, so this matrix is the same
    // in every step and is inverted once.
    const double mixed = dot(m_slopeX, m_slopeY);
    const cv::Matx22d structure(dot(m_slopeX, m_slopeX), mixed, mixed, dot(m_slopeY, m_slopeY));
    // The damping stops a patch on an edge from sliding along it.
    const double damping = 0.005 * cv::trace(structure) + 1e-3;
    const cv::Matx22d inverse = (structure + cv::Matx22d::eye() * damping).inv();

    Location location{};
    for (int i = 0; i < mostSteps; ++i) {
        const Values seen = sample(frame, m_topLeft, location.shift);
        // The frame's contrast relative to the patch's. Dividing by it gives a frame at half
        // contrast the same step as one at full contrast.
        const double gain = std::sqrt((dot(seen, seen) + energyFloor) / m_energy);
        // Belongs to the shift at which the frame was just sampled, before the step below.
        location.correlation = dot(seen, m_values) / (gain * m_energy);
        const cv::Vec2d step = inverse * cv::Vec2d(dot(seen, m_slopeX), dot(seen, m_slopeY)) / gain;
        const double length = cv::norm(step);
        // Shortens long steps and leaves others alone: a length of 3 is halved, a length of 1 is
        // kept.
        location.shift -= step * (longestStep / std::max(length, longestStep));
        // Also gives up on NaN, and keeps the next sampling within the margin.
        if (!(cv::norm(location.shift) <= locateReach))
            return std::nullopt;
        if (length < settledStep)
            break;
    }
    // Squaring below would hide a negative sign, and zero would be divided by.
    if (location.correlation <= 0)
        return std::nullopt;

    // The share of the frame's energy that the patch leaves unexplained, over the share that it
    // explains: a correlation of 0.8 gives 1 / 0.64 - 1 = 0.56.
    const double misfit = 1 / (location.correlation * location.correlation) - 1;
    const cv::Matx22d covariance = inverse * (m_energy * misfit / independentPixels) +
                                   cv::Matx22d::eye() * (leastDeviation * leastDeviation);
    // What little varies along an edge is mostly sampling error, so that direction is discounted.
    const cv::Matx22d discount =
        structure * (structure + cv::Matx22d::eye() * (edgeDiscount * damping)).inv();
    // A direction that holds 3% of the structure's trace is discounted to about a half, and on
    // both sides of the product to a quarter. One that holds nearly all of it keeps about 94%.
    location.information = discount * covariance.inv() * discount;
    return location;
}

// Score (7, 7) is no shift. Rows reach from -7 to 7 and columns from -7 to 8, which still fits the
// margin.
Patch::Scores Patch::search(const cv::Mat& frame, const cv::Mat& inverseNorms) const
{
    const cv::Point first = m_topLeft - cv::Point(searchReach, searchReach);
    const auto inverseNorm = float(1 / std::sqrt(m_energy));
    Scores scores;
    for (int row = 0; row < Scores::rows; ++row) {
        float sums[Scores::cols] = {};
        const float* value = m_values.data();
        for (int y = 0; y < side; ++y) {
            const float* seen = frame.ptr<float>(first.y + row + y) + first.x;
            // The frame's values go in raw. The patch's values have no plane in them, so
            // brightness and an even slope in the frame cancel out of the sum.
            for (int x = 0; x < side; ++x, ++value) {
#pragma GCC unroll 16
                for (int column = 0; column < Scores::cols; ++column)
                    sums[column] += *value * seen[x + column];
            }
        }
        // Each shift has its own norm, that of the square whose top left it puts the patch on.
        const float* norms = inverseNorms.ptr<float>(first.y + row) + first.x;
        for (int column = 0; column < Scores::cols; ++column)
            scores(row, column) = sums[column] * norms[column] * inverseNorm;
    }
    return scores;
}

} // namespace orbicard::tracking
