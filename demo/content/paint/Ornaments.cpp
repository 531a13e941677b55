/*
 * Draws each motif from layered shapes and lines on a Canvas, back to front, so that later parts
 * cover earlier ones. Larger motifs are built from smaller ones: a scroll places leaves along its
 * stem and a flower in its middle, and a flower is made of rings of petals. Irregularity comes
 * from the caller's Chance, whose state moves on with each draw, so adding, removing or reordering
 * draws changes whatever is painted after them with the same generator.
 */
#include "demo/content/paint/Ornaments.h"

namespace orbicard::demo {
namespace {

void paintPetal(Canvas& canvas, Chance& chance, double length, double breadth, const Inks& inks)
{
    const double half = length * breadth;
    // Drawn anew for each of the three tip points, which makes the end of the petal uneven.
    const auto frill = [&] { return length * chance(0.92, 1.04); };
    const Points outline = {{0, 0},
                            {length * 0.4, -half * 0.75},
                            {length * 0.76, -half},
                            {frill() * 0.95, -half * 0.5},
                            {frill(), 0},
                            {frill() * 0.95, half * 0.5},
                            {length * 0.76, half},
                            {length * 0.4, half * 0.75},
                            {0, 0}};
    canvas.shape(
        polygon(smooth(outline)),
        radialBlend({}, length, {inks.deep, inks.deep, mix(inks.deep, inks.pale, 0.6), inks.pale}),
        inks.edge, std::max(1.0, length / 45));
    for (const double side : {-0.55, -0.2, 0.2, 0.55})
        canvas.line(smooth({{}, {length * 0.45, half * side * 0.8}, {length * 0.8, half * side}}),
                    inks.edge.faded(0.35), 0.9);
}

} // namespace

void paintLeaf(Canvas& canvas, QPointF base, double angle, double length, double breadth,
               const Inks& inks)
{
    canvas.placed(base, angle, 1, [&] {
        const double half = length * breadth / 2;
        QPainterPath blade;
        // Halfway along, each curve lies 3/8 * (1.7 + 1), or about 1.01, times half away from the
        // midrib, so the blade is close to length * breadth wide.
        blade.cubicTo(length * 0.2, -half * 1.7, length * 0.65, -half, length, 0);
        blade.cubicTo(length * 0.65, half, length * 0.2, half * 1.7, 0, 0);
        canvas.shape(blade, linearBlend({0, -half}, {length * 0.5, half}, {inks.deep, inks.pale}),
                     inks.edge, std::clamp(length / 50, 1.0, 2.2));
        canvas.line({{}, {length * 0.88, 0}}, inks.edge, 1.1);
        // Gives four pairs of veins, at t = 0.12, 0.28, 0.44 and 0.6. Leaves of length 30 or less
        // get none.
        for (double t = 0.12; t < 0.7 && length > 30; t += 0.16) {
            for (const double side : {-1, 1})
                canvas.line({{length * t, 0}, {length * (t + 0.16), side * half * (0.9 - t * 0.8)}},
                            inks.edge.faded(0.7), 0.9);
        }
    });
}

void paintFlower(Canvas& canvas, Chance& chance, QPointF centre, double radius, const Inks& inks,
                 Colour heart)
{
    int petals = static_cast<int>(chance(8, 11));
    // Rings go from the outermost in, so the shorter petals lie on top. Each ring has one petal
    // fewer than the last, for example 9, 8, 7 and 6.
    for (const double ring : {1.0, 0.76, 0.54, 0.35}) {
        const double start = chance(0, fullTurn);
        for (int i = 0; i < petals; ++i) {
            // The turn varies by up to 0.15 of a petal's share of the circle. Petals still
            // overlap: with 9 of them each is about 0.64 of its length wide, while its share at
            // the widest point is about 0.53.
            canvas.placed(centre, start + (i + chance(-0.15, 0.15)) * fullTurn / petals, 1, [&] {
                paintPetal(canvas, chance, radius * ring * chance(0.88, 1.05), 2.9 / petals, inks);
            });
        }
        --petals;
    }
    canvas.dot(centre, radius * 0.13, inks.edge);
    // The square root keeps the dots evenly dense while each turns 2.4 radians from the last. The
    // outermost, i = 21, sits at about 0.165 of the radius, just outside the dark centre.
    for (int i = 0; i < 22; ++i)
        canvas.dot(centre + polar(radius * 0.036 * std::sqrt(i), i * 2.4), radius * 0.022, heart);
}

void paintFlowerScroll(Canvas& canvas, Chance& chance, QPointF centre, double radius, bool mirrored,
                       const Inks& inks)
{
    const double way = mirrored ? -1 : 1;
    const double start = pi + chance(-0.4, 0.4);
    // The stem turns 1.12 times while its distance shrinks from 1.08 to 0.66 of the radius, so its
    // end passes inside its beginning instead of running into it.
    const auto angleAt = [&](double t) { return start + way * t * fullTurn * 1.12; };
    const auto stem = [&](double t) {
        return centre + polar(radius * (1.08 - 0.42 * t), angleAt(t));
    };
    canvas.line(trace(60, stem), inks.edge, radius / 34);
    for (int i = 0; i < 28; ++i) {
        // Each shoot gets a random place within its own 28th of the stem, so shoots neither bunch
        // up nor change order. They lean 0.8 radians to alternate sides of the stem's direction.
        const double t = (i + chance()) / 28;
        const double heading = angleAt(t) + way * pi / 2 + (i % 2 ? 0.8 : -0.8);
        // Shoots 4, 9, 14, 19 and 24 become tendrils and the other 23 become leaves.
        if (i % 5 == 4) {
            const double curl = radius * 0.11;
            // The spiral's centre lies one curl along the heading and its start angle points back,
            // so the tendril begins exactly on the stem.
            canvas.line(spiral(stem(t) + polar(curl, heading), curl, heading + pi, way * 1.6),
                        inks.edge, radius / 55);
        } else {
            paintLeaf(canvas, stem(t), heading, radius * chance(0.24, 0.4), 0.5,
                      {inks.edge, inks.deep, mix(inks.deep, inks.pale, 0.5)});
        }
    }
    paintFlower(canvas, chance, centre, radius * chance(0.5, 0.6), inks, inks.pale);
}

void paintCloud(Canvas& canvas, Chance& chance, QPointF centre, double size, const Inks& inks)
{
    // The cloud is laid out about 100 units across and scaled to size.
    canvas.placed(centre, 0, size / 100, [&] {
        if (chance() < 0.5)
            canvas.scale(-1, 1);
        // Undoes that scale for the outlines: 190 / size times size / 100 is 1.9 for every size.
        const double pen = 190 / size;
        const Points tail =
            smooth({{10, 14}, {55, 18}, {85, chance(2, 12)}, {chance(115, 150), 14}});
        // The tail narrows from 26 to a point and is painted first, so the lobes hide its blunt
        // end.
        canvas.shape(ribbon(tail, [](double t) { return 26 * (1 - t); }),
                     linearBlend({0, 0}, {0, 30}, {inks.pale, inks.deep}), inks.edge, pen);
        // Listed from top to bottom, so that lower lobes overlap upper ones.
        for (const QPointF& lobe :
             Points{{-12, -19}, {17, -13}, {-37, 3}, {36, 7}, {-14, 11}, {11, 13}}) {
            const QPointF at = lobe + chance.within({-4, -4, 8, 8});
            const double radius = chance(15, 22);
            canvas.shape(circle(at, radius), radialBlend(at, radius, {inks.deep, inks.pale}),
                         inks.edge, pen);
            // Starts on the lobe's rim and winds in, with the left and right lobes curling
            // opposite ways.
            canvas.line(spiral(at, radius, chance(0, pi), lobe.x() < 0 ? 1.7 : -1.7), inks.edge,
                        pen);
        }
    });
}

void paintWaves(Canvas& canvas, Chance& chance, const QRectF& area, double size, const Inks& inks)
{
    // Rows are painted downwards, 0.42 of size apart. That is less than the smallest radius of
    // 0.75, so each row covers the lower part of the one above and leaves only the crests showing.
    for (double y = area.top() + size; y < area.bottom() + size; y += size * 0.42) {
        // Each row starts at a random distance to the left of the area, which keeps crests from
        // lining up between rows.
        for (double x = area.left() - chance(0, size); x < area.right() + size;
             x += size * chance(1.2, 1.8)) {
            const QPointF centre(x, y + chance(-0.15, 0.15) * size);
            const double radius = size * chance(0.75, 1.1);
            const double lean = chance(-0.3, 0.3);
            canvas.shape(circle(centre, radius),
                         radialBlend(centre, radius, {inks.deep, inks.deep, inks.pale}), inks.edge,
                         3);
            // Six rings, from 0.87 down to 0.22 of the radius. The shift grows towards the middle,
            // but with lean at most 0.3 a ring never crosses the one around it.
            for (double ring = 0.87; ring > 0.2; ring -= 0.13)
                canvas.shape(circle(centre + QPointF(lean * radius * (1 - ring), 0), radius * ring),
                             Qt::NoBrush, inks.edge.faded(ring), 1.4);
            if (chance() < 0.4) {
                // Angles run towards positive y, which is down, so -pi / 2 is the top of the wave.
                // The five curls start near or to the left of it and cover another 0.68 radians to
                // the right.
                const double crest = chance(-2.3, -1.5);
                for (int i = 0; i < 5; ++i) {
                    const QPointF foam = centre + polar(radius, crest + i * 0.17);
                    const double curl = size * chance(0.07, 0.15);
                    canvas.dot(foam, curl, inks.edge);
                    canvas.line(spiral(foam, curl * 0.8, i, 1.3), inks.deep, 1.3);
                }
            }
        }
    }
}

void paintMeander(Canvas& canvas, const QRectF& band, int count, Colour colour)
{
    const double step = band.width() / count;
    // Corners on a grid of 5 by 5. The line enters at the bottom left and leaves at the bottom
    // right, so neighbouring cells join into one unbroken line.
    const Points coil = {{0, 5}, {0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, 2},
                         {3, 2}, {3, 1}, {1, 1}, {1, 5}, {5, 5}};
    for (int i = 0; i < count; ++i) {
        const QTransform cell(step / 5, 0, 0, band.height() / 5, band.left() + i * step,
                              band.top());
        canvas.line(cell.map(QPolygonF(coil)), colour, std::min(step, band.height()) / 10);
    }
}

void paintMeanderRing(Canvas& canvas, QPointF centre, double radius, double depth, Colour colour)
{
    const int count = static_cast<int>(fullTurn * radius / (1.5 * depth));
    // Cells are sized by the inner circle, where their bottom edges must meet; on the outer circle
    // they stand slightly apart. Radius 300 and depth 30 give 41 cells, each about 41.4 wide.
    const double width = fullTurn * (radius - depth) / count;
    for (int i = 0; i < count; ++i) {
        canvas.placed(centre, i * fullTurn / count, 1, [&] {
            paintMeander(canvas, {-width / 2, -radius, width, depth}, 1, colour);
        });
    }
}

void paintTitleSlip(Canvas& canvas, QPointF top, const QString& title, int size, Colour ground,
                    Colour lettering)
{
    // The height follows the number of characters: four at size 50 give a slip 85 wide and 268
    // tall.
    const QRectF slip(top.x() - size * 0.85, top.y(), size * 1.7,
                      size * (title.size() * 1.14 + 0.8));
    canvas.shape(polygon(QPolygonF(slip)), ground);
    canvas.shape(polygon(QPolygonF(slip.adjusted(7, 7, -7, -7))), Qt::NoBrush, lettering, 2.5);
    canvas.shape(polygon(QPolygonF(slip.adjusted(12, 12, -12, -12))), Qt::NoBrush, lettering, 1);
    canvas.columns(top + QPointF(0, size * 0.97), title, size, lettering);
}

} // namespace orbicard::demo
