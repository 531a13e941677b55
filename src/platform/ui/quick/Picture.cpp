/*
 * Draws a picture that comes either from a package file or from an image handed in. The setters
 * only record the source and ask for a redraw; the file is read and the texture made in
 * updatePaintNode(), so an item that is never visible costs neither. The texture is kept from one
 * paint to the next until the hash of what it was made from changes.
 */
#include "platform/ui/quick/Picture.h"

#include "platform/core/TerminalText.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/quick/PictureFiles.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace orbicard {
namespace {

/// Beyond this much shrinking, plain filtering shimmers.
constexpr double shrinkNeedingMipmaps = 2;

QRectF centredIn(QSizeF outer, QSizeF inner)
{
    return {QPointF(outer.width() - inner.width(), outer.height() - inner.height()) / 2, inner};
}

// Cover crops the source to the shape of the item: a source of 400x200 shown at 100x100 gives the
// middle 200x200, starting at x = 100. The other fits use the whole source.
QRectF partShown(QSizeF source, QSizeF shown, Picture::Fit fit)
{
    return centredIn(source,
                     fit == Picture::Cover ? shown.scaled(source, Qt::KeepAspectRatio) : source);
}

QImage withRoundCorners(const QImage& source, QSize pixels, double radius)
{
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The scaled picture serves as the brush, so the antialiased rounded rectangle cuts it out
    // with smooth edges.
    painter.setBrush(source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawRoundedRect(result.rect(), radius, radius);
    return result;
}

} // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Picture::lookChanged, this, &Picture::redraw);
}

void Picture::setUrl(const QString& url)
{
    // Only a repeated package address is skipped. Setting any other address again still clears an
    // image given by setImage().
    const bool isOfPackage = UiPackages::isAddress(url);
    if (isOfPackage && url == m_url)
        return;
    m_url = url;
    m_image = {};
    m_file = isOfPackage ? UiRoot::current().packages().fileOf(url, UiPackages::Kind::Picture)
                         : QString();
    m_hasFailed = isOfPackage && m_file.isEmpty();
    if (m_hasFailed)
        qWarning("No loaded package has the picture %s", qUtf8Printable(terminalText(url)));
    redraw();
    Q_EMIT changed();
}

void Picture::setImage(const QImage& image, const QString& url)
{
    m_url = url;
    m_image = image;
    m_file.clear();
    m_hasFailed = false;
    redraw();
    Q_EMIT changed();
}

// Requests made while hidden are dropped; itemChange() makes up for them when the item becomes
// visible.
void Picture::redraw()
{
    if (isVisible())
        update();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        redraw();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        redraw();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // Owning the old node here means that each early return deletes it.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(old));
    if (!isVisible() || isEmpty() || size().isEmpty())
        return nullptr;

    // Turns UI units into device pixels: a window 540 wide showing 1080 units at a device ratio of
    // 2 gives 1 pixel per unit, times the zoom reserve.
    const double pixelsPerUnit = window()->width() / UiRoot::current().size().width() *
                                 window()->effectiveDevicePixelRatio() * m_zoomReserve;
    const QImage source =
        m_file.isEmpty() ? m_image : readPictureFile(m_file, (size() * pixelsPerUnit).toSize());
    if (source.isNull())
        return nullptr;

    const QRectF target = centredIn(
        size(),
        m_fit == Contain ? QSizeF(source.size()).scaled(size(), Qt::KeepAspectRatio) : size());
    const QRectF part = partShown(source.size(), size(), m_fit);
    const QSize pixels = (target.size() * pixelsPerUnit).toSize().expandedTo({1, 1});
    const bool isRounded = m_radius > 0;
    // Rounded pictures are already scaled smoothly to their final pixels. Otherwise 900 source
    // pixels shown on 300 shrink threefold and need mipmaps.
    const bool needsMipmaps = !isRounded && part.width() > shrinkNeedingMipmaps * pixels.width();

    // Rounded pixels depend on size, radius and fit, so a change to these makes a new texture. A
    // plain texture holds the whole source, and a resize mostly just moves its rectangles.
    const std::size_t wanted = isRounded ? qHashMulti(0, source.cacheKey(), pixels.width(),
                                                      pixels.height(), m_radius, int(m_fit))
                                         : qHashMulti(0, source.cacheKey(), needsMipmaps);
    if (!node || wanted != m_uploaded) {
        m_uploaded = wanted;
        node.reset(window()->createImageNode());
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(
            isRounded ? withRoundCorners(source.copy(part.toAlignedRect() & source.rect()), pixels,
                                         m_radius * pixelsPerUnit)
                      : source,
            needsMipmaps ? QQuickWindow::TextureHasMipmaps : QQuickWindow::TextureCanUseAtlas));
        node->setFiltering(QSGTexture::Linear);
        node->setMipmapFiltering(needsMipmaps ? QSGTexture::Linear : QSGTexture::None);
    }
    node->setRect(target);
    // The crop is already part of a rounded texture, so all of it is shown.
    node->setSourceRect(isRounded ? QRectF({}, pixels) : part);
    return node.release();
}

} // namespace orbicard
