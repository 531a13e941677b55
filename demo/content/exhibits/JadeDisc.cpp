/*
 * Carves a jade disc, sets it in a wooden cradle and offers the pair as a card picture and as a
 * moving model. The carving is drawn as grey heights, blurred, and then used to shade veined
 * stone. disc() is modelled round the origin; jadeDiscFigure() lifts it into the cradle for still
 * pictures, while buildJadeDisc() keeps it separate so that it can turn while the cradle stands
 * still.
 */
#include "demo/content/exhibits/Exhibits.h"
#include "demo/content/exhibits/Props.h"

namespace orbicard::demo {
namespace {

// These two tie the parts together: the cradle's arc, the still figure and the pivot of the motion
// are all worked out from them, and the disc's lowest point is 0.335 - 0.26 = 0.075.
constexpr double discRadius = 0.26;
constexpr double discCentre = 0.335;

QImage carvedJade()
{
    constexpr Colour raised = 0xf0f0f0, sunken = 0x202020;
    const QPointF centre(384, 384);
    Canvas carving({768, 768}, 0x808080);
    for (int row = -9; row <= 9; ++row) {
        for (int column = -9; column <= 9; ++column) {
            // Odd rows shift by half a step. The bit test gives 1 for -9 as well, where a
            // remainder would give -1 and shift the row the other way. A pitch of 32 is 37 times
            // 0.866, so neighbouring grains are evenly spaced in all directions.
            const QPointF at((column + (row & 1) / 2.0) * 37, row * 32);
            const double distance = std::hypot(at.x(), at.y());
            // A grain reaches 14 from its centre, so these limits keep the carving between 114 and
            // 270, clear of the rings at 108 and 274.
            if (distance < 128 || distance > 256)
                continue;
            carving.line(spiral(centre + at, 14, row + column * 2, 0.8), sunken, 3);
            carving.dot(centre + at, 8.5, raised);
        }
    }
    for (const double radius : {108, 274, 286, 366})
        carving.shape(circle(centre, radius), Qt::NoBrush, sunken, 4);
    for (int i = 0; i < 14; ++i) {
        carving.placed(centre, i * fullTurn / 14, 1, [&] {
            carving.line(spiral({-36, -324}, 25, -pi / 2, -1.7), raised, 7);
            // Joins the outer end of the left spiral, at (-36, -349), to that of the right one, at
            // (36, -299), making one S-shaped scroll.
            carving.line({{-36, -349}, {-10, -342}, {10, -308}, {36, -299}}, raised, 7);
            carving.line(spiral({36, -324}, 25, pi / 2, -1.7), raised, 7);
        });
    }
    const QImage heights = blurred(carving.finish(), 3);

    Canvas jade(heights.size());
    // The veins come from noise displaced by more noise, which bends them. A separate patch of
    // noise adds brown stains, at most 0.8 strong so that the green still shows.
    jade.shade([&](double x, double y) {
        const double vein = clouds(x / 190 + clouds(x / 90, y / 90), y / 150, 5);
        const Colour stone = ramp({0x2c7a60, 0x5cac86, 0x9fcca4, 0xe0ecc8}, (vein - 0.22) * 1.8);
        return mix(stone, 0xa8702c, 0.8 * ease(0.56, 0.76, clouds(x / 170 + 7, y / 170, 5)))
            .lit(1.08 + 0.85 * relief(heights, x, y));
    });
    return jade.finish();
}

Part disc()
{
    static const QImage texture = carvedJade();
    constexpr double hole = 0.062, half = 0.013, rim = discRadius;
    // The profile goes over the front, round the rim and back to its first point, closing the
    // ring. The lathe spins it about the upright axis, and the quarter turn then stands it on
    // edge.
    const Mesh mesh = lathe({{hole, 0},
                             {hole + 0.004, half * 0.8},
                             {hole + 0.02, half},
                             {0.16, half},
                             {rim - 0.02, half},
                             {rim - 0.004, half * 0.8},
                             {rim, 0},
                             {rim - 0.004, -half * 0.8},
                             {rim - 0.02, -half},
                             {0.16, -half},
                             {hole + 0.02, -half},
                             {hole + 0.004, -half * 0.8},
                             {hole, 0}},
                            64, 12)
                          .turned(90, xAxis);
    // The 768 pixel carving spans the full width of 0.52, so its inner ring at 108 falls at a
    // radius of 0.073, just outside the hole at 0.062.
    return {mesh.withFlatTexture(2 * rim), texture, 0.7};
}

Figure cradle()
{
    Mesh wood = bar(
        [](double t) {
            // The arc runs 0.75 radians to either side of the lowest point, 0.012 outside the
            // disc's rim.
            return QPointF(0, discCentre) + polar(discRadius + 0.012, -pi / 2 + (t - 0.5) * 1.5);
        },
        0.017, 16);
    for (const double side : {-1, 1}) {
        const auto scroll = [&](double t) {
            const QPointF at = QPointF(0.15, 0.078) + polar(0.05 * (1 - 0.8 * t), pi * 0.6 + t * 9);
            return QPointF(side * at.x(), at.y());
        };
        wood += bar(scroll, 0.01, 26);
        // These knobs cap the ends of the arc, which work out at (±0.185, 0.136). The numbers are
        // written out, so they must follow any change to the arc or the disc.
        wood += sphere(0.023, 10).moved(side * 0.185, 0.136, 0);
    }
    wood += sphere(0.03, 10).moved(0, standHeight, 0);
    return {{wood, plain(0x54241a), 0.6}, woodenStand(0.2)};
}

QImage paintJadeCard()
{
    Chance chance(31);
    Canvas card(cardSize);
    card.shade([](double x, double y) {
        return mix(0xf0dcae, 0xc89c58,
                   std::hypot(x - 450, y - 520) / 950 + clouds(x / 200, y / 40) * 0.3 - 0.1);
    });
    for (int i = 0; i < 96; ++i)
        card.line({QPointF(450, 560) + polar(360, i * fullTurn / 96),
                   QPointF(450, 560) + polar(i % 2 ? 400 : 430, i * fullTurn / 96)},
                  0xa9772f, 1.5);
    const Inks tints[] = {{0x6b2a18, 0xc2563a, 0xf6d9b0},
                          {0x1f4a4a, 0x4d8f88, 0xe8efd6},
                          {0x6a4a1a, 0xd4a246, 0xfcf2d6},
                          {0x22365c, 0x5675a6, 0xe6e9e0}};
    int tint = 0;
    for (const QPointF& at : chance.scatter(card.area(), 132)) {
        // Clouds centred near the disc are dropped. The tint advances only for those painted, so
        // the four sets of inks still take strict turns.
        if (QLineF(at, {450, 560}).length() > 380)
            paintCloud(card, chance, at, chance(85, 135), tints[tint++ % 4]);
    }
    // The disc's centre lands at about 985 - 0.335 * 1280 = 556, close to the middle of the rays
    // at 560, and its radius of 333 stays inside their start at 360. Change origin and scale
    // together.
    paintFigure(card, jadeDiscFigure(),
                {.origin = {450, 985}, .scale = 1280, .pitch = 7, .yaw = -8, .ambient = 0.55});
    card.shape(
        polygon({{200, 1110}, {232, 1062}, {668, 1062}, {700, 1110}, {668, 1158}, {232, 1158}}),
        Colour(0x1f4a40), pigment::gold, 4);
    card.label({450, 1110}, "谷纹青玉璧", 58, pigment::paper, 20);
    card.age();
    return card.finish();
}

void buildJadeDisc(BundleWriter& bundle)
{
    const QVector3D centre(0, discCentre, 0);
    bundle.add(BundleWriter::Stage, "Cradle", cradle());
    // The disc stays centred on its own origin and gets its place separately, so the turn below
    // spins it about its middle.
    const int jade = bundle.add(BundleWriter::Stage, "Disc", {disc()}, centre);
    // At t = 1 the disc has made one full turn and is back in its first pose, so a repeat shows no
    // jump. The name must match the one given to the player below.
    bundle.addMotion({"Turn", 24, true, {{jade, [](double t) { return turn(-360 * t, zAxis); }}}});
    bundle.set(BundleWriter::Content, "MotionPlayer", {{"play", "Turn"}});

    Canvas halo({192, 192});
    halo.shade([](double x, double y) {
        // The panel is 0.76 wide, so the rim at 0.26 falls 66 pixels from the centre. Light starts
        // at 50, leaving the hole dark, and fades to nothing at 96, where the square panel would
        // otherwise show its edge.
        const double distance = std::hypot(x - 96, y - 96);
        return Colour(0xd6ffe0).faded(ease(50, 62, distance) * std::pow(ease(96, 56, distance), 2));
    });
    const int aura = bundle.add(BundleWriter::Stage, "Aura",
                                {shining(panel(0.76, 0.76), halo.finish())}, centre);
    bundle.set(aura, "ImageAlpha", {{"speet", 0.5}});
    addGround(bundle, BundleWriter::Content, lacquerTray(0x1c2430, 0.26));
}

} // namespace

Figure jadeDiscFigure()
{
    Figure figure = cradle();
    figure.push_back(disc());
    figure.back().mesh = figure.back().mesh.moved(0, discCentre, 0);
    return figure;
}

Exhibit jadeDisc()
{
    return {.slug = "jade",
            .name = "谷纹青玉璧",
            .intro = "古人认为天圆地方，于是以圆形的玉璧礼敬上天。璧面琢满排列整齐的谷纹，像一粒粒"
                     "刚刚发芽的种子，"
                     "寄托着五谷丰登的心愿。完璧归赵的故事里，那件价值连城的宝物正是一块玉璧。",
            .english =
                "Heaven was thought to be round, so it was honoured with a round disc of jade. "
                "The face is carved with rows of sprouting grain, a prayer for a good harvest.",
            .background = "灰色渐变",
            .outOfCard = false,
            .paint = paintJadeCard,
            .content = shows::Model{buildJadeDisc}};
}

} // namespace orbicard::demo
