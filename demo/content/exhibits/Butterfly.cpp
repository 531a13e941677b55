/*
 * Paints the butterfly's card and builds its animated model, which butterfly() hands over as two
 * functions. Both draw on wings(), which paints a right-hand pair on a sheet of its own: the card
 * draws that sheet twice, once mirrored, and the model uses it as the texture of two hinged
 * planes. wingRoot ties them together, as the point from which the cells spread and by which the
 * sheet is set against the body.
 */
#include "demo/content/exhibits/Exhibits.h"
#include "demo/content/exhibits/Props.h"

namespace orbicard::demo {
namespace {

constexpr QSize wingSheet(360, 560);
// In pixels of the sheet. The outlines passed to paintWing are in the same pixels but do not
// follow this point, so moving it means redrawing them.
constexpr QPointF wingRoot(4, 250);
constexpr Colour velvet = 0x14161e;
constexpr Inks foliage = {0x24462c, 0x3c7048, 0x9cbc78};

/// One wing: coloured cells between dark veins, inside a dark, spotted margin.
void paintWing(Canvas& canvas, const Points& edge, int cells, Colour inner, Colour outer,
               Colour spot)
{
    // The whole wing is laid down dark first; the veins and the margin are what the cells leave
    // uncovered.
    canvas.shape(polygon(Points{wingRoot} + smooth(edge)), velvet);
    // Maps a place in the fan of cells to the sheet: `cell` runs along the edge and `out` from the
    // root at 0 to the edge at 1. With 6 cells, cell 3 lies at 0.14 + 0.37 = 0.51 of the edge.
    const auto at = [&](double cell, double out) {
        return wingRoot + (along(edge, 0.14 + 0.74 * cell / cells) - wingRoot) * out;
    };
    for (int i = 0; i < cells; ++i) {
        // Spans 0.1 to 0.9 of the cell's width, which leaves a vein of 0.2 between neighbours. It
        // stops at 0.77 of the way out, so the spots at 0.85 and 0.94 fall on the margin. The
        // first point is repeated to close the outline.
        const Points outline = {at(i + 0.5, 0.1),  at(i + 0.1, 0.45), at(i + 0.1, 0.7),
                                at(i + 0.5, 0.77), at(i + 0.9, 0.7),  at(i + 0.9, 0.45),
                                at(i + 0.5, 0.1)};
        canvas.shape(polygon(smooth(outline)),
                     linearBlend(wingRoot, at(i + 0.5, 0.77), {velvet, inner, outer}));
        canvas.dot(at(i + 0.5, 0.85), 7.5, spot);
        for (const double side : {0.25, 0.75})
            canvas.dot(at(i + side, 0.94), 3, pigment::paper);
    }
}

/// The right pair of wings, with the head upwards.
QImage wings(Colour inner, Colour outer)
{
    Canvas canvas(wingSheet);
    // The tail comes first, then the lower wing over its base, then the upper wing over both. The
    // ribbon's breadth falls from 70 to about 27 half way, holds until 0.7 and closes to nothing
    // at the tip.
    const Points tail = smooth({{152, 430}, {168, 490}, {204, 548}});
    canvas.shape(
        ribbon(tail, [](double t) { return 70 * std::pow(1 - t, 3) + 26 * std::sin(pi * t * t); }),
        velvet);
    paintWing(
        canvas,
        {{90, 240}, {220, 272}, {250, 340}, {216, 410}, {160, 462}, {86, 466}, {36, 400}, {8, 300}},
        6, inner, outer, 0xf0782c);
    paintWing(
        canvas,
        {{50, 160}, {170, 56}, {300, 14}, {348, 44}, {322, 130}, {290, 210}, {240, 268}, {90, 272}},
        8, inner, outer, 0xf8ecc0);
    Chance chance(9);
    // SourceAtop keeps the sheet's alpha as it is, so the specks tint the wings without marking
    // the empty parts around them, which have to stay clear for the cut-out.
    canvas.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    for (int i = 0; i < 1500; ++i)
        canvas.dot(chance.within(canvas.area()), 0.9, outer.faded(0.55));
    return canvas.finish();
}

QImage blueWings()
{
    return wings(0x1458c0, 0x58e0dc);
}

void paintButterfly(Canvas& canvas, const QImage& pair, QPointF at, double angle, double scale)
{
    canvas.placed(at, angle, scale, [&] {
        for (const double side : {-1, 1}) {
            // The scale by -1 turns the right pair and its feeler into the left. It has to be
            // undone before the next pass, or the second pair would land on the first.
            canvas.save();
            canvas.scale(side, 1);
            canvas.drawImage(-wingRoot + QPointF(6, 0), pair);
            canvas.line(smooth({{4, -66}, {22, -140}, {62, -196}}), velvet, 3);
            canvas.dot({62, -196}, 6, velvet);
            canvas.restore();
        }
        // The body is drawn after the wings to cover their roots, from the abdomen up to the head.
        for (const auto& [y, length] :
             {std::pair(70.0, 80.0), std::pair(-8.0, 46.0), std::pair(-58.0, 17.0)})
            canvas.shape(oval({0, y}, 16, length),
                         linearBlend({-16, 0}, {16, 0}, {velvet, 0x5c6470, velvet}));
    });
}

QImage paintButterflyCard()
{
    Chance chance(91);
    Canvas card(cardSize);
    card.shade([](double x, double y) {
        return mix(0xfaf0e0, 0xe4e4c4, y / 1500 + clouds(x / 200, y / 200) * 0.5 - 0.25);
    });
    // The stems start outside the card, which is 900 by 1200, so their cut ends do not show.
    for (const Points& stem : {Points{{60, 1220}, {30, 900}, {70, 640}, {40, 430}},
                               Points{{840, 1220}, {880, 920}, {830, 720}, {870, 520}},
                               Points{{920, 200}, {800, 90}, {660, 50}, {520, 60}},
                               Points{{400, 1220}, {430, 1000}, {500, 860}, {590, 780}}}) {
        card.line(smooth(stem), foliage.edge, 4);
        for (int i = 1; i <= 14; ++i) {
            // The step from a point slightly further back gives the stem's direction there.
            // Counting from 1 keeps that point on the stem, since 1/14 - 0.02 is above 0. Leaves
            // then lean 0.8 to either side by turns.
            const QPointF at = along(stem, i / 14.0), step = at - along(stem, i / 14.0 - 0.02);
            paintLeaf(card, at, std::atan2(step.y(), step.x()) + (i % 2 ? 0.8 : -0.8),
                      chance(60, 100), 0.42, foliage);
        }
    }
    const Inks pink = {0x9c2c50, 0xd8487c, 0xfde8ec}, coral = {0x8c2c1c, 0xe05c38, 0xfde0b8},
               lilac = {0x54387c, 0x8c68b8, 0xf4ecfa};
    const std::tuple<QPointF, double, Inks> peonies[] = {{{740, 900}, 115, lilac},
                                                         {{190, 950}, 185, pink},
                                                         {{560, 1090}, 150, coral},
                                                         {{830, 110}, 84, pink},
                                                         {{850, 1150}, 90, pink}};
    // Leaves of all the peonies go down before any bloom, so none covers a neighbour's flower.
    // Eleven steps of 0.57 radians come to 6.27, almost a full turn.
    for (const auto& [at, radius, inks] : peonies) {
        for (int i = 0; i < 11; ++i)
            paintLeaf(card, at + polar(radius * 0.7, i * 0.57), i * 0.57 + chance(-0.4, 0.4),
                      radius * chance(0.6, 0.85), 0.5, foliage);
    }
    for (const auto& [at, radius, inks] : peonies)
        paintFlower(card, chance, at, radius, inks, 0xf8d050);
    paintButterfly(card, blueWings(), {480, 470}, 0.26, 0.94);
    paintButterfly(card, wings(0xe06818, 0xfcd850), {350, 120}, -0.6, 0.22);
    card.columns({112, 104}, "凤蝶", 88, 0x24363c);
    card.seal({112, 300}, "花间之舞", 60);
    card.age(0.7);
    return card.finish();
}

/// A flower on its stem; the bloom's heart is at `height`.
Figure flowerFigure(double height)
{
    Canvas blush({64, 64});
    blush.shade([](double x, double y) {
        return mix(0xd03c74, 0xfde0e8, y / 60).lit(0.93 + 0.07 * std::sin(x));
    });
    Canvas green({64, 64});
    green.shade([](double x, double y) {
        return mix(0x3c7c48, 0x8cbc68, y / 90 + ease(3, 0, std::abs(x - 32)));
    });
    const auto blade = [](double length, double breadth, double rise) {
        return surface(4, 6, [=](double u, double v) {
            // The breadth is nothing at both ends and greatest at about 0.61 of the length. abs()
            // keeps a rounding error at the tip from giving sqrt a negative number.
            const double across =
                (2 * u - 1) * breadth * std::sqrt(std::abs(std::sin(pi * std::pow(v, 1.4))));
            // The squared term lifts the edges into a shallow trough, and the sine peaks before
            // the tip, which therefore droops a little.
            return QVector3D(across, rise * std::sin(v * 1.9) + across * across * 5, v * length);
        });
    };
    Mesh petals;
    // Turns of 137.5 degrees, the golden angle, keep petals from lining up. Later ones are shorter
    // and rise more, from 0.19 long and 0.01 up to about 0.087 and 0.074, so the bloom closes
    // towards its heart.
    for (int i = 0; i < 24; ++i)
        petals += blade(0.19 - i * 0.0045, 0.052 - i * 0.0007, 0.01 + i * 0.0028)
                      .turned(i * 137.5, yAxis)
                      .moved(0, height - 0.03, 0);
    // The sideways sway is zero at both ends, so the stem meets the bloom on its axis.
    Mesh leaves =
        bar([=](double t) { return QPointF(0.02 * std::sin(t * fullTurn), t * (height - 0.03)); },
            0.008, 10);
    for (int i = 0; i < 7; ++i)
        leaves += blade(0.28 - i * 0.018, 0.05, 0.04 + i * 0.016).turned(i * 137.5, yAxis);
    return {{petals, blush.finish(), 0.1},
            {leaves, green.finish(), 0.3},
            {sphere(0.03, 12).moved(0, height - 0.012, 0), plain(0xf8c838), 0.1}};
}

void buildButterfly(BundleWriter& bundle)
{
    // The height of the insect's origin at rest. The bloom's heart is 0.06 lower, at 0.30.
    constexpr float perch = 0.36F;
    // Brings the sheet to the model's scale: 360 by 560 pixels become 0.252 by 0.392.
    constexpr double unitsPerPixel = 0.0007;
    bundle.add(BundleWriter::Stage, "Flower", flowerFigure(perch - 0.06));
    addGround(bundle, BundleWriter::Content, lacquerTray(0xe0d8b8, 0.24));

    // The insect's head points towards −z.
    Mesh trunk = lathe({{0, 0.055},
                        {0.011, 0.044},
                        {0.007, 0.032},
                        {0.014, 0.01},
                        {0.009, -0.02},
                        {0.011, -0.06},
                        {0, -0.105}},
                       10, 14);
    for (const double side : {-1, 1})
        trunk +=
            bar([=](double t) { return QPointF(side * 0.04 * t * t, 0.05 + 0.09 * t); }, 0.0016, 5);
    // The trunk is modelled upright, and the turn lays it down so that up becomes −z. The wings
    // are added as children of this node, so they follow its flight.
    const int insect =
        bundle.add(BundleWriter::Stage, "Butterfly",
                   {{trunk.turned(-90, xAxis), plain(0x2c3038), 0.3}}, {0, perch, 0});
    const QImage pair = blueWings();
    const auto addWing = [&](double side) {
        // A flat sheet whose inner edge lies on the body's axis, at x = 0, so that turning about z
        // works as a hinge. Subtracting the root's y puts that row of the picture at z = 0; a
        // negative side mirrors the sheet.
        const Mesh sheet = surface(1, 1, [&](double u, double v) {
            return QVector3D(side * u * wingSheet.width(), 0,
                             v * wingSheet.height() - wingRoot.y()) *
                   unitsPerPixel;
        });
        return bundle.add(
            insect, "Wing",
            {{.mesh = sheet, .texture = pair, .luminous = true, .cover = Cover::CutOut}});
    };
    const int left = addWing(-1), right = addWing(1);
    // Adds the beating wings to a motion before handing it to the bundle. The lift is 62 degrees
    // at both ends as long as `beats` is whole, so one motion can follow another without a jump.
    // The wings turn in opposite senses to rise together, and a negative `lowest` takes them below
    // level.
    const auto flapping = [&](Motion motion, int beats, double lowest) {
        const auto lift = [=](double t) {
            return std::lerp(62, lowest, 0.5 - 0.5 * std::cos(fullTurn * beats * t));
        };
        motion.tracks.push_back({left, [=](double t) { return turn(-lift(t), zAxis); }});
        motion.tracks.push_back({right, [=](double t) { return turn(lift(t), zAxis); }});
        bundle.addMotion(motion);
    };
    // The tilt applies first and the turn after it, so the insect keeps its tilt all the way
    // round. A full turn ends where it began.
    const auto heading = [](double t) {
        return turn(-360 * ease(0, 1, t), yAxis) * turn(24, xAxis);
    };
    // Starts and ends above the flower, with the radius growing to 0.3 half way. The power of 0.6
    // makes it climb before it moves out: at t = 0.1 it has about 49% of its height but 31% of its
    // radius.
    const auto circuit = [=](double t) {
        const QPointF at = polar(0.3 * std::sin(pi * t), fullTurn * ease(0, 1, t));
        return QVector3D(-at.x(), perch + 0.2 * std::pow(std::sin(pi * t), 0.6), -at.y());
    };
    // Holds the first position and heading of the flight, so that Fly takes over exactly where
    // Rest leaves the insect.
    flapping({"Rest",
              4,
              false,
              {{insect, [=](double) { return circuit(0); }},
               {insect, [=](double) { return heading(0); }}}},
             2, 6);
    flapping({"Fly", 6, false, {{insect, circuit}, {insect, heading}}}, 20, -20);
    // The names repeat those of the two motions above and have to change with them.
    bundle.set(
        BundleWriter::Root, "PlayAnimationController",
        {{"aniModel", BundleWriter::Content}, {"motions", {"Rest", "Fly"}}, {"autoCross", true}});
}

} // namespace

// Holds the painter and the builder as functions, so making an exhibit paints and builds nothing.
// outOfCard is left at its default, true.
Exhibit butterfly()
{
    return {.slug = "butterfly",
            .name = "凤蝶",
            .intro = "凤蝶一生要经过卵、幼虫、蛹和成虫四个阶段，后翅上那对飘带般的尾突是它的标志。"
                     "翅膀上闪烁的蓝色"
                     "并非来自色素，而是千万枚细小鳞片反射光线的结果。它用脚来尝味道，用卷曲的口器"
                     "吸食花蜜。",
            .english = "A swallowtail lives four lives: egg, caterpillar, chrysalis and butterfly. "
                       "The blue of its wings is no pigment, but light reflected by thousands of "
                       "tiny scales. And it tastes with its feet.",
            .background = "灰色渐变",
            .paint = paintButterflyCard,
            .content = shows::Model{buildButterfly}};
}

} // namespace orbicard::demo
