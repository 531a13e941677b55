#pragma once

#include <QImage>
#include <QQuickItem>

namespace orbicard {

/// Fills itself with a picture, cropped evenly rather than stretched. Without one it is clear.
class PictureItem : public QQuickItem {
public:
    PictureItem();

    /// Repaints only for a picture other than the last.
    void setPicture(const QImage& picture);

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& geometry, const QRectF& old) override;

    QImage m_picture;
};

} // namespace orbicard
