/*
 * Paints the moon through its month, once as a printed card and once as a sequence of thirty
 * frames. One sphere painter serves both and is driven by an age: the card passes eighths of a
 * month, the sequence thirtieths. On the card the order of painting is the order of depth, from
 * the night sky through moons, clouds and branches to the lettered discs. One random generator is
 * handed from step to step, so an added or moved draw changes the random details that come after
 * it.
 */
#include "demo/content/exhibits/Exhibits.h"
#include "demo/content/exhibits/Heavens.h"

namespace orbicard::demo {
namespace {

// Both the number of frames and the divisor that turns a day into an age: day 15 of 30 gives 0.5,
// the full moon.
constexpr int daysInMonth = 30;
constexpr Colour moonlight = 0xf8f0d0;

/// The moon at `age`, from new at 0 through full at 0.5, as seen from the north.
void paintMoon(Canvas& canvas, QPointF centre, double radius, double age)
{
    // Built on the first call and kept, because the card and the frames ask for the same map
    // dozens of times.
    static const QImage map = surfaceOf(Body::Moon, 1280);
    // The direction of the sunlight: x points right, and the second coordinate points at the
    // viewer, not down the canvas. Age 0 gives (0, -1), light from behind; 0.25 gives (1, 0), the
    // right half lit; 0.5 gives (0, 1), the whole disc lit.
    const QPointF sun(std::sin(age * fullTurn), -std::cos(age * fullTurn));
    canvas.glow(centre, radius * 2, moonlight.faded(0.4 * (1 + sun.y())));
    canvas.shade(circle(centre, radius).boundingRect(), [&](double x, double y) {
        x = (x - centre.x()) / radius;
        y = (y - centre.y()) / radius;
        // Points outside the disc must leave here, or the square root below would get a negative
        // number.
        const double out = std::hypot(x, y);
        if (out >= 1)
            return pigment::none;
        const double z = std::sqrt(1 - out * out);
        // The point on the sphere becomes longitude and latitude, so the centre of the disc shows
        // the centre of the map. The age plays no part, which keeps the same face towards us in
        // every phase.
        const Colour ground =
            sample(map, 0.5 + std::atan2(x, z) / fullTurn, 0.5 + std::asin(y) / pi);
        // The product of surface normal and sunlight is 0 on the border of day and night; easing
        // from -0.06 to 0.16 softens that border.
        const double day = ease(-0.06, 0.16, x * sun.x() + z * sun.y());
        // The night side keeps 12 percent of the ground colour, so the new moon stays faintly
        // visible. The fade factor drops below 1 only in the outermost pixel and smooths the edge.
        return mix(mix(ground, 0x0c2830, 0.88), ground.lit(0.9 + 0.12 * z), day)
            .faded((1 - out) * radius);
    });
}

void paintNight(Canvas& canvas, Chance& chance)
{
    canvas.shade([&](double x, double y) {
        return ramp({0x071c26, 0x0f3c46, 0x2c6e6c},
                    y / canvas.height() + (clouds(x / 200, y / 60) - 0.5) * 0.4);
    });
    paintStars(canvas, chance, canvas.width() / 2);
}

void paintOsmanthus(Canvas& card, Chance& chance, const Points& branch)
{
    card.stroke(smooth(branch), 0x9a7a44, 9);
    for (double t = 0.05; t <= 1; t += 0.06) {
        const QPointF at = along(branch, t), step = along(branch, t + 0.01) - at;
        for (const double side : {-1, 1})
            paintLeaf(card, at, std::atan2(step.y(), step.x()) + side * chance(0.4, 1.2),
                      chance(50, 85), 0.36, {0xd8c080, 0x0c302c, 0x3c8468});
    }
    for (int i = 0; i < 70; ++i) {
        // Rounding down to eighths of the branch gathers the flowers in a few clusters instead of
        // spreading them evenly.
        const QPointF at =
            along(branch, std::floor(chance(1, 8)) / 8) + chance.within({-20, -20, 40, 40});
        for (int petal = 0; petal < 4; ++petal)
            card.dot(at + polar(3.4, i + petal * pi / 2), 2.8, mix(0xf0a020, 0xffe890, chance()));
    }
}

QImage paintMoonCard()
{
    const QPointF centre(450, 520);
    Chance chance(71);
    Canvas card(cardSize);
    paintNight(card, chance);
    card.shape(circle(centre, 350), Qt::NoBrush, pigment::gold.faded(0.7), 1.5);
    paintMoon(card, centre, 235, 0.5);
    const QStringList names = {"新月", "蛾眉月", "上弦月", "盈凸月",
                               "满月", "亏凸月", "下弦月", "残月"};
    // The names must stay in the order of the ages: i = 2 is age 0.25, the first quarter, and i =
    // 4 is 0.5, the full moon.
    for (int i = 0; i < names.size(); ++i) {
        const QPointF at = centre + polar(350, pi / 2 + i * fullTurn / 8);
        paintMoon(card, at, 48, i / 8.0);
        card.shape(circle(at, 54), Qt::NoBrush, pigment::gold, 1.5);
        card.label(at + QPointF(0, 76), names[i], 26, moonlight);
    }
    const Inks mist = {0xe8d49c, 0x1c5058, 0x6ca8a0};
    paintCloud(card, chance, {300, 690}, 130, mist);
    paintCloud(card, chance, {625, 420}, 100, mist);
    paintOsmanthus(card, chance, {{-10, 190}, {90, 110}, {200, 70}, {320, 60}});
    paintOsmanthus(card, chance, {{910, 170}, {820, 90}, {720, 60}, {610, 40}});
    for (const QPointF& at : chance.scatter({0, 1000, 900, 220}, 84))
        paintCloud(card, chance, at, chance(110, 160), mist);
    for (int i = 0; i < 4; ++i) {
        const QPointF at(279 + i * 114, 1090);
        card.shape(circle(at, 52), moonlight, 0xb8964c, 4);
        card.label(at, QString("月有圆缺")[i], 66, 0x0f3c46);
    }
    return card.finish();
}

// The lunar name of a `day` from 1 to 30. Day 15 takes the second prefix and the fifth digit, 十五;
// day 21 gives 廿一. Days 20 and 30 need their own branch, as the general rule would make 十十 and 廿十
// of them.
QString dayName(int day)
{
    const QString digits = "一二三四五六七八九十";
    if (day == 20 || day == 30)
        return digits[day / 10 - 1] + digits.right(1);
    return QString("初十廿").mid((day - 1) / 10, 1) + digits[(day - 1) % 10];
}

void buildMoonPhases(BundleWriter& bundle)
{
    Chance chance(72);
    Canvas sky({480, 640});
    paintNight(sky, chance);
    paintWaves(sky, chance, {0, 540, 480, 100}, 46, {0xe8d49c, 0x0c303c, 0x3c8480});
    const QImage backdrop = sky.finish();

    // The month starts at the full moon, which is what shows while the sequence stands still.
    constexpr int fullMoonDay = 15;
    std::vector<QImage> frames;
    Json sprites;
    for (int i = 0; i < daysInMonth; ++i) {
        // Counts from 15 up to 30, then from 1 to 14: i = 15 gives day 30, and i = 16 wraps round
        // to day 1.
        const int day = (fullMoonDay - 1 + i) % daysInMonth + 1;
        Canvas frame(backdrop);
        paintMoon(frame, {240, 240}, 160, static_cast<double>(day) / daysInMonth);
        frame.label({240, 470}, "农历" + dayName(day), 44, moonlight, 8);
        frames.push_back(frame.finish());
        sprites.push_back(bundle.addImage(frames.back()));
    }
    // The panel has the 3 to 4 proportions of the 480 by 640 frames, so the moon stays round.
    const Part screen = {.mesh = panel(1, 4.0 / 3), .texture = frames.front(), .luminous = true};
    bundle.set(BundleWriter::Root, "Frames",
               {{"mainTextureObj", bundle.add(BundleWriter::Content, "Screen", {screen})},
                {"sprites", sprites},
                {"Rate", 5}});
    bundle.set(BundleWriter::Root, "TrackerObjectManager",
               {{"AutoRotate", false}, {"cameraFollowObjectIndex", 1}});
}

} // namespace

Exhibit moonPhases()
{
    return {
        .slug = "moon",
        .name = "月相的变化",
        .intro = "月亮自己不发光，总有一半被太阳照亮。它绕着地球转动，我们看到的亮面便时多时少："
                 "从新月到上弦，再从满月到下弦，大约二十九天半循环一次，这就是农历的一个月。",
        .english = "The sun always lights half of the moon. As the moon circles the earth, we see "
                   "more or less of that bright half. From one new moon to the next takes "
                   "twenty-nine and a half days.",
        .background = "灰色渐变",
        .paint = paintMoonCard,
        .content = shows::Frames{buildMoonPhases}};
}

} // namespace orbicard::demo
