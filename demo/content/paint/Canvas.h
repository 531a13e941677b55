#pragma once

#include "demo/content/paint/Chance.h"
#include "demo/content/paint/Colour.h"
#include "demo/content/paint/Curves.h"

#include <QImage>
#include <QPainter>

namespace orbicard::demo {

/// A picture being painted, with the brushes that the illustrations share. Units are pixels.
class Canvas : public QPainter {
public:
    Canvas(QSize size, Colour ground = pigment::none);
    explicit Canvas(const QImage& ground);
    ~Canvas();

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    /// The whole picture and `margin` around it.
    QRectF area(double margin = 0) const;
    /// Ends the painting.
    QImage finish();

    /// Lays `colourAt(x, y)` over every pixel of `region`.
    void shade(const QRectF& region, const std::function<Colour(double, double)>& colourAt);
    void shade(const std::function<Colour(double, double)>& colourAt) { shade(area(), colourAt); }
    /// Adds the fibres and stains of hand-made paper.
    void age(double strength = 1);

    void shape(const QPainterPath& path, const QBrush& fill, Colour edge = pigment::none,
               double edgeWidth = 1.5);
    void dot(QPointF centre, double radius, Colour colour);
    /// A line of even width.
    void line(const Points& points, Colour colour, double width);
    /// A brush stroke, which swells and then tapers to a point.
    void stroke(const Points& points, Colour colour, double width);
    void glow(QPointF centre, double radius, Colour colour);
    /// Runs `paint` with the origin at `position`, turned by `angle` radians and scaled.
    void placed(QPointF position, double angle, double scale, const std::function<void()>& paint);

    /// One line of text centred on `centre`; `size` is the height of a character.
    void label(QPointF centre, const QString& text, int size, Colour colour, double spacing = 0);
    /// Columns, parted by spaces, that run downwards and from the right, starting at `first`.
    void columns(QPointF first, const QString& text, int size, Colour colour);
    /// A square seal of four characters.
    void seal(QPointF centre, const QString& text, int size);

private:
    QImage m_image;
};

QBrush linearBlend(QPointF from, QPointF to, std::initializer_list<Colour> stops);
QBrush radialBlend(QPointF centre, double radius, std::initializer_list<Colour> stops);

/// The colour of a 32-bit picture at (`u`, `v`), both from 0 to 1, between pixels too.
Colour sample(const QImage& picture, double u, double v);

/// `picture` out of focus by about `radius` pixels.
QImage blurred(const QImage& picture, int radius);

/// How much a light from the upper left brightens (+) or darkens (−) a pixel of a height map.
double relief(const QImage& heights, double x, double y);

} // namespace orbicard::demo
