/*
 * Draws jellyfish for a still card and for a looping film, with one painter that takes the moment
 * in the swimming stroke as a phase. The card scatters fish, coral and bubbles around three
 * swimmers and takes its random numbers from one seeded generator, so an added or removed draw
 * changes what is painted after it. The film paints its dark water once and lays moving swimmers
 * and bubbles over it for each phase it is asked for. The exhibit at the end hands over both
 * painters as functions and paints nothing itself.
 */
#include "demo/content/exhibits/Exhibits.h"

namespace orbicard::demo {
namespace {

/// A jellyfish 200 wide and about 400 long, with its bell's rim at the origin.
void paintJellyfish(Canvas& canvas, double phase, Colour tint)
{
    // The phase enters the drawing only through this angle, so phases a whole number apart give
    // the same picture. The film's loop depends on that.
    const double beat = fullTurn * phase;
    // Width and height swing against each other: at the top of the sine the bell is 111 by 87, at
    // the bottom 89 by 109.
    const double half = 100 + 11 * std::sin(beat), dome = 98 - 11 * std::sin(beat);
    const Colour pale = mix(tint, pigment::white, 0.7);
    // The sway is multiplied by t, so a strand stays fixed at its root and swings most at its tip.
    // Subtracting the beat makes the wave travel downwards as the phase grows.
    const auto trailing = [&](double x, double length, double lag) {
        return trace(44, [=](double t) {
            return QPointF(x * (1 - 0.3 * std::sin(t * 2.6)) +
                               20 * t * std::sin(t * 8 - beat + lag),
                           t * length);
        });
    };
    // The roots run evenly from -0.95 to 0.95 of the half width, with i = 8 in the middle. Lengths
    // depend on i and not on the phase, or the strands would change length from frame to frame.
    for (int i = 0; i <= 16; ++i)
        canvas.stroke(trailing(half * (i / 8.0 - 1) * 0.95, 210 + 110 * noise(i, 1), i * 0.7),
                      pale.faded(0.75), 1.7);
    for (int i = 0; i < 4; ++i) {
        const Points arm = trailing(i * 20 - 30, 220 + 60 * noise(i, 4), i * 1.5);
        // The frill is 12 to 30 wide at the root and narrows to nothing at the tip.
        const auto frill = [&](double t) {
            return (1 - t) * (21 + 9 * std::sin(t * 52 + i - beat));
        };
        canvas.shape(ribbon(arm, frill), tint.faded(0.62), pale.faded(0.9), 1);
    }

    // Runs left to right over the top, where y is negative. The abs matters because a sine rounded
    // just below zero would turn the fractional power into NaN.
    const Points crown = trace(40, [&](double t) {
        return QPointF(-half * std::cos(pi * t),
                       -dome * std::pow(std::abs(std::sin(pi * t)), 0.85));
    });
    // Runs back from right to left, so that crown and hem join into one closed outline. The
    // absolute sine makes ten scallops.
    const auto hem = [&](double t) {
        return QPointF(half * std::cos(pi * t),
                       std::sin(pi * t) * (13 + 7 * std::abs(std::sin(t * pi * 10))));
    };
    canvas.shape(
        polygon(crown + trace(80, hem)),
        radialBlend({0, -30}, 115,
                    {pale.faded(0.92), tint.faded(0.8), tint.faded(0.7), pale.faded(0.95)}),
        pale, 1.8);
    // At t = i / 10 the scallop sine is zero, so the ribs and their dots end in the notches
    // between scallops; the middle one, i = 5, ends at about (0, 13).
    for (int i = 1; i < 10; ++i) {
        const QPointF foot = hem(i / 10.0);
        canvas.line(smooth({{0, -dome + 4}, {foot.x() * 0.66, -dome * 0.66}, foot}),
                    pale.faded(0.7), 1.2);
        canvas.dot(foot, 3, pigment::white);
    }
    for (int i = 0; i < 4; ++i) {
        const QPointF at = polar(1, i * pi / 2 + 0.6);
        canvas.shape(oval({at.x() * 26, at.y() * 16 - dome * 0.48}, 15, 10), Qt::NoBrush,
                     pigment::white.faded(0.85), 3.5);
    }
    for (int i = 0; i < 46; ++i) {
        // The square root spreads the dots evenly over the area, from radius 0.27 to 0.945 of the
        // bell. The angle stays between pi and two pi, which is the half above the rim.
        const QPointF at = polar(0.135 * std::sqrt(i + 4), pi + std::fmod(i * 2.4, pi));
        canvas.dot({at.x() * half, at.y() * dome}, 1 + 1.4 * noise(i, 9),
                   pigment::white.faded(0.8));
    }
}

void paintCoral(Canvas& canvas, Chance& chance, QPointF from, double heading, int forks,
                Colour colour)
{
    // Branches shorten with the forks left: 42 to 77 long at forks = 6, and 6 to 11 at the tips.
    // Recursion stops only at exactly zero, so forks must not start negative. Six forks give 127
    // branches and 64 tips.
    const QPointF to = from + polar(chance(6, 11) * (forks + 1), heading);
    canvas.line({from, to}, mix(colour, 0x101c48, forks / 9.0), 2 + forks * 1.9);
    if (forks == 0) {
        canvas.dot(to, 2.6, mix(colour, pigment::white, 0.6));
        return;
    }
    for (const double side : {-1, 1})
        paintCoral(canvas, chance, to, heading + side * chance(0.2, 0.65), forks - 1, colour);
}

void paintBubble(Canvas& canvas, QPointF at, double radius, double opacity)
{
    // Opacity scales fill, rim and highlight alike, so a bubble at 0 vanishes completely.
    canvas.shape(circle(at, radius), pigment::white.faded(0.12 * opacity),
                 Colour(0xd0f4ff).faded(0.8 * opacity), 1.3);
    canvas.dot(at - QPointF(radius, radius) * 0.35, radius * 0.22, pigment::white.faded(opacity));
}

QImage paintJellyfishCard()
{
    Chance chance(101);
    Canvas card(cardSize);
    card.shade([](double x, double y) {
        // Dividing by y + 500 makes the light shafts fan out from a point 500 above the top edge.
        // They weaken with depth and are gone at y = 1000.
        const double shafts = clouds((x - 250) / (y + 500) * 11, 2, 3) * ease(1000, 0, y);
        return ramp({0x2ca4c8, 0x14589c, 0x142868, 0x0a0c30}, y / 1300 + 0.3 - shafts * 0.55);
    });
    for (int i = 0; i < 90; ++i) {
        const Points shoal = {{-20, 560}, {150, 400}, {330, 170}, {600, 70}, {920, 130}};
        const double t = chance();
        // The small step further along the shoal gives the direction in which the fish is turned.
        const QPointF at = along(shoal, t), step = along(shoal, t + 0.01) - at;
        card.placed(at + chance.within({-55, -55, 110, 110}), std::atan2(step.y(), step.x()),
                    chance(0.6, 1.3), [&] {
                        const Colour scales = i % 3 ? 0x0c2c5c : 0xf8e8a0;
                        card.shape(oval({}, 13, 4.5), scales);
                        card.shape(polygon({{-10, 0}, {-20, -6}, {-20, 6}}), scales);
                    });
    }
    for (double x = 10; x < 920; x += chance(70, 120))
        paintCoral(card, chance, {x, chance(1200, 1260)}, -pi / 2 + chance(-0.3, 0.3), 6,
                   ramp({0xff7060, 0xf8b860, 0x58d8c0, 0xc080f0}, chance()));
    // The largest swimmer comes last so that it lies in front of the other two.
    const std::tuple<QPointF, double, Colour> swarm[] = {
        {{150, 690}, 0.8, 0x70d8f0}, {{780, 720}, 0.66, 0xffb878}, {{490, 400}, 2.05, 0xf478c0}};
    for (const auto& [at, scale, tint] : swarm) {
        card.glow(at, 230 * scale, tint.faded(0.5));
        card.placed(at, chance(-0.1, 0.3), scale, [&] { paintJellyfish(card, chance(), tint); });
    }
    for (const QPointF& at : chance.scatter({0, 220, 900, 980}, 90))
        paintBubble(card, at, chance(3, 12), 1);
    card.label({150, 92}, "水母", 100, pigment::white, 12);
    card.label({150, 176}, "深海里的灯", 32, 0xd0f4ff, 10);
    return card.finish();
}

Film driftingFilm()
{
    // Dark water, or the swimmers would be lost among their printed selves.
    Canvas veil({432, 576});
    veil.shade([](double x, double y) {
        // A fourth-power distance from the centre, which gives a rounded rectangle: 1 at the
        // middle of an edge and about 1.19 in a corner. The veil is therefore fully clear before
        // it reaches the corners.
        const double out = std::pow(std::pow(x / 216 - 1, 4) + std::pow(y / 288 - 1, 4), 0.25);
        return mix(0x12409c, 0x0a1040, y / 500).faded(0.88 * ease(1, 0.72, out));
    });
    return [water = veil.finish()](double phase) {
        // Seeded anew in each call, so a bubble keeps its column, size and head start in all
        // frames. A generator shared between frames would make the bubbles jump.
        Chance chance(102);
        Canvas frame(water);
        const double drift = std::sin(fullTurn * phase);
        // The strokes run at whole multiples of the phase, 3 or 2, and the drift in whole turns,
        // so the last frame leads back into the first.
        frame.placed({66, 330 + 14 * drift}, -0.15, 0.42,
                     [&] { paintJellyfish(frame, 3 * phase, 0x50c8f0); });
        frame.placed({368, 270 - 14 * drift}, 0.2, 0.36,
                     [&] { paintJellyfish(frame, 3 * phase + 0.4, 0xffa860); });
        frame.placed({216 + 8 * drift, 165 + 12 * std::cos(2 * fullTurn * phase)}, 0.07 * drift,
                     1.2, [&] { paintJellyfish(frame, 2 * phase, 0xf468b8); });
        for (int i = 0; i < 14; ++i) {
            // The offset staggers the bubbles and fmod sends them back to the bottom: phase 0.7
            // with offset 0.5 gives 0.2. The jump does not show, because the opacity below is zero
            // at both ends of the climb.
            const double risen = std::fmod(phase + chance(), 1);
            const QPointF at(chance(24, 408) + 6 * std::sin(risen * 14), 560 - 540 * risen);
            paintBubble(frame, at, chance(3, 9), std::sin(pi * risen));
        }
        return frame.finish();
    };
}

} // namespace

Exhibit jellyfish()
{
    return {
        .slug = "jellyfish",
        .name = "水母",
        .intro =
            "水母在海洋里漂游了五亿多年，比恐龙还要古老。它没有大脑、心脏和骨骼，身体的百分之九十五"
            "都是水。"
            "伞盖一张一合，把水推向身后，它便缓缓前行；许多水母还能在黑暗的深海里发出幽幽的光。",
        .background = "黑色渐变",
        .paint = paintJellyfishCard,
        .content = shows::TransparentVideo{driftingFilm, 5}};
}

} // namespace orbicard::demo
