/*
 * Turns item lengths into positions along the list and positions back into slots. A list that does
 * not loop adds up its rows in `m_rowStarts`, which is rebuilt on demand after a change has
 * cleared it. A looping one keeps no lengths and multiplies by `pitch` instead.
 */
#include "platform/ui/internal/ListLayout.h"

#include <algorithm>
#include <cmath>

namespace orbicard {
namespace {

// Below any real length, as `ListView::lengthOf` gives none under 0.
constexpr double unmeasured = -1;

/// Enough on either side of a loop's middle for any run of flicks, and few enough that positions
/// stay exact in the renderer's single precision.
constexpr int slotsEachWay = 200;

} // namespace

void ListLayout::setShape(const Shape& shape)
{
    m_shape = shape;
    m_shape.lanes = std::max(shape.lanes, 1);
    // An odd number, so that there is a middle cycle. A count of 5 gives 2 * (40 + 1) + 1 = 83
    // cycles, with 205 slots on either side of the middle one.
    m_cycles = shape.loops && shape.count > 0 ? 2 * (slotsEachWay / shape.count + 1) + 1 : 1;
    m_lengths.resize(shape.loops ? 0 : shape.count, unmeasured);
    m_rowStarts.clear();
}

bool ListLayout::setLength(int slot, double length)
{
    if (m_shape.loops)
        return false;
    // An unmeasured slot was laid out with the usual length, so measuring exactly that moves
    // nothing and the row starts stay valid.
    const double before = m_lengths[slot] == unmeasured ? m_shape.usualLength : m_lengths[slot];
    m_lengths[slot] = length;
    if (length == before)
        return false;
    m_rowStarts.clear();
    return true;
}

void ListLayout::forgetLengths()
{
    std::ranges::fill(m_lengths, unmeasured);
    m_rowStarts.clear();
}

int ListLayout::homeSlot(int index) const
{
    if (!m_shape.loops)
        return std::clamp(index, 0, m_shape.count - 1);
    // The double remainder also takes negative indices: with 5 items, -1 becomes 4. The count must
    // be above 0 here and in the clamp above.
    return m_cycles / 2 * m_shape.count + (index % m_shape.count + m_shape.count) % m_shape.count;
}

double ListLayout::startOf(int slot) const
{
    return rowStart(slot / m_shape.lanes);
}

double ListLayout::totalLength() const
{
    // Each row start includes the gap before it, so the gap after the last row is taken off.
    return slotCount() > 0 ? rowStart(rowCount()) - m_shape.spacing : 0;
}

double ListLayout::pitch() const
{
    // At least 1, because `slotAt` divides by it.
    return std::max(m_shape.usualLength + m_shape.spacing, 1.0);
}

int ListLayout::slotAt(double position) const
{
    const auto row =
        m_shape.loops ? std::ptrdiff_t(std::floor(position / pitch()))
                      : std::ranges::upper_bound(rowStarts(), position) - rowStarts().begin() - 1;
    return std::clamp(int(row), 0, std::max(rowCount() - 1, 0)) * m_shape.lanes;
}

ListLayout::Range ListLayout::slotsBetween(double from, double to) const
{
    constexpr double touching = 0.01;
    if (slotCount() == 0 || to < from)
        return {};
    // Adding the spacing skips a row of which just the gap still shows.
    const int first = slotAt(from + m_shape.spacing + touching);
    // The last row may be short: 5 items in 2 lanes would end at 6 without the clamp.
    return {first, std::clamp(slotAt(to - touching) + m_shape.lanes, first, slotCount())};
}

int ListLayout::rowCount() const
{
    return (slotCount() + m_shape.lanes - 1) / m_shape.lanes;
}

double ListLayout::rowStart(int row) const
{
    return m_shape.loops ? row * pitch() : rowStarts()[row];
}

const std::vector<double>& ListLayout::rowStarts() const
{
    // Once built it holds at least the leading 0, so empty means out of date. There is one entry
    // more than rows: lengths 40, 60 and 50 in 2 lanes with spacing 10 give 0, 70 and 130.
    if (m_rowStarts.empty()) {
        m_rowStarts.push_back(0);
        for (int first = 0; first < m_shape.count; first += m_shape.lanes) {
            double longest = 0;
            for (int slot = first; slot < std::min(first + m_shape.lanes, m_shape.count); ++slot) {
                const double length = m_lengths[slot];
                longest = std::max(longest, length == unmeasured ? m_shape.usualLength : length);
            }
            m_rowStarts.push_back(m_rowStarts.back() + longest + m_shape.spacing);
        }
    }
    return m_rowStarts;
}

} // namespace orbicard
