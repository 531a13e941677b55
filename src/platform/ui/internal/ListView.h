#pragma once

#include <QPointF>

class QQuickItem;

namespace orbicard {

class Widget;

/// A list's scrolling item, read in terms of "along" and "across" its direction.
class ListView {
public:
    explicit ListView(Widget& list);

    /// Reads the package's settings and the size again.
    void refresh();

    [[nodiscard]] QQuickItem& content() const { return m_content; }
    [[nodiscard]] bool isHorizontal() const { return m_isHorizontal; }
    [[nodiscard]] bool snaps() const { return m_snaps; }
    [[nodiscard]] int lanes() const { return m_lanes; }
    [[nodiscard]] double spacing() const { return m_spacing; }

    [[nodiscard]] double position() const;
    void jumpTo(double position);
    void glideTo(double position);

    /// The stretch of the items' layout that shows at present.
    [[nodiscard]] double firstShown() const { return position() - m_paddingBefore; }
    [[nodiscard]] double lastShown() const { return firstShown() + m_length; }

    /// Makes it scroll over items of `length` in all, and snap every `pitch`.
    void setContent(double length, double pitch);

    /// Where the item in `slot` goes, which starts `along` after the first.
    [[nodiscard]] QPointF placeOf(int slot, double along) const;

    /// Gives `item` the breadth of a lane.
    void fitAcross(QQuickItem& item) const;
    [[nodiscard]] double lengthOf(const QQuickItem& item) const;

private:
    Widget& m_list;
    QQuickItem& m_content;
    bool m_isHorizontal = false;
    bool m_snaps = false;
    int m_lanes = 1;
    double m_spacing = 0;
    double m_laneSpacing = 0;
    double m_laneBreadth = 0;
    double m_length = 0;
    double m_paddingBefore = 0;
    double m_paddingAfter = 0;
    double m_paddingAside = 0;
};

} // namespace orbicard
