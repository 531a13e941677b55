/*
 * Builds a bronze vessel, its card picture and its model bundle. Ornament is first drawn as a grey
 * height picture, where lighter means higher; patinated() then turns heights into coloured, shaded
 * metal, and dingFigure() wraps the results round the meshes. The card and the bundle both use
 * that one figure, so a change to its shape shows in both, as well as on the cover. The mask
 * painter serves twice, for the relief on the bowl and as flat decoration on the card.
 */
#include "demo/content/exhibits/Exhibits.h"
#include "demo/content/exhibits/Props.h"

namespace orbicard::demo {
namespace {

/// The beast mask, 480 by 220 around the origin, in raised bands with sunken lines.
void paintMask(Canvas& canvas, Colour raised, Colour sunken)
{
    // Three strokes along one path make a band: a dark one 9 wider leaves a 4.5 pixel edge on both
    // sides, the raised one covers its middle, and a thin dark one cuts the groove. Later bands
    // overlap earlier ones, so their order matters.
    const auto band = [&](const Points& line, double width) {
        canvas.line(line, sunken, width + 9);
        canvas.line(line, raised, width);
        canvas.line(line, sunken, 2.2);
    };
    for (const double side : {-1, 1}) {
        canvas.save();
        // Only the half with positive x is described; a scale of -1 mirrors it for the other side.
        canvas.scale(side, 1);
        band(smooth({{110, 8},
                     {160, 14},
                     {208, 8},
                     {222, -36},
                     {208, -78},
                     {172, -76},
                     {170, -44},
                     {190, -40}}),
             20);
        band(smooth({{140, 30}, {150, 70}, {186, 84}, {214, 72}, {206, 50}}), 15);
        band(smooth(
                 {{26, -44}, {34, -80}, {80, -88}, {126, -80}, {130, -48}, {100, -42}, {92, -60}}),
             21);
        band(smooth({{36, 86}, {76, 88}, {110, 78}, {112, 52}, {92, 54}}), 15);
        band(spiral({30, 58}, 22, pi, -1.2), 11);
        canvas.shape(oval({72, 2}, 42, 24), raised, sunken, 6);
        canvas.shape(circle({72, 2}, 17), raised, sunken, 6);
        canvas.dot({72, 2}, 5, sunken);
        canvas.restore();
    }
    // The central ridge comes last and outside the loop, so it covers the place where the two
    // halves meet.
    band({{0, -92}, {0, 70}}, 22);
}

QImage patinated(const QImage& heights)
{
    Canvas bronze(heights.size());
    bronze.shade([&](double x, double y) {
        const double u = x / heights.width();
        const double height = sample(heights, u, y / heights.height()).g;
        const double crust = wrappedClouds(u, heights.width() / 70.0, y / 70, 5);
        // High ground tends to bare metal and low or crusted ground to dark green. With crust at
        // 0.5, a raised 0xe0 (height 0.88) lands at 0.95 on the ramp, while a sunken 0x18 (0.09)
        // falls just below its start.
        const Colour metal =
            ramp({0x2b4a42, 0x5d7658, 0xa39a5e}, height * 1.25 - crust * 0.7 + 0.2);
        // Pale green spreads where the crust is thick. The height term shifts the threshold by at
        // most 0.07, so hollows catch it a little sooner than ridges, and 0.85 lets some metal
        // show through.
        return mix(metal, 0x6fb39c, ease(0.5, 0.72, crust + (0.5 - height) * 0.14) * 0.85)
            .lit(1.02 + 0.2 * noise(x / 2, y / 2) + 0.75 * relief(heights, x, y));
    });
    return bronze.finish();
}

QImage bowlRelief()
{
    constexpr Colour ground = 0x808080, raised = 0xe0e0e0, sunken = 0x181818;
    Canvas heights({1536, 560}, ground);
    heights.fillRect(QRectF(0, 92, 1536, 236), QBrush(sunken));
    // Ten rows at a pitch of 23 end at y = 322, inside the dark band that ends at 328. The masks
    // go on afterwards and cover the pattern beneath them.
    for (int row = 0; row < 10; ++row)
        paintMeander(heights, QRectF(0, 96 + row * 23, 1536, 19), 66, ground);
    // Centres fall at 256, 768 and 1280. A mask reaches 240 to either side, less than half the
    // spacing, so none touches its neighbour or is cut by the picture's edges.
    for (int i = 0; i < 3; ++i)
        heights.placed({256.0 + 512 * i, 210}, 0, 1, [&] { paintMask(heights, raised, sunken); });
    for (const double y : {88, 332})
        heights.line({{0, y}, {1536, y}}, raised, 8);
    // Fifteen blades share the width at 102.4 pixels apiece and are 88 wide; the half step at the
    // start keeps the first and last whole.
    for (int i = 0; i < 15; ++i) {
        heights.placed({(i + 0.5) * 1536 / 15, 346}, 0, 1, [&] {
            heights.shape(polygon({{-44, 0}, {44, 0}, {34, 60}, {0, 130}, {-34, 60}}), raised,
                          sunken, 5);
            heights.line({{-20, 58}, {0, 100}, {20, 58}}, sunken, 4);
            for (const double side : {-1, 1})
                heights.line(spiral({side * 18, 27}, 16, pi / 2, side * 1.6), sunken, 4);
        });
    }
    // Blurring turns the hard steps between greys into slopes before patinated() reads them as
    // relief.
    return blurred(heights.finish(), 2);
}

QImage limbRelief()
{
    // The 0xa0 ground is a height of 0.63 against 0.5 for the bowl's, so plain parts of the limbs
    // come out brighter under the same crust.
    Canvas heights({256, 256}, 0xa0a0a0);
    paintMeander(heights, {0, 50, 256, 36}, 6, 0x181818);
    for (const double y : {38, 98, 112})
        heights.line({{0, y}, {256, y}}, 0x181818, 4);
    return blurred(heights.finish(), 2);
}

QImage paintDingCard()
{
    Canvas card(cardSize);
    card.shade([](double x, double y) {
        return ramp({0xb5432a, 0x862216, 0x3d0f0c},
                    std::hypot(x - 450, y - 640) / 900 + (clouds(x / 60, y / 60, 5) - 0.5) * 0.4);
    });
    card.columns({846, 232},
                 "天命玄鸟降而生商宅殷土芒芒古帝 命武汤正域彼四方方命厥后奄有九 "
                 "有商之先后受命不殆在武丁孙子武 "
                 "丁孙子武王靡不胜龙旂十乘大糦是 承邦畿千里维民所止肇域彼四海四 "
                 "海来假来假祁祁景员维河殷受命咸 "
                 "宜百禄是何猗与那与置我鞉鼓奏鼓 简简衎我烈祖汤孙奏假绥我思成鞉 "
                 "鼓渊渊嘒嘒管声既和且平依我磬声 "
                 "於赫汤孙穆穆厥声庸鼓有斁万舞有 奕我有嘉客亦不夷怿自古在昔先民 "
                 "有作温恭朝夕执事有恪顾予烝尝汤 "
                 "孙之将其万年子子孙孙永宝用享之",
                 46, Colour(0xf0b068).faded(0.5));
    card.glow({450, 640}, 520, Colour(0x2a0806).faded(0.75));
    for (const QRectF& band : {QRectF(0, 0, 900, 186), QRectF(0, 1010, 900, 190)})
        card.fillRect(band, QBrush(Colour(0x191412)));
    paintMeander(card, {0, 156, 900, 20}, 34, pigment::gold);
    card.label({450, 80}, "兽面纹青铜鼎", 78, pigment::gold, 22);
    // The dark colour matches the band behind, so the outlines of the masks melt into it. At 0.72
    // the middle one spans 277 to 623, and at 0.44 the left one ends near 228, which leaves a gap
    // between them.
    card.placed({450, 1112}, 0, 0.72, [&] { paintMask(card, 0xc9a25c, 0x191412); });
    for (const double x : {122, 778})
        card.placed({x, 1112}, 0, 0.44, [&] { paintMask(card, 0x5f9c86, 0x191412); });
    paintFigure(card, dingFigure(),
                {.origin = {450, 945}, .scale = 1130, .pitch = 13, .ambient = 0.5, .shadow = 0.7});
    card.age(0.7);
    return card.finish();
}

void buildDing(BundleWriter& bundle)
{
    bundle.add(BundleWriter::Stage, "Ding", dingFigure());
    addGround(bundle, BundleWriter::Root, lacquerTray(0xd8c8a4, 0.3));
    addIntro(bundle, bellStroke());
}

} // namespace

Figure dingFigure()
{
    // Static, because painting these is slow: the first call makes them and later calls reuse
    // them. The meshes are built anew each time.
    static const QImage bowlTexture = patinated(bowlRelief());
    static const QImage limbTexture = patinated(limbRelief());
    static const QImage innerTexture = patinated(Canvas({256, 128}, 0x303030).finish());

    // Profile points are radius and height. This one runs from the rim over the lip and down to
    // the centre, the inside one from the centre up to the same rim point, so the surface to be
    // seen lies to the left of travel in both. Keep that direction when editing a profile.
    const Mesh bowl = lathe({{0.228, 0.5},
                             {0.266, 0.502},
                             {0.268, 0.482},
                             {0.244, 0.472},
                             {0.246, 0.42},
                             {0.256, 0.34},
                             {0.24, 0.26},
                             {0.17, 0.2},
                             {0, 0.18}},
                            48, 32);
    const Mesh inside = lathe({{0, 0.28}, {0.19, 0.3}, {0.23, 0.38}, {0.228, 0.5}}, 48, 6);
    const Mesh leg = lathe({{0.04, 0.28},
                            {0.06, 0.23},
                            {0.052, 0.16},
                            {0.036, 0.09},
                            {0.04, 0.02},
                            {0.046, 0.002},
                            {0, 0}},
                           16, 14);
    const Points arch = {{-0.062, 0.49}, {-0.068, 0.56}, {-0.058, 0.605}, {0, 0.614},
                         {0.058, 0.605}, {0.068, 0.56},  {0.062, 0.49}};
    // The feet of the arch start at 0.49, just under the rim at 0.5, so the ear is sunk into the
    // lip and shows no gap.
    const Mesh ear = bar([&](double t) { return along(arch, t); }, 0.019, 18).moved(0, 0, 0.238);
    const Mesh flange = bar(
        [](double t) {
            // The ridge bulges to 0.264 halfway down and returns to 0.238 and 0.246 at its ends,
            // which lie inside the bowl's wall. The absolute value keeps a sine that rounds below
            // zero from making the root NaN.
            return QPointF(0.238 + 0.022 * std::sqrt(std::abs(std::sin(pi * t))) + 0.008 * t,
                           0.46 - 0.16 * t);
        },
        0.009, 10);

    Mesh limbs;
    for (const double degrees : {60, 180, 300}) {
        // Moving before turning swings the leg round the axis; the other order would push all
        // three the same way. Legs are set out along z but flanges along x, hence the 90 degrees
        // taken off.
        limbs += leg.moved(0, 0, 0.17).turned(degrees, yAxis);
        limbs += flange.turned(degrees - 90, yAxis);
    }
    for (const double degrees : {68, 248})
        limbs += ear.turned(degrees, yAxis);
    return {{bowl, bowlTexture, 0.4}, {inside, innerTexture, 0.2}, {limbs, limbTexture, 0.4}};
}

Exhibit ding()
{
    return {
        .slug = "ding",
        .name = "兽面纹青铜鼎",
        .intro =
            "鼎本是烹煮肉食的炊具，到商周时成为祭祀与权力的象征。此鼎双耳三足，腹部以云雷纹为地，"
            "浮起双目圆睁的兽面。它初铸成时金光灿烂，三千年的岁月才为它披上这一身青绿。",
        .english = "The ding began as a cooking pot and became the emblem of royal power. A "
                   "staring beast rises from a ground of thunder spirals. When new, it shone "
                   "like gold. Three thousand years have turned it green.",
        .background = "金属",
        .paint = paintDingCard,
        .content = shows::Model{buildDing}};
}

} // namespace orbicard::demo
