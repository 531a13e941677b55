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
    // A picture that shows whole is handed over as it is, without a copy.
    const QImage uploaded = kept == m_picture.rect() ? m_picture : m_picture.copy(kept);
    node->setTexture(window()->createTextureFromImage(uploaded, QQuickWindow::TextureIsOpaque));
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(shown.translated(-kept.topLeft()));
    node->setRect(boundingRect());
    return node;
}

} // namespace orbicard
