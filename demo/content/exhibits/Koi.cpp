/*
 * Builds a koi from meshes and painted textures and uses it in two ways. For the card, paintKoi
 * bends the mesh itself and renders it flat onto the pond; for the model, buildKoi keeps it
 * straight, ties it to a row of joints and lets motions bend it. Both rely on the fish lying along
 * the x axis with its centre line at z = 0. The seed picks the pattern of the skin, while the fins
 * look the same on all fish.
 */
#include "demo/content/exhibits/Exhibits.h"
#include "demo/content/exhibits/Props.h"

namespace orbicard::demo {
namespace {

// The fish swims towards +x.
constexpr double nose = 0.25, tailRoot = -0.19, tailTip = -0.36;

/// The skin from nose (top) to tail; the back runs down the middle.
QImage koiSkin(int seed)
{
    Canvas skin({384, 640});
    // The seed's remainder by 3 picks the variety: 0 has red patches, 1 adds black spots and 2 is
    // golden. The card's three fish use one of each.
    const bool golden = seed % 3 == 2;
    skin.shade([&](double x, double y) {
        // Full strength within 70 of the middle column and zero from 175 outwards, so the colours
        // gather on the back and the belly stays pale.
        const double back = ease(175, 70, std::abs(x - 192));
        // The back raises the patch value by 0.08, while the belly lowers it by 0.16. The narrow
        // step from 0.52 to 0.54 below then gives patches a crisp edge.
        const double patch = clouds(x / 110 + seed * 7, y / 85, 3) + back * 0.24 - 0.16;
        const Colour ground = golden ? mix(0xfff0c0, 0xf4b830, back) : Colour(0xfcf6ea);
        const Colour marked = mix(ground, golden ? Colour(0xf08c18) : mix(0xf0621c, 0xd82814, back),
                                  ease(0.52, 0.54, patch));
        const double spots = seed % 3 == 1 ? ease(0.66, 0.69, clouds(x / 40, y / 40 + seed, 3)) : 0;
        // The last factor keeps black off the head: no spots above y = 120, full strength from
        // 160.
        return mix(marked, 0x1c1c24, spots * back * ease(120, 160, y));
    });
    for (int row = 0; row < 36; ++row) {
        for (int column = 0; column <= 20; ++column) {
            // Columns are a twentieth of the width apart, so on even rows the first and last
            // scales are centred on the two side edges, which meet under the belly. Odd rows shift
            // by half a scale. Rows start at 150 to leave the head bare.
            const QPointF at((column + row % 2 / 2.0) * 19.2, 150 + row * 13.5);
            const Points arc = trace(6, [&](double t) { return at + polar(10.5, pi * t); });
            skin.line(arc, Colour(0x70381c).faded(0.3), 1.4);
            skin.glow(at + QPointF(0, 3), 8, pigment::white.faded(0.3));
        }
    }
    for (const double side : {-1, 1}) {
        skin.line(smooth({{192 + side * 40, 140}, {192 + side * 90, 138}, {192 + side * 150, 105}}),
                  Colour(0x70381c).faded(0.5), 2.5);
        skin.shape(oval({192 + side * 68, 66}, 15, 11), Colour(0x101014), 0xe8d8a0, 4);
    }
    return skin.finish();
}

/// Rays that fan out from the top edge.
QImage finWeb()
{
    Canvas web({128, 64});
    web.shade([](double x, double y) {
        // Rays about 8 pixels apart. They also shift the fade at the lower edge by up to 4 pixels,
        // which leaves the rim of the fin ragged.
        const double ray = 0.5 + 0.5 * std::sin(x * 0.8);
        return mix(0xf4a060, 0xfffaf0, y / 36)
            .lit(0.86 + 0.14 * ray)
            .faded((0.95 - y / 200 - 0.15 * ray) * ease(64, 57, y + 4 * ray));
    });
    return web.finish();
}

Figure koiFigure(int seed)
{
    // Pairs of radius and position along the body, from nose to tail. The zero radii at both ends
    // close the skin.
    const Points girth = {{0, nose},     {0.022, nose - 0.008}, {0.045, 0.2},
                          {0.061, 0.12}, {0.063, 0.04},         {0.05, -0.05},
                          {0.03, -0.13}, {0.016, tailRoot},     {0, tailRoot - 0.02}};
    // The lathe's axis stands upright, and the two turns lay it along x with the nose in front.
    // The order counts: turning about y first would leave the fish lying along z.
    const Mesh body = lathe(girth, 24, 32).turned(-90, xAxis).turned(-90, yAxis);

    // The tail's lobes spread sideways as well, so that it shows from above.
    Mesh fins;
    for (const double side : {-1, 1}) {
        fins += surface(8, 6, [&](double u, double v) {
            const double across = 2 * u - 1;
            // Cuts the fork in the tail. At v = 1 the middle reaches back 0.62 * 0.17 = 0.105 and
            // the outer edges the full 0.17.
            const double reach =
                v * (tailRoot - tailTip) * (0.62 + 0.38 * std::pow(std::abs(across), 0.8));
            return QVector3D(tailRoot + 0.01 - reach, across * (0.012 + 0.055 * v),
                             side * across * (0.008 + 0.07 * v));
        });
        // Two pairs of fins, the front pair larger. The ray angles run from 1.75 to 2.8 radians,
        // past a quarter turn, so the fins sweep outwards and back.
        for (const auto& [x, size] : {std::pair(0.135, 0.125), std::pair(-0.02, 0.075)}) {
            fins += surface(6, 3, [&](double u, double v) {
                const QPointF ray = polar(
                    size * v * (0.65 + 0.35 * std::sin(pi * (0.25 + 0.7 * u))), 1.75 + u * 1.05);
                return QVector3D(x + ray.x() - 0.02 * u, -0.022 - 0.02 * v,
                                 side * (0.045 + ray.y()));
            });
        }
    }
    fins += surface(10, 2, [](double u, double v) {
        return QVector3D(0.09 - 0.2 * u - 0.035 * v,
                         0.058 - 0.028 * u * u + v * 0.045 * std::sin(pi * (0.2 + 0.7 * u)),
                         0.012 * v * u);
    });
    // The web does not depend on the seed, so it is painted once and shared; the skin is painted
    // again on each call.
    static const QImage web = finWeb();
    return {{body, koiSkin(seed), 0.6}, shining(fins, web)};
}

QImage paintKoiCard()
{
    Chance chance(81);
    Canvas card(cardSize);
    paintPond(card, 3);
    // The fish go in before the leaves so that they swim beneath them. They draw nothing from the
    // generator, so moving or adding a fish leaves the leaves and flowers as they are.
    paintKoi(card, {690, 830}, 400, 48, -2.4, 2);
    paintKoi(card, {590, 400}, 540, 118, -2.4, 1);
    paintKoi(card, {320, 700}, 680, -68, -2, 0);
    paintLotusLeaf(card, chance, {90, 110}, 200);
    paintLotusLeaf(card, chance, {330, 40}, 115);
    paintLotusLeaf(card, chance, {850, 1130}, 190);
    paintLotusLeaf(card, chance, {890, 690}, 100);
    paintLotusLeaf(card, chance, {70, 1090}, 165);
    paintLotusLeaf(card, chance, {560, 1170}, 100);
    paintLotus(card, chance, {200, 215}, 115);
    paintLotus(card, chance, {215, 1085}, 88);
    card.columns({802, 104}, "锦鲤", 104, pigment::paper);
    card.seal({802, 328}, "年年有余", 70);
    return card.finish();
}

QImage paintPool()
{
    Chance chance(82);
    Canvas pool({512, 512});
    paintPond(pool, 5);
    paintLotusLeaf(pool, chance, {236, 250}, 60);
    paintLotus(pool, chance, {276, 268}, 40);
    return pool.finish();
}

void buildKoi(BundleWriter& bundle)
{
    addGround(bundle, BundleWriter::Content, paintPool());
    const int fish = bundle.add(BundleWriter::Stage, "Fish", {}, {0, 0.2F, 0});
    // Joint positions along x, from head to tail. The wave below counts on this order.
    const std::vector<int> spine =
        bundle.addSkinned(fish, "Koi", koiFigure(0), {0.16F, 0.07F, -0.02F, -0.1F, -0.18F, -0.27F});

    // A wave of `beats` runs down the spine, growing towards the tail, over a steady `curl`.
    const auto swimming = [&](Motion motion, int beats, double degrees, double curl) {
        for (std::size_t i = 0; i < spine.size(); ++i) {
            // Each joint lags 0.9 radians behind the one before, so the wave runs tailwards. Its
            // swing grows from 0.35 to 1.45 times the given degrees. Beats must be a whole number
            // for the motion to loop. The lambda copies its values because it is called after the
            // loop has moved on.
            motion.tracks.push_back({spine[i], [=](double t) {
                                         const double wave =
                                             std::sin(fullTurn * beats * t - 0.9 * i) * degrees *
                                             (0.35 + 0.22 * i);
                                         return turn(wave + (i == 0 ? -1.5 * curl : curl), yAxis);
                                     }});
        }
        bundle.addMotion(motion);
    };
    // The coordinates are swapped so that the path agrees with the turn that goes with it. At t =
    // 0 the fish is at z = 0.2, moving and facing along +x; a quarter later it is at x = 0.2 and
    // has turned 90 degrees to face -z.
    const auto round = [](double t) {
        const QPointF at = polar(0.2, fullTurn * t);
        return QVector3D(at.y(), 0.17 + 0.02 * std::sin(2 * fullTurn * t), at.x());
    };
    swimming(
        {"Swim", 7, true, {{fish, round}, {fish, [](double t) { return turn(360 * t, yAxis); }}}},
        7, 10, -11);

    // Zero until t = 0.1 and one from 0.52 on. The leap peaks halfway, at t = 0.31 and height
    // 0.56, and the rest of the motion is swimming at 0.14.
    const auto airborne = [](double t) { return std::clamp((t - 0.1) / 0.42, 0.0, 1.0); };
    const auto leap = [=](double t) {
        return QVector3D(0, 0.14 + 0.42 * std::sin(pi * airborne(t)), 0);
    };
    const auto somersault = [=](double t) { return turn(360 * ease(0, 1, airborne(t)), zAxis); };
    swimming({"Leap", 2.4, true, {{fish, leap}, {fish, somersault}}}, 4, 16, 0);

    const auto hover = [](double t) {
        return QVector3D(0, 0.27 + 0.025 * std::sin(fullTurn * t), 0);
    };
    const auto look = [](double t) {
        // The right-hand turn acts first: the nose is raised by 14 degrees, and then the fish
        // looks between -50 and -10 degrees.
        return turn(-30 + 20 * std::sin(fullTurn * t), yAxis) * turn(14, zAxis);
    };
    swimming({"Hover", 5, true, {{fish, hover}, {fish, look}}}, 3, 8, 0);

    bundle.setSound(bundle.add(bundle.add(BundleWriter::Root, "AniEffect"), "Leap"), splash(),
                    {{"loop", true}});
    // These names repeat the ones given to swimming above, so a renamed motion has to be changed
    // in both places.
    bundle.set(BundleWriter::Root, "PlayAnimationController",
               {{"aniModel", BundleWriter::Content}, {"motions", {"Swim", "Leap", "Hover"}}});
}

} // namespace

void paintKoi(Canvas& canvas, QPointF centre, double length, double degrees, double bend, int seed)
{
    // A fresh figure is built for the call, so its positions can be changed in place.
    Figure figure = koiFigure(seed);
    for (Part& part : figure) {
        for (QVector3D& position : part.mesh.positions) {
            // Wraps the centre line onto an arc of radius 1 / bend, keeping its length. With bend
            // = -2 the nose at x = 0.25 moves to about x = 0.24, z = -0.06. The bend must not be
            // zero; a small value gives a nearly straight fish.
            const QPointF curved = polar(1 / bend - position.z(), position.x() * bend);
            position = QVector3D(curved.y(), position.y(), 1 / bend - curved.x());
        }
    }
    paintFigure(canvas, figure,
                {.origin = centre,
                 .scale = length / (nose - tailTip),
                 .pitch = 84,
                 .roll = degrees,
                 .ambient = 0.55,
                 .shadow = 0.6});
}

Exhibit koi()
{
    return {.slug = "koi",
            .name = "锦鲤",
            .intro = "锦鲤由普通鲤鱼选育而来，每一条的花纹都独一无二，寿命可达数十年。它左右摆动身"
                     "体和尾鳍向前游，"
                     "用胸鳍转弯和停步，还能靠体侧的侧线感知水流。轻点动画按钮，看它跃出水面。",
            .english =
                "Koi were bred from the common carp, and no two have the same pattern. A wave "
                "running down the body drives the fish forward, while its front fins steer. "
                "Press the animation button to see it leap.",
            .background = "白色渐变",
            .paint = paintKoiCard,
            .content = shows::Model{buildKoi}};
}

} // namespace orbicard::demo
