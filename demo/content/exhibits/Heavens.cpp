/*
 * Makes planets, stars and nebulae from noise instead of pictures. A colour is computed for each
 * point of a flat map, the map is wrapped round a sphere, and the resulting figure is either
 * handed out as a model or painted straight onto a canvas. The painters that take a Chance draw
 * from the caller's generator, so adding or reordering calls changes everything drawn from it
 * afterwards.
 */
#include "demo/content/exhibits/Heavens.h"

#include "demo/content/exhibits/Props.h"

namespace orbicard::demo {
namespace {

Colour surfaceColour(Body body, double u, double v)
{
    // Bodies share the same noise; this offset moves each to its own stretch of it, such as 33 for
    // Earth.
    const double seed = static_cast<int>(body) * 11;
    const double land = wrappedClouds(u, 9, v * 5 + seed, 6);
    // The first coordinate is fixed, so the bands follow latitude alone, and land only bends them.
    // Jupiter's are bent about five times as much as the others.
    const double belts =
        clouds(seed, v * 17 + land * (body == Body::Jupiter ? 1.3 : 0.25), 3) * 2 - 0.5;
    // The caps begin where v is 0.1 from a pole and are solid at 0.07 when land is 0.5; other
    // values of land make the edge ragged.
    const double ice = ease(0.4, 0.43, std::abs(v - 0.5) + (land - 0.5) * 0.15);
    switch (body) {
    case Body::Sun:
        return ramp({0xe2500e, 0xffa526, 0xfff0a0},
                    wrappedClouds(u, 50, v * 26, 3) * 1.2 + land * 0.6 - 0.35);
    case Body::Mercury:
        return ramp({0x5a5048, 0xc4b8a8}, land * 2 - 0.5);
    case Body::Venus:
        return ramp({0xc48a3c, 0xf6e2b0}, belts * 0.4 + land * 0.7);
    case Body::Earth: {
        const Colour ground = land < 0.53 ? mix(0x123c8c, 0x2f86c0, ease(0.4, 0.53, land))
                                          : mix(0x3f8a44, 0xc8b070, ease(0.55, 0.68, land));
        return mix(ground, pigment::white,
                   ice + ease(0.53, 0.7, wrappedClouds(u, 11, v * 14 + land * 4, 4)));
    }
    case Body::Mars:
        return mix(ramp({0x5e2c1c, 0xc05a2c, 0xe49a5c}, land * 2.4 - 0.65), pigment::white, ice);
    case Body::Jupiter:
        // The bounds of this ease are reversed, so the red spot is full within 0.035 of its centre
        // and gone at 0.055. On a map 1024 by 512 that is about 47 pixels sideways and 28 up and
        // down, an oval.
        return mix(ramp({0x8a4e2c, 0xd09c68, 0xf6ead2}, belts * 1.2), 0xc4502c,
                   ease(0.055, 0.035, std::hypot((u - 0.54) * 1.2, v - 0.63)));
    case Body::Saturn:
        return ramp({0xa87c48, 0xe0bf84, 0xf8eac4}, belts);
    case Body::Uranus:
        return ramp({0x6cc0cc, 0xc4f0ec}, belts);
    case Body::Neptune:
        return ramp({0x2240a8, 0x5c90e8}, belts);
    case Body::Moon:
        // The Moon leaves the switch for the return below, which also gives the function a value
        // on every path. With no default, compilers can warn about a body that has no case.
        break;
    }
    return mix(0x8c9496, 0xf4eed8, ease(0.4, 0.56, land))
        .lit(0.86 + 0.24 * wrappedClouds(u, 90, v * 45, 3));
}

void paintCraters(Canvas& canvas)
{
    Chance chance(7);
    for (int i = 0; i < 420; ++i) {
        const QPointF at = chance.within(canvas.area());
        // The fifth power keeps most craters small: on a map 1024 wide a draw of 0.5 gives a
        // radius of 2.6 pixels, and only a draw near 1 approaches 19.
        const double radius = canvas.width() * (0.002 + 0.017 * std::pow(chance(), 5));
        const QPointF toLight(-radius, -radius);
        canvas.glow(at, radius * 2.4, pigment::white.faded(0.3));
        // Dark on the side towards the light and pale on the far side makes the circle read as a
        // hollow; swapping the ends would make it a bump.
        canvas.shape(circle(at, radius),
                     linearBlend(at + toLight, at - toLight,
                                 {Colour(0x30363c).faded(0.75), Colour(0x8c9090).faded(0.4),
                                  pigment::white.faded(0.7)}),
                     pigment::white.faded(0.35), radius / 6);
    }
}

Part rings(double planetRadius)
{
    Canvas bands({4, 512});
    bands.shade([](double, double y) {
        // The fraction of the way across the ring, from 1.25 to 2.25 planet radii, so the wide gap
        // at 0.68 lies at 1.93. Colour depends on this alone, which is why four pixels of width
        // are enough.
        const double out = y / 512;
        const double gap =
            ease(0.012, 0.03, std::abs(out - 0.68)) * ease(0.002, 0.008, std::abs(out - 0.92));
        const double density =
            (0.35 + 0.65 * ease(0.2, 0.3, out)) * gap * ease(0, 0.04, out) * ease(1, 0.98, out);
        return ramp({0x86705a, 0xd8bf94, 0xfaf0d6}, clouds(out * 34, 3, 4) * 2.2 - 0.55)
            .faded(density);
    });
    return shining(lathe({{planetRadius * 1.25, 0}, {planetRadius * 2.25, 0}}, 96, 1),
                   bands.finish());
}

} // namespace

QImage surfaceOf(Body body, int width)
{
    Canvas map({width, width / 2});
    map.shade([&](double x, double y) { return surfaceColour(body, x / width, 2 * y / width); });
    if (body == Body::Moon || body == Body::Mercury)
        paintCraters(map);
    return map.finish();
}

Figure globe(Body body, double radius, int textureWidth)
{
    // Detail follows the texture: 192 pixels give 24, while 1024 would give 128 and is held at 64.
    Figure figure = {{.mesh = sphere(radius, std::clamp(textureWidth / 8, 16, 64)),
                      .texture = surfaceOf(body, textureWidth),
                      .gloss = 0.05,
                      .luminous = body == Body::Sun}};
    if (body == Body::Saturn)
        figure.push_back(rings(radius));
    return figure;
}

void paintBody(Canvas& canvas, Body body, QPointF centre, double radius, double ambient)
{
    // A ball of radius 1 drawn at a scale of `radius` comes out that many pixels in radius. A
    // radius of 74 gets a map 370 wide, 19 is raised to 192 and 290 is held at 1024. The map is
    // painted afresh on every call.
    paintFigure(canvas, globe(body, 1, std::clamp(qRound(radius * 5), 192, 1024)),
                {.origin = centre,
                 .scale = radius,
                 .pitch = 20,
                 .roll = 18,
                 .ambient = ambient,
                 .shadow = 0});
}

void paintStars(Canvas& canvas, Chance& chance, int count)
{
    for (int i = 0; i < count; ++i) {
        const QPointF at = chance.within(canvas.area());
        // The ninth power makes nearly all stars faint. Only a draw above about 0.97 reaches the
        // 2.8 needed for a glow and rays.
        const double size = 0.6 + 2.8 * std::pow(chance(), 9);
        const Colour colour = ramp({0xa8c4ff, pigment::white, 0xffd8a0}, chance());
        canvas.dot(at, size, colour.faded(chance(0.5, 1)));
        if (size < 2.8)
            continue;
        canvas.glow(at, size * 7, colour.faded(0.5));
        for (int ray = 0; ray < 4; ++ray)
            canvas.stroke(
                {at, at + polar(size * 2, ray * pi / 2), at + polar(size * 7, ray * pi / 2)},
                colour, 1.6);
    }
}

void paintNebula(Canvas& canvas, Chance& chance)
{
    const double seed = chance(0, 50);
    canvas.shade([&](double x, double y) {
        const double swirl = clouds(x / 300 + seed, y / 300, 3);
        const double dust = clouds(x / 230 + swirl * 2.4, y / 230 + seed - swirl * 1.6, 6);
        // Strongest on the diagonal from the top left to the bottom right. There dust of 0.6 is
        // lifted from 0.24 to 0.53 on the ramp; dust under 0.36 stays at the dark end everywhere.
        const double lane = ease(0.75, 0, std::abs(x / canvas.width() - y / canvas.height()));
        const Colour gas = ramp({0x1c7c9c, 0x40409c, 0xb0508c}, swirl * 3 - 1);
        return ramp({0x060818, mix(0x060818, gas, 0.45), gas, 0xf4d0b8},
                    (dust - 0.36) * (1 + 1.2 * lane));
    });
    paintStars(canvas, chance, canvas.width() * canvas.height() / 700);
}

void paintAsterism(Canvas& canvas, Chance& chance, QPointF centre, Colour colour)
{
    // Starts with one point at the origin, so back() is valid in the loop. The walk is centred by
    // its bounding box once its extent is known.
    QPolygonF stars(1);
    double heading = chance(0, fullTurn);
    for (int i = static_cast<int>(chance(4, 7)); i > 0; --i) {
        stars << stars.back() + polar(chance(24, 46), heading);
        // The range leans to the positive side, so the chain tends to curl one way instead of
        // zigzagging.
        heading += chance(-0.7, 1.6);
    }
    stars.translate(centre - stars.boundingRect().center());
    canvas.line(stars, colour.faded(0.8), 1.6);
    for (const QPointF& star : stars) {
        canvas.dot(star, 3, colour);
        canvas.shape(circle(star, 6.5), Qt::NoBrush, colour, 1.3);
    }
}

} // namespace orbicard::demo
