/*
 * Paints pictures with a painter that owns the image under it. A canvas is active from its
 * constructor until `finish`, which ends the painting and hands the picture over, so all drawing
 * must come before that. The brushes build on each other: paths go through `shape`, per-pixel
 * colours through `shade`, and `seal` combines `placed`, `shape` and `label`. The free functions
 * make blends and read or soften pictures.
 */
#include "demo/content/paint/Canvas.h"

namespace orbicard::demo {
namespace {

QFont serif(int size)
{
    constexpr int titleSize = 40;
    QFont font("Noto Serif CJK SC");
    font.setPixelSize(size);
    // `seal` relies on this: it sets its characters at 43, whatever size it is drawn at.
    font.setBold(size >= titleSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QBrush withStops(QGradient gradient, std::initializer_list<Colour> stops)
{
    // Spreads the stops evenly: five lie at 0, 0.25, 0.5, 0.75 and 1. There must be at least two,
    // or the division is by zero.
    double index = 0;
    for (const Colour& stop : stops)
        gradient.setColorAt(index++ / static_cast<double>(stops.size() - 1), stop);
    return gradient;
}

QImage filled(QSize size, Colour colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(colour));
    return image;
}

} // namespace

Canvas::Canvas(QSize size, Colour ground) : Canvas(filled(size, ground)) {}

Canvas::Canvas(const QImage& ground)
    : m_image(ground.convertToFormat(QImage::Format_ARGB32_Premultiplied))
{
    // The base class is constructed before `m_image`, so painting can begin only here.
    begin(&m_image);
    setRenderHints(Antialiasing | TextAntialiasing | SmoothPixmapTransform);
}

Canvas::~Canvas()
{
    // The base class would do this only after the image has gone.
    if (isActive())
        end();
}

QRectF Canvas::area(double margin) const
{
    return QRectF(m_image.rect()).adjusted(-margin, -margin, margin, margin);
}

QImage Canvas::finish()
{
    end();
    return m_image.convertToFormat(QImage::Format_ARGB32);
}

// `colourAt` gets pixel centres in the canvas's coordinates, not the layer's. The region grows to
// whole pixels, so 0.4 to 2.6 becomes 0 to 3.
void Canvas::shade(const QRectF& region, const std::function<Colour(double, double)>& colourAt)
{
    const QRect box = region.toAlignedRect();
    QImage layer(box.size(), QImage::Format_ARGB32);
    for (int y = 0; y < box.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < box.width(); ++x)
            row[x] = colourAt(box.x() + x + 0.5, box.y() + y + 0.5).pixel();
    }
    drawImage(box.topLeft(), layer);
}

void Canvas::age(double strength)
{
    shade([&](double x, double y) {
        // Two noises, one drawn out along each axis, centred on 0. Noises of 0.9 and 0.7 give 0.6,
        // which makes a tone of 0.042 at strength 1 if the clouds are at 0.5.
        const double fibres = noise(x / 1.3, y / 5) + noise(x / 5, y / 1.3) - 1;
        const double tone = (fibres * 0.07 + (clouds(x / 150, y / 150, 3) - 0.5) * 0.14) * strength;
        return tone > 0 ? Colour(0x4a3518).faded(tone) : Colour(0xfff8e6).faded(-tone * 0.6);
    });
}

void Canvas::shape(const QPainterPath& path, const QBrush& fill, Colour edge, double edgeWidth)
{
    fillPath(path, fill);
    if (edge.a > 0)
        strokePath(path, QPen(QBrush(edge), edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::dot(QPointF centre, double radius, Colour colour)
{
    shape(circle(centre, radius), colour);
}

void Canvas::line(const Points& points, Colour colour, double width)
{
    QPainterPath path;
    path.addPolygon(points);
    shape(path, Qt::NoBrush, colour, width);
}

void Canvas::stroke(const Points& points, Colour colour, double width)
{
    // The width factor starts at 0.45, reaches 1 about 41% of the way along and falls to 0 at the
    // end.
    shape(ribbon(points, [&](double t) { return width * std::sin(pi * (0.15 + 0.85 * t)); }),
          colour);
}

void Canvas::glow(QPointF centre, double radius, Colour colour)
{
    shape(circle(centre, radius), radialBlend(centre, radius,
                                              {colour, colour.faded(0.55), colour.faded(0.22),
                                               colour.faded(0.06), colour.faded(0)}));
}

void Canvas::placed(QPointF position, double angle, double scale,
                    const std::function<void()>& paint)
{
    save();
    translate(position);
    rotate(angle * 180 / pi);
    QPainter::scale(scale, scale);
    paint();
    restore();
}

void Canvas::label(QPointF centre, const QString& text, int size, Colour colour, double spacing)
{
    QFont font = serif(size);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    setFont(font);
    setPen(QColor(colour));
    // Spacing also follows the last character, so half of it is added to keep the visible text
    // centred. The empty rectangle serves as a point, and `TextDontClip` lets the text spill out
    // of it.
    drawText(QRectF(centre + QPointF(spacing / 2, -size * 0.04), QSizeF(0, 0)),
             Qt::AlignCenter | Qt::TextDontClip, text);
}

void Canvas::columns(QPointF first, const QString& text, int size, Colour colour)
{
    QPointF at = first;
    for (const QChar character : text) {
        if (character == ' ') {
            at = {at.x() - size * 1.45, first.y()};
            continue;
        }
        label(at, character, size, colour);
        at.ry() += size * 1.14;
    }
}

void Canvas::seal(QPointF centre, const QString& text, int size)
{
    // Cut large and scaled down, so that the characters are bold at any size.
    placed(centre, 0, size / 100.0, [&] {
        QPainterPath stone;
        stone.addRoundedRect(-50, -50, 100, 100, 9, 9);
        shape(stone, pigment::cinnabar);
        // Fills the right column first, each from the top. `text` needs at least four characters.
        for (int i = 0; i < 4; ++i)
            label({i < 2 ? 22.0 : -22.0, i % 2 ? 22.0 : -22.0}, text.at(i), 43, pigment::paper);
    });
}

QBrush linearBlend(QPointF from, QPointF to, std::initializer_list<Colour> stops)
{
    return withStops(QLinearGradient(from, to), stops);
}

QBrush radialBlend(QPointF centre, double radius, std::initializer_list<Colour> stops)
{
    return withStops(QRadialGradient(centre, radius), stops);
}

Colour sample(const QImage& picture, double u, double v)
{
    // Stopping short of 1 leaves room for the neighbour: in a picture 100 wide, `column` is at
    // most 98 and `column + 1` is 99. Each side must have at least 2 pixels.
    const double x = std::clamp(u, 0.0, 0.99999) * (picture.width() - 1);
    const double y = std::clamp(v, 0.0, 0.99999) * (picture.height() - 1);
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const auto inRow = [&](int line) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(line));
        return mix(Colour::of(pixels[column]), Colour::of(pixels[column + 1]), x - column);
    };
    return mix(inRow(row), inRow(row + 1), y - row);
}

QImage blurred(const QImage& picture, int radius)
{
    const auto resized = [](const QImage& image, QSize size) {
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QSize size = picture.size();
    // A picture of 360 by 180 with radius 18 shrinks to 20 by 10, grows to 30 by 15 and then
    // returns to full size. The detail lost on the way is the blur.
    return resized(resized(resized(picture, size / radius), size * 1.5 / radius), size);
}

double relief(const QImage& heights, double x, double y)
{
    const auto at = [&](double offset) {
        return sample(heights, (x + offset * 0.6) / heights.width(),
                      (y + offset) / heights.height())
            .g;
    };
    // Heights are in the green channel. Ground that rises towards the lower right faces the light
    // and gives a positive value; level ground gives 0.
    return at(1.5) - at(-1.5);
}

} // namespace orbicard::demo
