/*
 * Builds the things that several models share: a stand, a tray to lie beneath them and an intro in
 * which the model rises through a ring of light. The shapes are profiles turned on a lathe, with
 * textures painted here. Sizes are in model units, and the textures are matched to them by hand.
 */
#include "demo/content/exhibits/Props.h"

#include "demo/content/paint/Ornaments.h"

namespace orbicard::demo {

QImage plain(Colour colour)
{
    return Canvas({8, 8}, colour).finish();
}

Part shining(Mesh mesh, const QImage& picture)
{
    return {
        .mesh = std::move(mesh), .texture = picture, .luminous = true, .cover = Cover::Translucent};
}

Part woodenStand(double radius)
{
    Canvas wood({512, 128});
    wood.shade([](double x, double y) {
        return mix(0x381a10, 0x7c3c20, wrappedClouds(x / 512, 5, y / 3));
    });
    paintMeander(wood, {0, 103, 512, 10}, 40, pigment::gold.faded(0.8));
    const double top = standHeight;
    // Runs from the axis outwards and then down. Three points at one height keep the top flat, and
    // the profile ends at the foot, so the underside stays open.
    const Points profile = {{0, top},
                            {radius * 0.6, top},
                            {radius * 0.94, top},
                            {radius, top * 0.85},
                            {radius * 0.97, top * 0.55},
                            {radius * 1.06, top * 0.2},
                            {radius * 1.06, 0}};
    return {lathe(profile, 36, 12), wood.finish(), 0.5};
}

void addGround(BundleWriter& bundle, int parent, const QImage& picture)
{
    constexpr double radius = 0.48;
    // The lathe turns around the y axis, so a quarter turn about x lays face and rim flat on the
    // card. The face lies 0.004 above it, within a rim 0.012 high.
    const Mesh face = lathe({{0, 0.004}, {radius, 0.004}}, 48, 1).turned(90, xAxis);
    const Mesh rim = lathe(
        {{radius - 0.01, 0}, {radius - 0.006, 0.012}, {radius + 0.004, 0.012}, {radius + 0.008, 0}},
        48, 3);
    const int ground = bundle.add(parent, "Ground");
    bundle.set(ground, "OffTargetCardHiding");
    // The texture is spread over the full diameter, 0.96 units, so `picture` should be square.
    bundle.add(ground, "Tray",
               {{.mesh = face.withFlatTexture(2 * radius), .texture = picture, .luminous = true},
                {rim.turned(90, xAxis), plain(pigment::gold), 0.6}});
}

QImage lacquerTray(Colour lacquer, double shadowRadius)
{
    Canvas tray({512, 512});
    const QPointF centre = tray.area().center();
    tray.fillRect(
        tray.area(),
        radialBlend(centre, 256, {lacquer.lit(1.25), lacquer.lit(1.15), lacquer.lit(0.8)}));
    constexpr Colour gilding = 0xb8964c;
    for (const double radius : {212, 240})
        tray.shape(circle(centre, radius), Qt::NoBrush, gilding, 1.5);
    paintMeanderRing(tray, centre, 234, 16, gilding);
    // Reaches beyond the shadow proper to leave room for the fade: 0.2 units give about 154
    // pixels, where the tray itself has 107 for that length. Above roughly 0.27 units it would
    // darken the gilding at 212.
    tray.glow(centre, shadowRadius * tray.width() * 1.5, pigment::black.faded(0.7));
    return tray.finish();
}

void addIntro(BundleWriter& bundle, const Sound& sound)
{
    // The model rises half a unit a second, so it reaches the card just as the intro ends.
    constexpr double seconds = 1.2;
    bundle.set(BundleWriter::Root, "TrackerObjectManager",
               {{"AutoMove", true},
                {"AutoMoveTwo", true},
                {"autoMoveZ", seconds / 2},
                {"voicePlayEffectAudioSecond", seconds}});
    bundle.setSound(BundleWriter::IntroSound, sound);

    Canvas ring({384, 384});
    const QPointF centre = ring.area().center();
    ring.shade([&](double x, double y) {
        // The glow ends 44 pixels from a circle of radius 146, at 190. That is just inside the
        // half width of 192, so the square panel shows no edge.
        const double fromRing = std::abs(std::hypot(x - centre.x(), y - centre.y()) - 146);
        return Colour(0xffd98a).faded(0.6 * ease(44, 0, fromRing));
    });
    for (const double radius : {126, 166})
        ring.shape(circle(centre, radius), Qt::NoBrush, 0xfff4d0, 3);
    paintMeanderRing(ring, centre, 158, 24, 0xfff4d0);
    bundle.add(BundleWriter::Intro, "Ring", {shining(panel(0.9, 0.9), ring.finish())},
               {0, 0, 0.016F});
}

} // namespace orbicard::demo
