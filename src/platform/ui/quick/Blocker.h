#pragma once

#include <QColor>
#include <QQuickItem>

namespace orbicard {

/// A plain area that keeps presses and the wheel from whatever lies beneath it.
class Blocker : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit Blocker(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QColor m_color = Qt::transparent;
};

} // namespace orbicard
