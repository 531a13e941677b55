/*
 * Takes mouse presses and wheel events over its area and paints that area in one colour. Setting
 * the colour or changing the geometry only requests a repaint; the node is brought up to date in
 * updatePaintNode().
 */
#include "platform/ui/quick/Blocker.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace orbicard {

Blocker::Blocker(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setFlag(ItemHasContents);
}

void Blocker::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void Blocker::mousePressEvent(QMouseEvent*)
{
    // A tap beside an input puts the keyboard away.
    forceActiveFocus();
}

void Blocker::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    update();
}

QSGNode* Blocker::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // A clear blocker needs no node but still blocks. The old node is ours to delete once null is
    // returned.
    if (m_color.alpha() == 0) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(m_color);
    return node;
}

} // namespace orbicard
