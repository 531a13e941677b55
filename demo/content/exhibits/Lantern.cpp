/*
 * Builds a silk lantern and shows it on a card above a town at night and as a model swaying on a
 * stand. Both use the same figure, whose origin is the point it hangs from, so turning it there
 * makes it swing. The firework painter is shared too: on the card it fills the sky, in the model
 * its pictures become textures on panels that grow and vanish. Those bursts are tracks of the
 * swaying motion, so lantern and fireworks keep one common time.
 */
#include "demo/content/exhibits/Exhibits.h"
#include "demo/content/exhibits/Props.h"

namespace orbicard::demo {
namespace {

QImage litSilk()
{
    constexpr int ribs = 16;
    Canvas silk({1280, 440});
    silk.shade([](double x, double y) {
        // Zero at the ribs, which are 80 apart, and one midway between them. At mid height the
        // colour thus runs from 0.55 of the ramp at a rib to 0.9 between ribs, as if the silk
        // bulged.
        const double swell = std::sqrt(std::abs(std::sin(x / 1280 * ribs * pi)));
        return ramp({0x6e0c10, 0xc41e18, 0xf04e22, 0xff9a3c},
                    std::pow(std::sin(pi * y / 440), 2) * (0.55 + 0.35 * swell));
    });
    for (int rib = 0; rib <= ribs; ++rib)
        silk.line({QPointF(rib * 80, 0), QPointF(rib * 80, 440)}, Colour(0xffd27a).faded(0.55), 2);
    Chance chance(2);
    const Inks gilt = {0x8a2a0c, 0xf0a63c, 0xfff0b4};
    // The roundels at x = 0 and x = 1280 are two halves of one, joined where the silk closes
    // around the lantern. Both indices are even, so they carry the same character; the number of
    // steps around must stay even.
    for (int i = 0; i <= 4; ++i) {
        const QPointF centre(i * 320, 220);
        silk.shape(circle(centre, 78), Colour(0xb81616), 0xffdf8e, 5);
        silk.shape(circle(centre, 69), Qt::NoBrush, 0xffdf8e, 1.5);
        silk.label(centre, i % 2 ? "春" : "福", 98, 0xffe9a8);
        for (int leaf = 0; leaf < 6; ++leaf)
            paintLeaf(silk, centre + QPointF(160, 0), pi / 2 + leaf * pi / 3, leaf % 3 ? 70 : 100,
                      0.36, gilt);
        paintFlower(silk, chance, centre + QPointF(160, 0), 46, gilt, pigment::white);
    }
    for (const double y : {62, 356})
        paintMeander(silk, {0, y, 1280, 22}, 40, 0xffd27a);
    return silk.finish();
}

/// The lantern, hanging from the origin.
Figure lanternFigure()
{
    // Painted on the first call and kept for later ones, since the card and the model both ask for
    // the figure.
    static const QImage silk = litSilk();
    // An oval cut off at about 70 degrees above and below its middle: 0.19 in radius at the
    // widest, and open by 0.064 at y = -0.07 and y = -0.35. The brass collars, 0.074 in radius,
    // sit at these openings and hide them, so change both together.
    const Points belly = trace(12, [](double t) {
        const QPointF round = polar(1, (0.5 - t) * 2.45);
        return QPointF(round.x() * 0.19, round.y() * 0.15 - 0.21);
    });
    Mesh brass = bar([](double t) { return QPointF(0, -0.42 * t); }, 0.003, 1);
    const Mesh collar = lathe({{0, 0.016},
                               {0.06, 0.016},
                               {0.074, 0.014},
                               {0.066, 0},
                               {0.074, -0.014},
                               {0.06, -0.016},
                               {0, -0.016}},
                              24, 12);
    brass += collar.moved(0, -0.06, 0);
    brass += collar.moved(0, -0.36, 0);
    brass += sphere(0.016, 12).moved(0, -0.405, 0);

    Canvas threads({256, 64});
    threads.shade([](double x, double y) {
        // The noise changes fast across and slowly down, which draws it out into threads. The
        // narrow gold band ties them near the top.
        return (y > 10 && y < 16 ? Colour(0xf2c45a) : Colour(0xe0301e))
            .lit(0.6 + 0.6 * noise(x / 2.5, y / 50));
    });
    const Mesh tassel = lathe(
        {{0, -0.418}, {0.018, -0.428}, {0.016, -0.445}, {0.026, -0.5}, {0.032, -0.56}}, 16, 8);
    return {{.mesh = lathe(belly, 40, 18), .texture = silk, .luminous = true},
            {brass, plain(0xe8b850), 0.7},
            {tassel, threads.finish(), 0.1}};
}

void paintFirework(Canvas& canvas, Chance& chance, QPointF centre, double radius, Colour colour)
{
    canvas.glow(centre, radius, colour.faded(0.35));
    for (int i = 0; i < 80; ++i) {
        // Steps of 2.4 radians are close to the golden angle, so the 80 rays spread evenly without
        // falling into spokes.
        const QPointF reach = polar(radius * chance(0.4, 0.9), i * 2.4);
        const Points trail = trace(8, [&](double t) {
            // The trail is traced from the spark inwards, from the full reach to 0.3 of it. That
            // is why its first point gets the bright dot below. The sag is squared, so it shows
            // most at the spark.
            const double flown = 1 - 0.7 * t;
            return centre + reach * flown + QPointF(0, radius * 0.1 * flown * flown);
        });
        canvas.stroke(trail, colour.faded(0.85), radius / 50);
        canvas.dot(trail.front(), radius / 60, mix(colour, pigment::white, 0.7));
    }
}

/// A hall with upturned eaves and lit windows, 200 wide, standing on the origin.
void paintHall(Canvas& canvas, Chance& chance, int storeys, Colour dark)
{
    // The shift and scale at the end of a storey build up and are not undone here, so call this
    // inside placed, as the card does. The second storey starts 76 up and the third 76 + 76 *
    // 0.88, about 143.
    for (int storey = 0; storey < storeys; ++storey) {
        canvas.fillRect(QRectF(-72, -56, 144, 60), QBrush(dark));
        for (double x = -63; x < 60; x += 26) {
            const QRectF window(x, -38, 21, 30);
            canvas.fillRect(window, QBrush(mix(0xa8481e, 0xffd884, chance())));
            paintMeander(canvas, window.adjusted(3, 4, -1, -4), 1, dark);
        }
        const Points eave = smooth({{-108, -66}, {-84, -47}, {0, -45}, {84, -47}, {108, -66}});
        // The outline follows the eave to the right, climbs to the ridge, crosses it and comes
        // down on the left to where it began.
        canvas.shape(polygon(eave + smooth({{108, -66}, {74, -64}, {48, -86}}) +
                             smooth({{-48, -86}, {-74, -64}, {-108, -66}})),
                     dark);
        for (double x = -46; x <= 46; x += 7.6)
            canvas.line({{x, -83}, {x * 1.6, -51}}, Colour(0x8c78b4).faded(0.5), 1.2);
        canvas.line(eave, 0xf0b050, 2);
        canvas.translate(0, -76);
        canvas.scale(0.84, 0.88);
    }
}

QImage paintLanternCard()
{
    Chance chance(41);
    Canvas card(cardSize);
    card.shade([](double x, double y) {
        return ramp({0x14102e, 0x2c1a4c, 0x5e2858, 0xc25a48},
                    y / 1200 + (clouds(x / 240, y / 70) - 0.5) * 0.3);
    });
    paintFirework(card, chance, {110, 150}, 170, 0xffd27a);
    paintFirework(card, chance, {660, 90}, 130, 0x8ce0e0);
    paintFirework(card, chance, {120, 690}, 130, 0xff96b4);
    paintFirework(card, chance, {740, 740}, 150, 0xffe6a8);
    for (const QPointF& at : chance.scatter({0, 0, 900, 950}, 88)) {
        card.glow(at, 24, Colour(0xffa040).faded(0.5));
        card.placed(at, chance(-0.2, 0.2), chance(0.5, 1.2), [&] {
            card.shape(polygon({{-8, -8}, {0, -12}, {8, -8}, {5, 10}, {-5, 10}}),
                       linearBlend({0, -12}, {0, 10}, {0xe8602a, 0xfff0b0}));
        });
    }
    for (const double y : {1085, 1205}) {
        const bool far = y < 1100;
        // The spacing is less than the width of a roof, 135 against 216 * 0.7 = 151 and 225
        // against 248, so both rows of halls close up. The storeys are cut to whole numbers, 1 to
        // 4 far away and 1 or 2 nearby.
        for (double x = chance(0, 60); x < 980; x += far ? 135 : 225) {
            card.placed({x, y}, 0, far ? 0.7 : 1.15, [&] {
                paintHall(card, chance, static_cast<int>(chance(1.3, far ? 4.6 : 2.9)),
                          far ? 0x3a1c40 : 0x170e22);
            });
        }
        // Fills the space under the far halls in their own colour, down to where the near row
        // stands. Otherwise the sky would show beneath them.
        if (far)
            card.fillRect(QRectF(0, y, 900, 120), QBrush(Colour(0x3a1c40)));
    }
    card.glow({420, 400}, 560, Colour(0xff7030).faded(0.65));
    // The cord runs 30 past the point the lantern hangs from, so no gap shows. The lantern is
    // painted over its end.
    card.line({{420, 0}, {420, 100}}, 0xe8b850, 8);
    paintFigure(card, lanternFigure(),
                {.origin = {420, 70}, .scale = 1520, .pitch = -6, .ambient = 0.65, .shadow = 0});
    paintTitleSlip(card, {808, 210}, "上元花灯", 62, 0x8e1616, 0xffdf9a);
    return card.finish();
}

void addFireworks(BundleWriter& bundle, Motion& motion)
{
    Chance chance(6);
    const int show = bundle.add(BundleWriter::Stage, "Fireworks");
    // The group starts switched off; its id is handed to SpecialEffectsPlay below.
    bundle.deactivate(show);
    const std::pair<Colour, QVector3D> bursts[] = {{0xffd27a, {-0.3F, 0.72F, -0.1F}},
                                                   {0x8ce0e0, {0.32F, 0.62F, 0.08F}},
                                                   {0xff96b4, {0.06F, 0.88F, -0.06F}}};
    double delay = 0;
    for (const auto& [colour, position] : bursts) {
        Canvas picture({224, 224});
        paintFirework(picture, chance, {112, 108}, 108, colour);
        // Two panels at right angles, so that a burst still shows when one of them is seen
        // edge-on.
        Mesh crossed = panel(0.5, 0.5);
        crossed += panel(0.5, 0.5).turned(90, yAxis);
        const int burst = bundle.add(show, "Burst", {shining(crossed, picture.finish())}, position);
        // A burst goes off twice in one motion, and the three start a third of a cycle apart. It
        // grows quickly from 0.01 to almost 1, then shrinks back for the last tenth. At t = 0 the
        // second burst has age 1/3 and size 0.82. The delay is copied because the loop goes on to
        // change it.
        motion.tracks.push_back({burst, Track::Size{[delay](double t) {
                                     const double age = std::fmod(2 * t + delay, 1);
                                     return age > 0.9 ? 0.01 : 1.01 - std::exp(-5 * age);
                                 }}});
        delay += 1.0 / 3;
    }
    const int crackers = bundle.add(BundleWriter::Root, "Firecrackers");
    const int rocket = bundle.add(BundleWriter::Root, "Rocket");
    bundle.setSound(crackers, firecrackers(), {{"loop", true}, {"volume", 0.6}});
    bundle.setSound(rocket, skyRocket(), {{"loop", true}, {"volume", 0.6}});
    bundle.set(BundleWriter::Root, "SpecialEffectsPlay",
               {{"is_SpecialEffects", show}, {"is_Gun1", crackers}, {"is_Gun2", rocket}});
}

void buildLantern(BundleWriter& bundle)
{
    // The crook dips to 0.665 at x = 0, and the lamp below hangs at 0.66 just there. Move one and
    // the other has to follow.
    const Points crook = {{-0.15, 0.03}, {-0.23, 0.2}, {-0.26, 0.45}, {-0.21, 0.63},
                          {-0.1, 0.69},  {0, 0.665},   {0.04, 0.69}};
    const Part post = {bar([&](double t) { return along(crook, t); }, 0.011, 30), plain(0x54241a),
                       0.6};
    bundle.add(BundleWriter::Stage, "Stand", {post, woodenStand(0.19)});
    const int lamp = bundle.add(BundleWriter::Stage, "Lantern", lanternFigure(), {0, 0.66F, 0});
    Motion sway = {"Sway", 4.8, true, {{lamp, [](double t) {
                                            // The twist acts first and the tilt second, so the
                                            // lantern swings in one plane however far it has
                                            // twisted. Two swings and one twist, both in whole
                                            // turns, close the loop.
                                            return turn(3.5 * std::sin(2 * fullTurn * t), zAxis) *
                                                   turn(24 * std::sin(fullTurn * t), yAxis);
                                        }}}};
    // Has to come before addMotion, since it adds the tracks of the bursts to this motion.
    addFireworks(bundle, sway);
    bundle.addMotion(sway);
    bundle.set(BundleWriter::Content, "MotionPlayer", {{"play", "Sway"}});
    addGround(bundle, BundleWriter::Content, lacquerTray(0x1c2c4c, 0.26));
}

} // namespace

Exhibit lantern()
{
    return {
        .slug = "lantern",
        .name = "上元花灯",
        .intro = "正月十五上元夜，家家张灯，满城如昼。匠人劈竹为骨，糊以红绸，再描金花、垂流苏，"
                 "一盏圆灯寄托着团圆的心愿。轻点动画按钮，看一场东风夜放花千树的烟火吧。",
        .english = "On the first full moon of the year, every house hangs out a lantern of bamboo "
                   "and red silk. Its round shape stands for a family reunited. Press the "
                   "animation button to light the fireworks.",
        .background = "砖墙",
        .paint = paintLanternCard,
        .content = shows::Model{buildLantern}};
}

} // namespace orbicard::demo
