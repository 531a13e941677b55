/*
 * Paints a pond seen from above and the lotus leaves and flowers that float on it. The pond goes
 * first and covers the whole canvas; leaves and flowers are then set wherever a caller wants them.
 * Within each, the order runs from the bottom up, and the later layers hide the rough ends of the
 * earlier ones.
 */
#include "demo/content/exhibits/Exhibits.h"

namespace orbicard::demo {

void paintPond(Canvas& canvas, int seed)
{
    Chance chance(seed);
    canvas.fillRect(canvas.area(), QBrush(Colour(0x14403e)));
    for (const QPointF& at : chance.scatter(canvas.area(), 34)) {
        const Colour stone = ramp({0x2c4c48, 0x7c8c70, 0xb8a880}, chance());
        canvas.placed(at, chance(0, pi), chance(0.6, 1.25), [&] {
            canvas.shape(oval({}, 22, 15), radialBlend({-6, -5}, 28, {stone, stone.lit(0.45)}));
        });
    }
    canvas.shade([&](double x, double y) {
        // Adding the seed shifts the noise, so another seed gives other water as well as other
        // pebbles.
        const double depth = clouds(x / 330 + seed, y / 330, 3);
        // Displacing the coordinates by the depth bends the ripples, which would otherwise look
        // like plain noise.
        const double ripple = clouds(x / 70 + depth * 5, y / 55 - depth * 4, 2);
        // Shallow water is half transparent and lets the pebbles show; from a depth of 0.6 it
        // covers them.
        const Colour water =
            mix(0x2f9488, 0x0b3c48, depth * 2 - 0.45).faded(0.5 + 0.5 * ease(0.3, 0.6, depth));
        // Light gathers along the line where the ripple noise crosses 0.5, and is gone at 0.03 to
        // either side.
        return mix(water, 0xbff0dc, 0.2 * ease(0.03, 0, std::abs(ripple - 0.5)));
    });
    for (const QPointF& at : chance.scatter(canvas.area(), 380)) {
        // Gives five rings, at 16, 24, 36, 54 and 81. The limit of 110 also keeps the opacity
        // above 0: it is 0.19 for the last ring.
        for (double radius = 16; radius < 110; radius *= 1.5)
            canvas.shape(circle(at, radius), Qt::NoBrush, pigment::white.faded(0.5 - radius / 260),
                         1.6);
    }
    for (const QPointF& at : chance.scatter(canvas.area(), 170)) {
        for (int i = 0; i < 7; ++i)
            canvas.shape(circle(at + chance.within({-24, -24, 48, 48}), chance(3, 7)),
                         mix(0x74b04c, 0xd0e488, chance()), 0x1c4a2c, 1);
    }
}

void paintLotusLeaf(Canvas& canvas, Chance& chance, QPointF centre, double radius)
{
    const double seed = chance(0, 99);
    // The wavy edge as seen from the middle of the leaf, for `t` from 0 to 1. Outline, veins and
    // drops all use it, so they follow the same waves; the noise is the wrapped kind, for an
    // outline that closes.
    const auto rim = [&](double t) {
        return polar(radius * (0.84 + 0.3 * wrappedClouds(t, 11, seed, 2)), t * fullTurn);
    };
    const QPainterPath blade = polygon(trace(120, rim)).translated(centre);
    canvas.shape(blade.translated(10, 14), pigment::black.faded(0.3));
    const Colour green = mix(0x2f7c4c, 0x6c9c44, chance());
    canvas.shape(blade,
                 radialBlend(centre, radius,
                             {green.lit(0.55), green, green.lit(1.2), mix(green, 0xc8dc88, 0.55)}),
                 0x1a4428, 2);
    constexpr int veins = 17;
    constexpr Colour veinColour = Colour(0xdcecac).faded(0.75);
    for (int i = 0; i < veins; ++i) {
        // The jitter keeps neighbouring veins at least 0.6 / 17, or 0.035, apart. That is more
        // than the 0.026 between the two tips of a fork, so forks do not cross.
        const double t = (i + chance(0.3, 0.7)) / veins;
        const QPointF fork = centre + rim(t) * chance(0.5, 0.7);
        // A broad, faint shadow under the vein, which makes the leaf look creased.
        canvas.stroke({centre, fork, centre + rim(t) * 0.95}, pigment::black.faded(0.09),
                      radius / 9);
        canvas.line({centre, fork}, veinColour, 1.8);
        for (const double side : {-0.013, 0.013})
            canvas.line({fork, centre + rim(t + side) * 0.96}, veinColour, 1.1);
    }
    canvas.shape(circle(centre, radius / 13), Colour(0xd4e4a0), 0x1a4428, 1);
    for (int i = 0; i < 3; ++i) {
        const QPointF drop = centre + rim(chance()) * chance(0.2, 0.7);
        canvas.shape(circle(drop, chance(4, 8)),
                     radialBlend(drop - QPointF(2, 2), 8, {pigment::white, green}), green.lit(0.5),
                     1);
    }
}

void paintLotus(Canvas& canvas, Chance& chance, QPointF centre, double radius)
{
    canvas.glow(centre + QPointF(8, 12), radius * 1.4, pigment::black.faded(0.7));
    // From the outer ring to the inner, so that the inner petals lie on top. The ring's size also
    // sets the colour: the outer petals are the deepest pink.
    for (const double ring : {1.0, 0.82, 0.6}) {
        const double start = chance(0, fullTurn);
        for (int i = 0; i < 9; ++i)
            paintLeaf(canvas, centre, start + i * fullTurn / 9, radius * ring * chance(0.92, 1.05),
                      0.5, {0xc8527c, 0xfff6f0, mix(0xfbd0dc, 0xea6c98, ring)});
    }
    for (int i = 0; i < 40; ++i)
        canvas.line({centre, centre + polar(radius * chance(0.2, 0.28), i * fullTurn / 40)},
                    0xf0b428, 2);
    // Covers the inner ends of the stamens, which all start at the centre.
    canvas.shape(circle(centre, radius * 0.14), Colour(0xd0d860), 0x7c8c2c);
    // The first seed sits in the middle, the other six around it, 60 degrees apart.
    for (int i = 0; i < 7; ++i)
        canvas.dot(centre + polar(i ? radius * 0.08 : 0, i * pi / 3), radius * 0.02, 0x5c7020);
}

} // namespace orbicard::demo
