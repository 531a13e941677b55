/*
 * Renders a figure in software and lays it on a canvas. `paintFigure` turns the meshes to the
 * view, measures them, draws their triangles into one `Plate` and scales the result down, with a
 * blurred shadow beneath if the pose asks for one. The parts share the plate's depths, so that
 * nearer ones hide others. There is no perspective: x and y are used as they are, and z decides
 * what is nearer.
 */
#include "demo/content/model/Portrait.h"

#include <limits>

namespace orbicard::demo {
namespace {

// `drawTriangle` tests only pixel centres, so its edges are jagged until the plate is scaled down
// by this.
constexpr int oversampling = 2;

Colour underStudioLight(Colour colour, QVector3D normal, double gloss, double ambient)
{
    static const QVector3D key = QVector3D(-0.5F, 0.55F, 0.68F).normalized();
    static const QVector3D highlight = (key + zAxis).normalized();
    // Parts are seen from both sides, so a normal that points away from the viewer counts as its
    // opposite.
    if (normal.z() < 0)
        normal = -normal;
    const double diffuse = ease(-0.35, 1, QVector3D::dotProduct(normal, key));
    const double rim = ease(0.72, 1, normal.x()) * ambient / 2;
    const double facing = std::max(0.0F, QVector3D::dotProduct(normal, highlight));
    // More gloss makes the highlight both stronger and tighter: at 0.3 the first exponent is 77,
    // at 1 it is 210.
    const double shine =
        gloss * (0.75 * std::pow(facing, 20 + 190 * gloss) + 0.12 * std::pow(facing, 9));
    return mix(colour.lit(std::lerp(ambient, 1.06, diffuse) + rim), pigment::white.faded(colour.a),
               shine);
}

/// A depth-buffered picture that triangles are drawn into.
class Plate {
public:
    Plate(const QRect& box, double ambient)
        : m_ambient(ambient),
          m_corner(box.topLeft()),
          m_image(box.size(), QImage::Format_ARGB32_Premultiplied),
          m_depths(box.width() * box.height(), std::numeric_limits<float>::lowest())
    {
        m_image.fill(0);
    }

    const QImage& image() const { return m_image; }

    /// `mesh` is `part`'s, turned and in pixels, with y still upwards.
    void drawTriangle(const Part& part, const Mesh& mesh, const std::uint16_t* corners)
    {
        const auto flat = [&](int i) {
            const QVector3D& position = mesh.positions[corners[i]];
            return QPointF(position.x(), -position.y()) - m_corner;
        };
        const auto cross = [](QPointF p, QPointF q) { return p.x() * q.y() - p.y() * q.x(); };
        const QPointF a = flat(0), b = flat(1), c = flat(2);
        // Twice the signed area. Its sign cancels out in `s` and `t`, so the corners may run
        // either way round.
        const double area = cross(b - a, c - a);
        if (std::abs(area) < 1e-6)
            return;
        const QRect box = QPolygonF({a, b, c}).boundingRect().toAlignedRect() & m_image.rect();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QPointF p = QPointF(x + 0.5, y + 0.5) - a;
                // `s` and `t` are the weights of b and c, and a gets the rest. For a (0, 0), b (4,
                // 0), c (0, 4) and pixel (1, 0), `area` is 16, `s` is 0.375 and `t` is 0.125.
                const float s = cross(p, c - a) / area;
                const float t = cross(b - a, p) / area;
                if (s < 0 || t < 0 || s + t > 1)
                    continue;
                const auto between = [&](const auto& values) {
                    return values[corners[0]] * (1 - s - t) + values[corners[1]] * s +
                           values[corners[2]] * t;
                };
                plot(part, {x, y}, between(mesh.positions).z(), between(mesh.normals),
                     between(mesh.uvs));
            }
        }
    }

private:
    void plot(const Part& part, QPoint at, float depth, QVector3D normal, QVector2D uv)
    {
        float& nearest = m_depths[at.y() * m_image.width() + at.x()];
        if (depth <= nearest)
            return;
        Colour colour = sample(part.texture, uv.x(), uv.y());
        if (!part.luminous)
            colour = underStudioLight(colour, normal.normalized(), part.gloss, m_ambient);
        // A mostly transparent pixel leaves the depth alone, so a part drawn later still paints
        // over it, even from behind. Translucent parts therefore belong after whatever lies behind
        // them in the figure.
        if (colour.a > 0.5)
            nearest = depth;
        QRgb& pixel = reinterpret_cast<QRgb*>(m_image.scanLine(at.y()))[at.x()];
        pixel = mix(Colour::of(pixel), {colour.r, colour.g, colour.b, 1}, colour.a).pixel();
    }

    double m_ambient;
    QPointF m_corner;
    QImage m_image;
    std::vector<float> m_depths;
};

QImage shadowOf(const QImage& picture, double darkness)
{
    Canvas shadow(picture);
    // `SourceIn` replaces the colours but keeps the picture's outline, since the fill is
    // multiplied by the alpha already there.
    shadow.setCompositionMode(QPainter::CompositionMode_SourceIn);
    shadow.fillRect(shadow.area(), QBrush(pigment::black.faded(darkness)));
    return blurred(shadow.finish(), 18);
}

} // namespace

void paintFigure(Canvas& canvas, const Figure& figure, const Pose& pose)
{
    // Each call applies before the earlier ones, so a point is first turned by yaw, then by pitch
    // and roll, and scaled last.
    QMatrix4x4 view;
    view.scale(pose.scale * oversampling);
    view.rotate(pose.roll, zAxis);
    view.rotate(pose.pitch, xAxis);
    view.rotate(pose.yaw, yAxis);

    std::vector<Mesh> meshes;
    QPolygonF extent;
    for (const Part& part : figure) {
        meshes.push_back(part.mesh.transformed(view));
        for (const QVector3D& position : meshes.back().positions)
            extent << QPointF(position.x(), -position.y());
    }
    constexpr int roomForShadow = 40 * oversampling;
    const QRect box = extent.boundingRect().toAlignedRect() + (QMargins() + roomForShadow);
    Plate plate(box, pose.ambient);
    for (std::size_t i = 0; i < figure.size(); ++i) {
        for (std::size_t first = 0; first < meshes[i].indices.size(); first += 3)
            plate.drawTriangle(figure[i], meshes[i], &meshes[i].indices[first]);
    }

    const QImage picture = plate.image().scaled(box.size() / oversampling, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
    // The box is measured from the figure's origin in plate pixels: a left edge at -180 lands 90
    // pixels left of `pose.origin`.
    const QPointF corner = pose.origin + QPointF(box.topLeft()) / oversampling;
    if (pose.shadow > 0)
        canvas.drawImage(corner + QPointF(14, 14), shadowOf(picture, pose.shadow));
    canvas.drawImage(corner, picture);
}

} // namespace orbicard::demo
