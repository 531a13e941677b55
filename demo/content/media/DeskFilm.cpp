/*
 * Films a card on a desk by drawing two flat pictures through one moving camera. The desk is
 * painted once for all films and the card's print once per film; each frame then only works out
 * transforms from the phase. The camera sways in whole cycles and the card ends where it began, so
 * phase 1 would equal phase 0 and the loop has no jump.
 */
#include "demo/content/media/DeskFilm.h"

#include "demo/content/paint/Ornaments.h"

#include <QMatrix4x4>

namespace orbicard::demo {
namespace {

// The desk is the plane z = 0, with y away from the viewer; 1 unit is the card's width.
constexpr QSize frameSize(540, 960);
constexpr float verticalFieldOfView = 60;
constexpr QRectF deskArea(-2.9, -1.5, 5.8, 6.8);
constexpr double deskResolution = 280;

QImage paintDesk()
{
    // 5.8 by 6.8 units at 280 pixels each make a picture of 1624 by 1904.
    Canvas desk((deskArea.size() * deskResolution).toSize());
    desk.shade([](double x, double y) {
        constexpr double plankWidth = 236;
        const double plank = std::floor(x / plankWidth);
        // The plank's number shifts the noise, so the grain breaks off at each joint. Only the
        // fraction of this ramp is used below, which turns it into bands about 26 pixels apart.
        const double rings = 16 * clouds(x / 170 + plank * 9, y / 1100 + plank * 3, 2) + x / 26;
        const double grain = 0.5 * (rings - std::floor(rings)) + 0.5 * noise(x / 1.8, y / 45);
        // Rises from 0 at a plank's left edge to 1 at 2.5 pixels in, which darkens the joint to
        // 0.6 of the light.
        const double joint = ease(0, 2.5, x - plank * plankWidth);
        const double lamp = 1.12 - std::hypot(x - 670, y - 1400) / 2800;
        return mix(0xc39a6a, 0x8d623c, grain * 0.8 + noise(plank, 0) * 0.25)
            .lit(lamp * (0.6 + 0.4 * joint));
    });
    desk.placed({650, 860}, -0.2, 1, [&] {
        desk.fillRect(QRectF(-186, -246, 380, 500), QBrush(pigment::black.faded(0.2)));
        desk.fillRect(QRectF(-190, -250, 380, 500), QBrush(Colour(0xe4dbc4)));
        for (int rule = -150; rule <= 150; rule += 75)
            desk.line({QPointF(rule, -220), QPointF(rule, 220)}, pigment::cinnabar.faded(0.5), 2);
        desk.columns({112, -170}, "空山新雨后 天气晚来秋 明月松间照 清泉石上流", 52, 0x3c3c3a);
    });
    Chance chance(8);
    for (const QPointF& leaf : Points{{970, 1060}, {1020, 980}, {940, 900}, {1110, 670}})
        paintLeaf(desk, leaf, chance(0, fullTurn), 95, 0.45, {0x4c5426, 0x66763a, 0xa9ad5c});
    return desk.finish().convertToFormat(QImage::Format_RGB32);
}

/// The card with a clear border, in which its shadow lies and its edges are smoothed.
QImage printed(const QImage& card, int width, int border)
{
    const QImage face = card.scaledToWidth(width, Qt::SmoothTransformation);
    Canvas shadow(face.size().grownBy(QMargins() + border));
    // The shadow lies 2 right and 4 down of the face. A border of 16 leaves 12 pixels below it for
    // the blur to fade out in.
    shadow.fillRect(face.rect().translated(border + 2, border + 4),
                    QBrush(pigment::black.faded(0.5)));
    Canvas print(blurred(shadow.finish(), 5));
    print.drawImage(border, border, face);
    return print.finish().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/// From the desk's plane to the frame's pixels.
QTransform handHeldView(double phase)
{
    // cycles has to be whole: only then is the sine at phase 1 the same as at phase 0.
    const auto sway = [&](int cycles, double offset) {
        return std::sin(fullTurn * (cycles * phase + offset));
    };
    QMatrix4x4 view;
    // The negative height turns y over, since the view's y goes up and pixel rows go down.
    view.viewport(0, frameSize.height(), frameSize.width(), -frameSize.height());
    view.perspective(verticalFieldOfView, 1.0F * frameSize.width() / frameSize.height(), 0.1F, 20);
    view.rotate(1.2 * sway(2, 0.3) + 0.12 * sway(13, 0), 0, 0, 1);
    view.rotate(0.5 * sway(3, 0.1) + 0.07 * sway(17, 0.4), 0, 1, 0);
    // Each call applies before those above it: the desk is turned, tipped back by about 41 degrees
    // and pushed away, and the hand's small rolls come last.
    view.translate(0, -0.17, -2.3 + 0.09 * sway(1, 0));
    view.rotate(-41 + 3 * sway(2, 0) + 0.1 * sway(11, 0.2), 1, 0, 0);
    view.rotate(9 * sway(1, 0.05), 0, 0, 1);
    // Points on the desk have z = 0, so dropping z loses nothing and the perspective stays.
    return view.toTransform(0);
}

/// From the card's centre to the desk's plane.
QTransform cardPlace(double second, double seconds)
{
    const double leaves = seconds - 4.5;
    // An ease with its bounds swapped falls instead of rising. For seconds = 10 the nudge comes at
    // 2.2 to 3.7, the card leaves at 5.5 to 6.5, the nudge is undone unseen at 7.5 to 8.5, and the
    // card returns at 9 to 10. Below 4.5 seconds leaves is negative and the card would not start
    // at rest.
    const double nudged =
        ease(leaves * 0.4, leaves * 0.4 + 1.5, second) * ease(seconds - 1.5, seconds - 2.5, second);
    const double away = ease(leaves, leaves + 1, second) * ease(seconds, seconds - 1, second);
    return QTransform::fromTranslate(-0.04 * nudged + 1.9 * away, 0.13 * nudged)
        .rotate(-3 + 13 * nudged - 24 * away);
}

/// From a picture's pixels to a plane on which the picture lies centred on `centre`.
QTransform laidFlat(const QImage& picture, double resolution, QPointF centre)
{
    // Read from the last call up: the picture's middle moves to the origin, pixels become units
    // with y turned upwards, and the result moves to centre.
    return QTransform::fromTranslate(centre.x(), centre.y())
        .scale(1 / resolution, -1 / resolution)
        .translate(-picture.width() / 2.0, -picture.height() / 2.0);
}

} // namespace

Film deskFilm(const QImage& card, double seconds)
{
    // Little more than its size in the frame, or fine lines would shimmer.
    constexpr int cardResolution = 460;
    static const QImage desk = paintDesk();
    return [seconds, print = printed(card, cardResolution, 16)](double phase) {
        QImage frame(frameSize, QImage::Format_RGB32);

        frame.fill(Qt::black);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QTransform view = handHeldView(phase);
        // In a QTransform product the left factor applies first: picture to desk, then desk to
        // frame.
        painter.setTransform(laidFlat(desk, deskResolution, deskArea.center()) * view);
        painter.drawImage(0, 0, desk);
        painter.setTransform(laidFlat(print, cardResolution, {}) *
                             cardPlace(phase * seconds, seconds) * view);
        painter.drawImage(0, 0, print);
        painter.end();
        return frame;
    };
}

} // namespace orbicard::demo
