/*
 * Translates between a list's QML item and a layout that knows just "along" and "across".
 * `refresh` copies the settings and size into members, which the geometry methods then use, so it
 * must run again after either changes. The scroll position is read afresh on each call.
 */
#include "platform/ui/internal/ListView.h"

#include "platform/ui/Widget.h"

#include <QQuickItem>

namespace orbicard {

ListView::ListView(Widget& list)
    : m_list(list), m_content(*list.field("contentItem").value<QQuickItem*>())
{
    refresh();
}

void ListView::refresh()
{
    const auto number = [this](const char* name) { return m_list.field(name).toDouble(); };
    m_isHorizontal = m_list.field("horizontal").toBool();
    m_snaps = m_list.field("snaps").toBool();
    m_lanes = m_isHorizontal ? 1 : std::max(m_list.field("columns").toInt(), 1);
    m_spacing = number("spacing");
    m_laneSpacing = number("columnSpacing");
    m_paddingBefore = number(m_isHorizontal ? "leftPadding" : "topPadding");
    m_paddingAfter = number(m_isHorizontal ? "rightPadding" : "bottomPadding");
    m_paddingAside = number(m_isHorizontal ? "topPadding" : "leftPadding");

    // Transposed for a horizontal list, so that from here on width is across and height is along.
    const QSizeF size = m_isHorizontal ? m_list.size().transposed() : m_list.size();
    const double breadth =
        size.width() - m_paddingAside - number(m_isHorizontal ? "bottomPadding" : "rightPadding");
    m_length = size.height();
    // Lanes have one gap fewer than their number, so one is added before the division: 320 units,
    // 3 lanes and spacing 10 give 330 / 3 - 10 = 100. Never negative, however narrow the list.
    m_laneBreadth = std::max((breadth + m_laneSpacing) / m_lanes - m_laneSpacing, 0.0);
}

double ListView::position() const
{
    return m_list.field(m_isHorizontal ? "contentX" : "contentY").toDouble();
}

void ListView::jumpTo(double position)
{
    QMetaObject::invokeMethod(&m_list.item(), "jumpTo", Q_ARG(double, position));
}

void ListView::glideTo(double position)
{
    QMetaObject::invokeMethod(&m_list.item(), "glideTo", Q_ARG(double, position));
}

void ListView::setContent(double length, double pitch)
{
    m_list.setField("snapPitch", pitch);
    // Padding is added here and in `placeOf`, so that the layout itself can start at 0.
    m_list.setField("contentLength", m_paddingBefore + length + m_paddingAfter);
}

QPointF ListView::placeOf(int slot, double along) const
{
    // With 3 lanes of 100 and spacing 10, slot 4 is in lane 1 and starts 110 past the side
    // padding.
    const QPointF upright(m_paddingAside + slot % m_lanes * (m_laneBreadth + m_laneSpacing),
                          m_paddingBefore + along);
    return m_isHorizontal ? upright.transposed() : upright;
}

void ListView::fitAcross(QQuickItem& item) const
{
    // Sets the side across the list and leaves the length to the item itself.
    if (m_isHorizontal)
        item.setHeight(m_laneBreadth);
    else
        item.setWidth(m_laneBreadth);
}

double ListView::lengthOf(const QQuickItem& item) const
{
    return std::max(m_isHorizontal ? item.width() : item.height(), 0.0);
}

} // namespace orbicard
