/*
 * Shows the sun and its eight planets twice, as an antique star chart on the card and as a looping
 * film. Both read the same table, which gives a planet its size, its starting angle and its number
 * of laps. The card uses these values directly, while the film shrinks them and squeezes the
 * circular orbits into ellipses. What stands still in the film is painted once into a backdrop,
 * and a frame adds only the moved planets and their names.
 */
#include "demo/content/exhibits/Exhibits.h"
#include "demo/content/exhibits/Heavens.h"

#include <array>

namespace orbicard::demo {
namespace {

struct Planet {
    Body body;
    const char* name;
    double radius; ///< On the card, in pixels.
    double angle;  ///< Its place on its orbit.
    // Must be a whole number, so that the planet is back at its starting angle when the film
    // repeats.
    int laps;      ///< In one loop of the film.
};

// The film pairs its sprites with these entries by index. Sizes and laps are chosen for the
// picture and are not to scale.
constexpr std::array<Planet, 8> family = {{{Body::Mercury, "水星", 20, -0.2, 9},
                                           {Body::Venus, "金星", 31, 2.5, 6},
                                           {Body::Earth, "地球", 40, -1.35, 4},
                                           {Body::Mars, "火星", 29, -2.5, 3},
                                           {Body::Jupiter, "木星", 74, 1.45, 2},
                                           {Body::Saturn, "土星", 54, -0.7, 1},
                                           {Body::Uranus, "天王星", 38, 2.85, 1},
                                           {Body::Neptune, "海王星", 37, -1.9, 1}}};

// Spaces the orbits evenly, 40 pixels apart. The distance comes from the numeric value of the
// `Body` enumerator and not from the place in `family`, so renumbering that enum would move the
// orbits.
double orbitRadius(const Planet& planet)
{
    return 78 + 40 * static_cast<int>(planet.body);
}

/// The ring of the twenty-eight lunar mansions around the chart.
void paintDial(Canvas& card, QPointF centre, Colour ink)
{
    const QString mansions = "角亢氐房心尾箕斗牛女虚危室壁奎娄胃昴毕觜参井鬼柳星张翼轸";
    card.shape(circle(centre, 492), Colour(0xe9d5a4), ink, 4);
    // Six steps for each of the 28 mansions make 168 ticks. Every sixth is a long one that divides
    // two mansions, and the name stands at step 3, midway between two dividers.
    for (int i = 0; i < mansions.size() * 6; ++i) {
        card.placed(centre, i * fullTurn / (mansions.size() * 6), 1, [&] {
            card.line({{0, -430}, QPointF(0, i % 6 ? -442 : -492)}, ink, 1.6);
            if (i % 6 == 3)
                card.label({0, -466}, mansions[i / 6], 33, ink);
        });
    }
    // Comes after the ticks and has its edge where they begin, at radius 430.
    card.shape(circle(centre, 430), radialBlend(centre, 430, {0x3c6a7c, 0x173c54, 0x0e2238}), ink,
               4);
}

QImage paintPlanetsCard()
{
    constexpr Colour sepia = 0x4e3218;
    const QPointF centre(450, 660);
    Chance chance(61);
    Canvas card(cardSize, 0xf0e2bc);
    for (const QPointF& at :
         Points{{85, 70}, {815, 70}, {70, 225}, {830, 225}, {90, 1120}, {810, 1120}})
        paintAsterism(card, chance, at, chance() < 0.6 ? sepia : pigment::cinnabar);
    paintDial(card, centre, sepia);
    // Keeps the stars inside the chart, just short of its border at 430. Clipping has to end again
    // before the title and the rest are painted.
    card.setClipPath(circle(centre, 428));
    paintStars(card, chance, 900);
    card.setClipping(false);
    for (int i = 0; i < 500; ++i)
        card.dot(centre + polar(chance(248, 268), chance(0, fullTurn)), chance(0.6, 2),
                 pigment::gold);
    for (const Planet& planet : family)
        card.shape(circle(centre, orbitRadius(planet)), Qt::NoBrush, pigment::gold.faded(0.7), 1.5);
    card.glow(centre, 220, 0xffb040);
    paintBody(card, Body::Sun, centre, 76);
    for (const Planet& planet : family) {
        const QPointF at = centre + polar(orbitRadius(planet), planet.angle);
        paintBody(card, planet.body, at, planet.radius, 0.35);
        card.label(at + QPointF(0, planet.radius + 20), planet.name, 24, pigment::paper);
    }
    card.label({450, 84}, "太阳系", 92, sepia, 36);
    // Ages the finished sheet, so it has to follow all the painting.
    card.age(1.1);
    return card.finish();
}

// A planet on its own transparent square, five radii wide to leave room for what reaches beyond
// the disc: radius 9 gives 45 by 45 pixels. The premultiplied format is the one QPainter blends
// fastest, which matters for pictures drawn in every frame.
QImage sprite(Body body, double radius)
{
    Canvas canvas(QSize(5, 5) * radius);
    paintBody(canvas, body, canvas.area().center(), radius, 0.4);
    return canvas.finish().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

Film orreryFilm()
{
    constexpr QSize size(540, 720);
    constexpr QPointF centre(270, 390);
    // Turns the round orbit into an ellipse. The orbit lines and the moving planets both go
    // through here, which keeps the planets on their lines.
    const auto place = [centre](const Planet& planet, double angle) {
        const QPointF round = polar(orbitRadius(planet), angle);
        return centre + QPointF(round.x() * 0.6, round.y() * 0.68);
    };
    Chance chance(62);
    Canvas space(size);
    paintNebula(space, chance);
    space.fillRect(space.area(), QBrush(Colour(0x060818).faded(0.4)));
    std::vector<QImage> sprites;
    for (const Planet& planet : family) {
        space.line(trace(90, [&](double t) { return place(planet, t * fullTurn); }),
                   pigment::gold.faded(0.45), 1);
        // The factor 0.45 appears again where the names are placed below the planets; the two must
        // change together.
        sprites.push_back(sprite(planet.body, planet.radius * 0.45));
    }
    space.glow(centre, 130, 0xffb040);
    paintBody(space, Body::Sun, centre, 42);
    space.label({270, 56}, "太阳和它的八颗行星", 34, pigment::paper, 6);

    // The film is called after this function has returned, so it holds its own copies of the
    // backdrop, the sprites and `place`.
    return [=, backdrop = space.finish()](double phase) {
        Canvas frame(backdrop);
        for (std::size_t i = 0; i < family.size(); ++i) {
            const Planet& planet = family[i];
            // `phase` runs through one loop from 0 to 1. With 2 laps, Jupiter has gone round once
            // at 0.5 and twice at 1, so the last frame leads into the first without a jump.
            const QPointF at = place(planet, planet.angle - phase * planet.laps * fullTurn);
            // Scaled a little, or QPainter would snap the picture to whole pixels.
            frame.placed(at, 0, 1.01,
                         [&] { frame.drawImage(-QRectF(sprites[i].rect()).center(), sprites[i]); });
            frame.label(at + QPointF(0, planet.radius * 0.45 + 14), planet.name, 17,
                        pigment::paper);
        }
        return frame.finish();
    };
}

} // namespace

Exhibit planets()
{
    return {.slug = "planets",
            .name = "太阳系八大行星",
            .intro =
                "八颗行星朝着同一个方向绕太阳运行。靠近太阳的水星、金星、地球和火星由岩石构成，"
                "远处的四颗则是巨行星。离太阳越远，走得越慢：水星八十八天就绕完一圈，海王星却要一百"
                "六十五年。",
            .background = "黑色渐变",
            .outOfCard = false,
            .paint = paintPlanetsCard,
            .content = shows::Video{orreryFilm}};
}

} // namespace orbicard::demo
