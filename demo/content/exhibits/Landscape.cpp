/*
 * Paints mountains, water, shores and boats on a canvas of any size, once for the card and once
 * for a wide scroll. The picture is built from back to front: ground, sun, ripples and birds, then
 * ranges of mountains with less haze the nearer they are. A range is made of massifs, a massif of
 * crags, and a crag carries its own folds, pines and bushes. One generator made from the seed is
 * passed by reference through all of these, so a change in the number or order of draws alters the
 * rest of the landscape.
 */
#include "demo/content/exhibits/Exhibits.h"

namespace orbicard::demo {
namespace {

// Also the last colour of a crag, at zero opacity, so that a fading foot takes on the tone of the
// ground.
constexpr Colour silk = 0xdcc590;
constexpr Colour pineGreen = 0x16382f;

void paintPine(Canvas& canvas, Chance& chance, QPointF foot, double height, Colour colour)
{
    // A pine less than 16 high, as on hazy mountains, still gets a trunk 1 wide.
    canvas.line({foot, foot - QPointF(0, height)}, colour, std::max(1.0, height / 16));
    // Five tiers of branches, from t = 0.3 to 0.94. Their reach shrinks with 1.15 - t, which gives
    // the tree its pointed shape.
    for (double t = 0.3; t < 1; t += 0.16) {
        const QPointF fork = foot - QPointF(0, height * (t + 0.08));
        for (const double side : {-1, 1}) {
            const QPointF reach(side * height * (1.15 - t) * chance(0.3, 0.5), height * 0.08);
            canvas.stroke({fork, fork + reach * 0.5, fork + reach}, colour, height / 9);
        }
    }
}

void paintHouse(Canvas& canvas, QPointF foot, double size, int storeys)
{
    canvas.placed(foot, 0, size / 20, [&] {
        for (int storey = 0; storey < storeys; ++storey) {
            canvas.shape(polygon({{-8, 0}, {8, 0}, {8, -8}, {-8, -8}}), pigment::paper,
                         pigment::ink, 0.5);
            for (const double x : {-7.0, -2.5, 2.5, 7.0})
                canvas.line({{x, 0}, {x, -8}}, pigment::cinnabar, 1.2);
            canvas.shape(polygon({{-15, -10},
                                  {-9, -7},
                                  {9, -7},
                                  {15, -10},
                                  {9, -10},
                                  {5, -14},
                                  {-5, -14},
                                  {-9, -10}}),
                         Colour(0x2a3236));
            // Shift and shrinkage add up from storey to storey: the second stands 12 up, the third
            // 12 + 12 * 0.9 = 22.8. The next storey's walls are painted over the ridge of the roof
            // below.
            canvas.translate(0, -12);
            canvas.scale(0.86, 0.9);
        }
    });
}

void paintBoat(Canvas& canvas, QPointF at, double size)
{
    // Size is a little more than the height of the boat: hull and sail span 37 units, so size 66
    // comes out about 61 tall.
    canvas.placed(at, 0, size / 40, [&] {
        canvas.line({{-26, 6}, {22, 6}}, pineGreen.faded(0.3), 1);
        canvas.shape(polygon({{-22, -4}, {-12, 3}, {13, 3}, {22, -5}, {10, -1}, {-10, -1}}),
                     Colour(0x43291a));
        canvas.shape(polygon({{-6, -4}, {9, -4}, {10, -22}, {6, -34}, {-3, -28}}), pigment::paper,
                     0x43291a, 0.8);
        for (const double y : {-10, -16, -22})
            canvas.line({{-4, y}, {9, y}}, 0x43291a, 0.6);
    });
}

/// One crag: blue at the top, then green, then ochre that dissolves into mist.
void paintCrag(Canvas& canvas, Chance& chance, QPointF peak, double halfWidth, double height,
               double haze)
{
    // Drawn once for the whole crag, so that outlineAt gives the same point whenever it is asked
    // for the same s. Folds and trees need this to sit on the outline.
    const double seed = chance(0, 200), lean = chance(-0.25, 0.25), bluntness = chance(1.5, 2.2);
    const auto outlineAt = [&](double s) {
        const double rough = (clouds(s * 4 + seed, seed, 4) - 0.5) * (0.12 + std::abs(s) * 0.4);
        // Zero at the peak, s = 0, and 0.926 at s = 1 or -1. Times 1.08 that is 1, so without the
        // roughness the foot lies one height below the peak. A higher bluntness flattens the top.
        const double drop = 1 - std::exp(-2.6 * std::pow(std::abs(s), bluntness));
        return peak + QPointF((s + lean * drop) * halfWidth, (drop * 1.08 + rough) * height);
    };
    const auto hazy = [&](Colour colour) {
        // The mist is given the colour's own alpha, so haze changes the tone and leaves the fading
        // to the blends.
        return mix(colour, Colour(0xb4c0a8).faded(colour.a), haze);
    };
    const auto downwards = [&](std::initializer_list<Colour> stops) {
        return linearBlend(peak, peak + QPointF(0, height * 0.92), stops);
    };
    const Points outline = trace(70, [&](double t) { return outlineAt(2 * t - 1); });
    const Colour top = chance() < 0.6 ? Colour(0x14508f) : Colour(0x16706c);
    // The last stops dissolve the foot, so the straight edge that closes the outline melts into
    // the ground.
    canvas.shape(polygon(outline),
                 downwards({hazy(top), hazy(mix(top, 0x35a0a8, 0.6)), hazy(0x4fa583),
                            hazy(0x9db070), hazy(0xc9a866).faded(0.85), silk.faded(0)}));

    const Colour contour = hazy(0x0f2c3a);
    const QBrush fadingInk =
        downwards({contour, contour.faded(0.7), contour.faded(0.45), contour.faded(0)});
    canvas.shape(ribbon(outline, [&](double t) { return 0.6 + 2.4 * noise(t * 14, seed); }),
                 fadingInk);
    for (int i = 0; i < halfWidth / 5; ++i) {
        const double s = chance(-0.6, 0.6), wander = chance(0, 99);
        // A fold may run down to 72 percent of the height, and chance shortens it to between half
        // and all of that. With height 200 and a start 60 below the peak, it is 42 to 84 long. Far
        // down the flanks little or nothing is left, and the fold is skipped.
        const double run = chance(0.5, 1) * (peak.y() + height * 0.72 - outlineAt(s).y());
        if (run < 10)
            continue;
        const Points fold = trace(14, [&](double t) {
            // The sideways terms grow with t, so a fold starts at the outline and then leans
            // towards the middle of the crag.
            return outlineAt(s) +
                   QPointF(-s * t * run * 0.25 + (clouds(t * 3, wander, 3) - 0.5) * t * 46,
                           t * run + 2);
        });
        canvas.stroke(fold, contour.faded(0.12), 9);
        // Every fourth fold is traced in gold over its dark wash.
        canvas.stroke(fold, i % 4 ? contour.faded(0.5) : hazy(pigment::gold).faded(0.7), 1.5);
    }
    for (int i = 0; i < halfWidth / 7; ++i) {
        const QPointF foot = outlineAt(chance(-0.55, 0.55)) + QPointF(0, 2);
        if (i % 3 == 0)
            paintPine(canvas, chance, foot, chance(12, 26) * (1 - haze), hazy(pineGreen));
        else
            canvas.shape(oval(foot, chance(2, 4), 1.8), hazy(pineGreen));
    }
}

/// A mountain of many crags, the highest at the back.
void paintMassif(Canvas& canvas, Chance& chance, QPointF foot, double halfWidth, double height,
                 double haze)
{
    // One crag for 16 of half width: 170 gives 10 and 330 gives 20. Below 16 nothing is painted.
    const int crags = static_cast<int>(halfWidth / 16);
    for (int i = 0; i < crags; ++i) {
        const double down = static_cast<double>(i) / crags;
        const double across = (i % 2 ? 1 : -1) * chance(0.15, 1) * std::pow(down, 0.7);
        // The first crag stands in the middle at full height. Later ones are lower, alternate
        // between the sides and may stand further out; the last of 20 has its peak at about 0.18
        // of the height. Painting in this order puts the low crags in front.
        const double top = height * (1 - 0.86 * std::pow(down, 0.85));
        // The first limit stops a low crag from reaching more than a tenth of its own rise below
        // the massif's foot, before roughness.
        const double tall = std::min(top * 1.1, height * chance(0.45, 0.6));
        paintCrag(canvas, chance, foot + QPointF(across * halfWidth, -top),
                  halfWidth * chance(0.3, 0.46), tall, haze);
    }
}

void paintShore(Canvas& canvas, Chance& chance, QPointF centre, double halfWidth)
{
    for (int i = 0; i < 4; ++i) {
        const QPointF at = centre + QPointF(chance(-0.4, 0.4) * halfWidth, i * 8);
        const double seed = chance(0, 99);
        const Points spit =
            trace(40, [&](double t) { return at + QPointF((2 * t - 1) * halfWidth, 0); });
        canvas.shape(
            ribbon(spit, [&](double t) { return std::sin(pi * t) * 40 * clouds(t * 7, seed); }),
            linearBlend(at - QPointF(0, 10), at + QPointF(0, 10), {0x4f9a74, 0xc4aa68}),
            pineGreen.faded(0.6), 1);
    }
    for (int i = 0; i < 11; ++i) {
        const QPointF foot = centre + chance.within({-halfWidth * 0.7, 0, halfWidth * 1.4, 18});
        // Houses fall on i = 3 and i = 7, the second with four storeys; the other nine places get
        // pines.
        if (i % 4 == 3)
            paintHouse(canvas, foot, chance(22, 30), i == 7 ? 4 : 1);
        else
            paintPine(canvas, chance, foot, chance(30, 58), pineGreen);
    }
}

void inscribe(Canvas& canvas)
{
    // Measured from the right edge, where the title starts, so the writing sits the same way on
    // the card and on the wide scroll.
    const double right = canvas.width();
    canvas.columns({right - 76, 76}, "千里江山", 62, pigment::ink);
    canvas.columns({right - 156, 62}, "江流天地外 山色有无中", 30, pigment::ink);
    canvas.seal({right - 178, 264}, "青岚珍藏", 58);
}

QImage paintScroll(QSize size, int seed)
{
    Canvas canvas(size);
    paintLandscape(canvas, seed);
    // Written after paintLandscape has aged the canvas, so the ageing does not touch ink and seal.
    inscribe(canvas);
    return canvas.finish();
}

} // namespace

void paintLandscape(Canvas& canvas, int seed)
{
    Chance chance(seed);
    const double width = canvas.width(), height = canvas.height();
    canvas.shade([&](double x, double y) {
        return ramp({0xc9a462, silk, 0xe4d4a4, 0xa9bc98, 0x5f9888},
                    y / height + (clouds(x / 300, y / 40, 3) - 0.5) * 0.2);
    });
    canvas.dot({180, height * 0.13}, 46, pigment::cinnabar.faded(0.85));
    for (const QPointF& at : chance.scatter({0, height * 0.6, width, height * 0.4}, 21)) {
        canvas.line(
            trace(12, [&](double t) { return at + QPointF(t * 34, 1.6 * std::sin(t * 12)); }),
            pineGreen.faded(0.28), 0.9);
    }
    for (int i = 0; i < 9; ++i) {
        const QPointF bird =
            QPointF(220 + i * 19, height * 0.15 - i * 8) + chance.within({0, 0, 12, 22});
        canvas.line({bird + QPointF(-7, -4), bird, bird + QPointF(7, -5)}, pigment::ink, 1.6);
    }
    // The loop runs past the right edge so that it does not stay bare. Steps of at most 300 are
    // less than the 340 a massif spans, so the farthest range is unbroken.
    for (double x = 0; x < width + 150; x += chance(190, 300))
        paintMassif(canvas, chance, {x, height * 0.47}, 170, height * chance(0.12, 0.22), 0.7);
    for (double x = 90; x < width + 150; x += chance(560, 760))
        paintMassif(canvas, chance, {x, height * 0.58}, 220, height * chance(0.26, 0.34), 0.3);
    bool tall = true;
    // Tall and low mountains take turns. A width of 2200 has room for three, tall, low and tall; a
    // width of 900 gets one tall one.
    for (double x = 450; x < width; x += chance(640, 820)) {
        paintMassif(canvas, chance, {x, height * 0.73}, 330, height * (tall ? 0.56 : 0.36), 0);
        tall = !tall;
        paintShore(canvas, chance, {x + 110, height * 0.735}, 230);
        for (const double size : {46, 66})
            paintBoat(canvas, {x + 480 - size * 4.4 + chance(-70, 40), height * (0.7 + size / 420)},
                      size);
    }
    for (double x = 110; x < width; x += chance(1080, 1140)) {
        paintMassif(canvas, chance, {x, height * 0.97}, 240, height * 0.26, 0);
        paintShore(canvas, chance, {x + 130, height * 0.955}, 250);
    }
    canvas.age();
}

Exhibit landscape()
{
    return {
        .slug = "landscape",
        .name = "青绿山水长卷",
        .intro =
            "青绿山水以石青、石绿两种矿石研成颜料，层层罩染，历经千年而不褪色。展开长卷，峰峦起伏，"
            "江水浩渺，村舍与帆影点缀其间。请放大画面，像古人那样从右向左，慢慢游览这千里江山。",
        .background = "白色渐变",
        .outOfCard = false,
        .paint = [] { return paintScroll(cardSize, 5); },
        .content = shows::Picture{[] {
                                      // Painted anew with another seed and twice as wide as high,
                                      // so the scroll is a landscape of its own and no enlargement
                                      // of the card.
                                      return paintScroll({2200, 1100}, 9);
                                  },
                                  true}};
}

} // namespace orbicard::demo
