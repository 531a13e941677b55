/*
 * Paints the four album covers, each a function that fills a Canvas from back to front and returns
 * the finished image. Later paint hides earlier paint, so the order of calls is the order of
 * depth. The subjects come from the same figures and painters the cards use, and fixed seeds drive
 * the random parts.
 */
#include "demo/content/exhibits/Exhibits.h"
#include "demo/content/exhibits/Heavens.h"

namespace orbicard::demo {

QImage treasuresCover()
{
    constexpr double shelf = 690;
    Chance chance(1);
    Canvas cover(coverSize);
    cover.shade([](double x, double y) {
        return ramp({0x2f6c66, 0x173e3e, 0x0c1e22},
                    std::hypot(x - 720, y - 400) / 850 + (clouds(x / 120, y / 120) - 0.5) * 0.25);
    });
    cover.shape(circle({720, 380}, 310), radialBlend({660, 300}, 400, {0xf0d898, 0xb88c44}));
    cover.shape(circle({720, 380}, 326), Qt::NoBrush, pigment::gold, 2);
    // Clouds centred within 270 pixels of the middle column are skipped, leaving it open for the
    // disc and the vase. The floor is filled afterwards, so it covers whatever hangs below y =
    // 690.
    for (const QPointF& at : chance.scatter({0, 30, 1440, 560}, 215)) {
        if (std::abs(at.x() - 720) > 270)
            paintCloud(cover, chance, at, chance(90, 140), {0xc4a868, 0x14383a, 0x2c6460});
    }
    cover.fillRect(QRectF(0, shelf, 1440, 210),
                   linearBlend({0, shelf}, {0, 900}, {0x40221a, 0x160c0a}));
    cover.line({{0, shelf}, {1440, shelf}}, pigment::gold.faded(0.6), 2);
    for (const double x : {335, 720, 1110})
        cover.shape(oval({x + 10, 765}, 170, 26), pigment::black.faded(0.3));
    paintFigure(cover, dingFigure(), {.origin = {335, 748}, .scale = 690, .ambient = 0.5});
    paintFigure(cover, jadeDiscFigure(),
                {.origin = {1110, 756}, .scale = 690, .yaw = -20, .ambient = 0.5});
    paintFigure(cover, vaseFigure(), {.origin = {720, 775}, .scale = 900, .ambient = 0.5});
    cover.age(0.5);
    return cover.finish();
}

QImage paintingsCover()
{
    Canvas cover(coverSize);
    paintLandscape(cover, 14);
    return cover.finish();
}

QImage skyCover()
{
    Chance chance(3);
    Canvas cover(coverSize);
    paintNebula(cover, chance);
    // The orbits share the Sun's centre and are flattened to 0.72, while the planets are placed by
    // hand. Mars is 410 right of that centre and 460 above it: (410 / 760)^2 + (460 / 547)^2 is
    // about 1, so it sits on the second orbit.
    for (const double radius : {520, 760, 1040, 1330})
        cover.shape(oval({-80, 760}, radius, radius * 0.72), Qt::NoBrush, pigment::gold.faded(0.4),
                    1.5);
    cover.glow({-80, 760}, 720, 0xff9830);
    paintBody(cover, Body::Sun, {-80, 760}, 290);
    paintBody(cover, Body::Earth, {400, 640}, 74);
    paintBody(cover, Body::Moon, {505, 705}, 19);
    paintBody(cover, Body::Mars, {330, 300}, 44);
    paintBody(cover, Body::Jupiter, {1220, 660}, 130);
    paintBody(cover, Body::Neptune, {1240, 150}, 42);
    paintFigure(
        cover, saturnFigure(),
        {.origin = {770, 390}, .scale = 960, .pitch = 20, .roll = 16, .ambient = 0.1, .shadow = 0});
    return cover.finish();
}

QImage creaturesCover()
{
    Chance chance(4);
    Canvas cover(coverSize);
    paintPond(cover, 8);
    paintKoi(cover, {1090, 560}, 380, 60, -2, 5);
    paintKoi(cover, {350, 400}, 340, -110, 2, 2);
    paintKoi(cover, {740, 300}, 620, 172, -2.8, 4);
    paintKoi(cover, {690, 600}, 660, -4, -2.8, 3);
    for (const auto& [at, radius] : {std::pair<QPointF, double>{{100, 760}, 230},
                                     {{360, 880}, 130},
                                     {{70, 130}, 150},
                                     {{1330, 140}, 220},
                                     {{1090, 40}, 120},
                                     {{1380, 800}, 160}})
        paintLotusLeaf(cover, chance, at, radius);
    // Both flowers rest on leaves painted just before: (250, 690) is 166 pixels from the leaf at
    // (100, 760), whose radius is 230.
    paintLotus(cover, chance, {250, 690}, 115);
    paintLotus(cover, chance, {1190, 220}, 105);
    return cover.finish();
}

} // namespace orbicard::demo
