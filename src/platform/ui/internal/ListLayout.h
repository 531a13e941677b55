#pragma once

#include <vector>

namespace orbicard {

/// Where a list's items lie along its direction, in UI units from the first one.
///
/// Items take slots, which fill the lanes of one row after the other. In a looping list the
/// indices repeat over many more slots than a finger can pass, and all items are the same length.
class ListLayout {
public:
    struct Shape {
        int count = 0;
        int lanes = 1;
        double spacing = 0;
        /// The length of an item that has not been measured.
        double usualLength = 0;
        bool loops = false;
    };

    /// The slots from `first` up to but without `end`.
    struct Range {
        int first = 0;
        int end = 0;

        [[nodiscard]] bool contains(int slot) const { return first <= slot && slot < end; }
    };

    /// Measured lengths are kept, for the indices that remain.
    void setShape(const Shape& shape);
    [[nodiscard]] const Shape& shape() const { return m_shape; }

    /// Returns whether that changes anything.
    bool setLength(int slot, double length);
    void forgetLengths();

    [[nodiscard]] int slotCount() const { return m_shape.count * m_cycles; }
    [[nodiscard]] int indexOf(int slot) const { return slot % m_shape.count; }

    /// The slot of `index`; when it loops, in the middle cycle.
    [[nodiscard]] int homeSlot(int index) const;

    [[nodiscard]] double startOf(int slot) const;
    [[nodiscard]] double totalLength() const;

    /// From the start of one usual item to the start of the next.
    [[nodiscard]] double pitch() const;

    /// The first slot of the row that `position` is in; the gap after a row counts as that row.
    [[nodiscard]] int slotAt(double position) const;

    [[nodiscard]] Range slotsBetween(double from, double to) const;

private:
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] double rowStart(int row) const;
    [[nodiscard]] const std::vector<double>& rowStarts() const;

    Shape m_shape;
    int m_cycles = 1;
    std::vector<double> m_lengths;
    mutable std::vector<double> m_rowStarts;
};

} // namespace orbicard
