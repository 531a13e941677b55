#include "platform/render/PictureItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace orbicard {

PictureItem::PictureItem()
{
    setFlag(ItemHasContents);
}

void PictureItem::setPicture(const QImage& picture)
{
    if (picture.cacheKey() == m_picture.cacheKey())
        return;
    m_picture = picture;
    update();
}

void PictureItem::geometryChange(const QRectF& geometry, const QRectF& old)
{
    QQuickItem::geometryChange(geometry, old);
    update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (m_picture.isNull() || size().isEmpty()) {
        delete old;
        return nullptr;
    }
    // A camera's picture is mostly far wider than the window; only what shows is uploaded.
    QRectF shown({}, size().scaled(m_picture.size(), Qt::KeepAspectRatio));
    shown.moveCenter(QRectF(m_picture.rect()).center());
    const QRect kept = shown.toAlignedRect() & m_picture.rect();

    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(
        window()->createTextureFromImage(m_picture.copy(kept), QQuickWindow::TextureIsOpaque));
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(shown.translated(-kept.topLeft()));
    node->setRect(boundingRect());
    return node;
}

} // namespace orbicard
