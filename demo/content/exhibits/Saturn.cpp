/*
 * Shows Saturn on a printed card and as a moving model with two moons and a circling probe. Both
 * use the same figure of the planet, which is built once. In the model the planet and its moons
 * turn by one repeating motion, while the probe follows a closed path of waypoints with a sound of
 * its own. A lacquer tray lies beneath them.
 */
#include "demo/content/exhibits/Exhibits.h"
#include "demo/content/exhibits/Heavens.h"
#include "demo/content/exhibits/Props.h"

namespace orbicard::demo {
namespace {

// The planet, the centre of the moons' orbit and the probe's path share this height and must move
// together.
constexpr float planetHeight = 0.36F;

QImage paintSaturnCard()
{
    Chance chance(52);
    Canvas card(cardSize);
    paintNebula(card, chance);
    for (const QPointF& at : Points{{560, 110},
                                    {780, 170},
                                    {110, 420},
                                    {790, 720},
                                    {420, 290},
                                    {570, 890},
                                    {130, 890},
                                    {790, 1020}})
        paintAsterism(card, chance, at, pigment::gold);
    card.glow({450, 590}, 400, Colour(0xffe0a0).faded(0.3));
    paintFigure(card, saturnFigure(),
                {.origin = {450, 590},
                 .scale = 1160,
                 .pitch = 21,
                 .roll = 22,
                 .ambient = 0.1,
                 .shadow = 0});
    paintBody(card, Body::Venus, {740, 860}, 40);
    paintFigure(
        card, globe(Body::Moon, 1, 1536),
        {.origin = {250, 1560}, .scale = 560, .pitch = 0, .roll = 90, .ambient = 0.3, .shadow = 0});
    // Darkens the corner behind the title, fully within 150 pixels and not at all beyond 250. It
    // must come after the sky and before the lettering.
    card.shade([](double x, double y) {
        return Colour(0x0a0a20).faded(0.92 * ease(250, 150, std::hypot(x - 190, y - 175)));
    });
    card.label({190, 120}, "土星", 112, pigment::paper, 18);
    card.label({190, 212}, "SATURN", 30, pigment::gold, 19);
    card.label({190, 262}, "戴着光环的行星", 28, pigment::paper, 6);
    return card.finish();
}

/// A probe that flies towards −z, with its dish behind.
Figure probe()
{
    Canvas cells({96, 32}, 0x24449c);
    for (double x = 0; x < 96; x += 8)
        cells.line({{x, 0}, {x, 32}}, 0xb8c8e8, 1);
    // Hull and dish are turned upright around the y axis, with the dish at the positive end. The
    // same quarter turn about x then brings both to lie along z and keeps them joined.
    const Mesh hull =
        lathe({{0, 0.03}, {0.014, 0.026}, {0.016, 0}, {0.014, -0.024}, {0, -0.026}}, 10, 8);
    const Mesh dish = lathe({{0.034, 0.044}, {0.022, 0.033}, {0, 0.028}}, 14, 4);
    return {{hull.turned(90, xAxis), plain(0xe8b850), 0.7},
            {dish.turned(90, xAxis), plain(0xf0f0f0), 0.3},
            {panel(0.15, 0.03).turned(-60, xAxis), cells.finish(), 0.6}};
}

void addProbe(BundleWriter& bundle)
{
    constexpr int waypoints = 16;
    // A circle of radius 0.47 around the planet, tilted by lowering it where x is positive: the
    // height runs from about 0.22 to 0.50.
    const auto orbit = [](int index) {
        const QPointF at = polar(0.47, index * fullTurn / waypoints);
        return QVector3D(at.x(), planetHeight - at.x() * 0.3, -at.y());
    };
    const int flight = bundle.add(BundleWriter::Stage, "Flight");
    Json path;
    for (int i = 0; i < waypoints; ++i)
        path.push_back(bundle.add(flight, "Waypoint", {}, orbit(i)));
    // Repeating the first waypoint closes the path, so 16 waypoints make 17 entries and the loop
    // restarts where it ended. The explicit copy avoids passing the array a reference to its own
    // element while it grows.
    path.push_back(Json(path.front()));
    // Starts on the first waypoint and has the same parent as the path, so both use the same
    // coordinates.
    const int craft = bundle.add(flight, "FeiJi_CKH", probe(), orbit(0));
    bundle.set(craft, "MoveByPath", {{"paths", path}, {"speed", 0.35}, {"loopType", "loop"}});

    // The sound has to exist before the flight can refer to it by its number.
    const int radio = bundle.add(BundleWriter::Root, "Beacon");
    bundle.setSound(radio, beacon(), {{"loop", true}, {"volume", 0.3}});
    bundle.set(flight, "MovdlOffCardMode", {{"is_PlaneMuisc", radio}});
}

void buildSaturn(BundleWriter& bundle)
{
    const int planet =
        bundle.add(BundleWriter::Stage, "Saturn", saturnFigure(), {0, planetHeight, 0});
    // An empty object at the planet's centre. Turning it carries both moons around, at a pace of
    // their own.
    const int orbit = bundle.add(BundleWriter::Stage, "Orbit", {}, {0, planetHeight, 0});
    bundle.add(orbit, "Titan", globe(Body::Venus, 0.028, 128), {0.45F, 0, 0});
    bundle.add(orbit, "Rhea", globe(Body::Moon, 0.017, 128), {-0.3F, 0, 0.31F});
    const auto spin = [](int turns) {
        return [=](double t) {
            // Read from right to left: the body first spins about its own axis and is then tilted,
            // so the axis stays still. In the other order the tilt itself would go round.
            return turn(16, zAxis) * turn(16, xAxis) * turn(360 * turns * t, yAxis);
        };
    };
    // Whole turns bring both back to their start when the motion repeats. A quarter of the way
    // through, the planet has turned by 180 degrees and the moons by 90.
    bundle.addMotion({"Spin", 20, true, {{planet, spin(2)}, {orbit, spin(1)}}});
    // Finds the motion by its name, which must match the one above.
    bundle.set(BundleWriter::Content, "MotionPlayer", {{"play", "Spin"}});
    addProbe(bundle);
    // There is no intro here for the tray to wait through, so it belongs to the content and not to
    // the root.
    addGround(bundle, BundleWriter::Content, lacquerTray(0x101838, 0.2));
}

} // namespace

// Builds the globe on the first call and hands out copies after that, so the card and the model do
// not each have to make it.
Figure saturnFigure()
{
    static const Figure figure = globe(Body::Saturn, 0.18, 768);
    return figure;
}

Exhibit saturn()
{
    return {.slug = "saturn",
            .name = "土星与光环",
            .intro = "土星是太阳系的第二大行星，主要由氢和氦组成，平均密度比水还小。它的光环由无数"
                     "冰块和碎石汇成，"
                     "宽达数十万公里，大部分地方却只有十米左右厚。看，一艘探测器正绕着它飞行。",
            .english =
                "Saturn is the second largest planet, yet it is less dense than water. Its "
                "rings are countless pieces of ice and rock. They span hundreds of thousands "
                "of kilometres, but in most places are only about ten metres thick.",
            .background = "黑色渐变",
            .paint = paintSaturnCard,
            .content = shows::Model{buildSaturn}};
}

} // namespace orbicard::demo
