#pragma once

#include <QImage>
#include <QQuickItem>

namespace orbicard {

/// The item behind a `Loader`: draws a picture, fitted to its size and with round corners.
///
/// Corners are cut into the pixels, once, when the picture first comes on screen. That needs no
/// shader or layer, so a list of hundreds costs only what is in view.
class Picture : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY changed)
    Q_PROPERTY(Fit fit MEMBER m_fit NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)
    /// How far it may be scaled up and stay sharp.
    Q_PROPERTY(double zoomReserve MEMBER m_zoomReserve NOTIFY lookChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool failed MEMBER m_hasFailed NOTIFY changed)

public:
    enum Fit { Cover, Contain, Stretch };
    Q_ENUM(Fit)

    explicit Picture(QQuickItem* parent = nullptr);

    [[nodiscard]] QString url() const { return m_url; }

    /// Only a package's address shows anything by itself.
    void setUrl(const QString& url);

    [[nodiscard]] const QImage& image() const { return m_image; }

    /// Shows `image` as the picture of `url`.
    void setImage(const QImage& image, const QString& url);

    [[nodiscard]] bool isEmpty() const { return m_image.isNull() && m_file.isEmpty(); }

Q_SIGNALS:
    void changed();
    void lookChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void redraw();

    QString m_url;
    QString m_file;
    QImage m_image;
    Fit m_fit = Cover;
    double m_radius = 0;
    double m_zoomReserve = 1;
    bool m_hasFailed = false;
    /// Tells what the node's texture was made from.
    std::size_t m_uploaded = 0;
};

} // namespace orbicard
