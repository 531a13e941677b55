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
        return mix(0x2c140e, 0x69301c, wrappedClouds(x / 512, 5, y / 3));
    });
    paintMeander(wood, {0, 103, 512, 10}, 40, pigment::gold.faded(0.8));
    const double top = standHeight;
    const Points profile = {{0, top},
                            {radius * 0.6, top},
                            {radius * 0.94, top},
                            {radius, top * 0.85},
                            {radius * 0.97, top * 0.55},
                            {radius * 1.06, top * 0.2},
                            {radius * 1.06, 0}};
    return {lathe(profile, 36, 12), wood.finish(), 0.5};
}

void addShadow(BundleWriter& bundle, double radius)
{
    Canvas shadow({96, 96});
    shadow.shade([](double x, double y) {
        return pigment::black.faded(0.6 * ease(47, 18, std::hypot(x - 48, y - 48)));
    });
    const int ground = bundle.add(BundleWriter::Stage, "Ground");
    bundle.set(ground, "OffTargetCardHiding");
    bundle.add(ground, "Shadow", {shining(mat(2 * radius), shadow.finish())}, {0, 0.002F, 0});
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
        const double fromRing = std::abs(std::hypot(x - centre.x(), y - centre.y()) - 146);
        return Colour(0xffd98a).faded(0.6 * ease(44, 0, fromRing));
    });
    for (const double radius : {126, 166})
        ring.shape(circle(centre, radius), Qt::NoBrush, 0xfff4d0, 3);
    constexpr int coils = 26;
    for (int i = 0; i < coils; ++i) {
        ring.placed(centre, i * fullTurn / coils, 1, [&] {
            paintMeander(ring, {-16, -158, 32, 24}, 1, 0xfff4d0);
        });
    }
    bundle.add(BundleWriter::Intro, "Ring", {shining(panel(0.9, 0.9), ring.finish())},
               {0, 0, 0.006F});
}

} // namespace orbicard::demo
