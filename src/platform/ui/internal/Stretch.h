#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

namespace orbicard {

/// An item's own scale is the same on both axes; this is for when they differ.
class Stretch : public QQuickTransform {
public:
    explicit Stretch(QQuickItem& item) : QQuickTransform(&item), m_item(item)
    {
        appendToItem(&item);
    }

    [[nodiscard]] QSizeF factors() const { return m_factors; }

    void setFactors(QSizeF factors)
    {
        m_factors = factors;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        const QVector3D centre(m_item.boundingRect().center());
        matrix->translate(centre);
        matrix->scale(float(m_factors.width()), float(m_factors.height()));
        matrix->translate(-centre);
    }

private:
    QQuickItem& m_item;
    QSizeF m_factors{1, 1};
};

} // namespace orbicard
