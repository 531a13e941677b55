/*
 * Paints the vase's decoration as a flat picture and wraps it round a turned body. The motif
 * helpers draw about a local origin, and porcelain repeats them in rows that must join at the left
 * and right edges. vaseFigure shares the finished texture between the card's picture and the
 * model. vase hands out both makers as functions, so nothing is painted until one is called.
 */
#include "demo/content/exhibits/Exhibits.h"
#include "demo/content/exhibits/Props.h"

namespace orbicard::demo {
namespace {

constexpr Inks underglaze = {0x0c1e5c, 0x16348c, 0xb4c8ea};
constexpr Colour glaze = 0xf1f5f3;

void paintCloudCollar(Canvas& canvas, Chance& chance)
{
    const Points half = {{0, 0},    {122, 0},  {124, 70}, {104, 108}, {84, 106},
                         {84, 140}, {52, 164}, {22, 166}, {0, 196}};
    Points outline = smooth(half);
    // Walks the right half backwards with x negated, so the outline runs down one side and up the
    // other. The start index is fixed before the list grows, so appended points are not mirrored
    // again.
    for (qsizetype i = outline.size() - 1; i >= 0; --i)
        outline << QPointF(-outline[i].x(), outline[i].y());
    canvas.shape(polygon(outline), underglaze.deep, underglaze.edge, 5);
    canvas.placed({0, 6}, 0, 0.9, [&] { canvas.shape(polygon(outline), Qt::NoBrush, glaze, 4); });
    // The collar is filled with the deep ink, so what lies on it uses edge, pale and glaze to
    // stand out.
    const Inks reserved = {underglaze.edge, underglaze.pale, glaze};
    for (int i = 0; i < 9; ++i)
        paintLeaf(canvas, {0, 84}, i * fullTurn / 9 + 0.17, 84, 0.3, reserved);
    paintFlower(canvas, chance, {0, 84}, 52, reserved, glaze);
}

void paintLotusPanel(Canvas& canvas)
{
    // Open at the foot. The petal is 136 wide where each of ten panels gets 153.6, and with its
    // origin at y = 792 it ends at 1007, just above the line at 1010.
    const Points petal = smooth({{-68, 215},
                                 {-68, 120},
                                 {-66, 40},
                                 {-30, 18},
                                 {0, 0},
                                 {30, 18},
                                 {66, 40},
                                 {68, 120},
                                 {68, 215}});
    canvas.line(petal, underglaze.deep, 11);
    canvas.placed({0, 24}, 0, 0.76, [&] { canvas.line(petal, underglaze.edge, 3); });
    for (const double side : {-1, 1})
        canvas.line(spiral({side * 22, 82}, 21, pi / 2, side * 1.8), underglaze.deep, 6);
    paintLeaf(canvas, {0, 108}, pi / 2, 70, 0.9, underglaze);
    canvas.dot({0, 196}, 10, underglaze.deep);
}

/// The vase unrolled, from lip to foot.
QImage porcelain()
{
    Canvas canvas({1536, 1024}, glaze);
    // One more of each motif than fits, so that what spills over one edge enters at the other.
    const auto around = [&](int count, double y, const std::function<void(Chance&, int)>& paint) {
        // With count = 6 the spacing is 256: i = -1 is centred at -128 and repeats index 5,
        // centred at 1408, exactly one picture width away.
        for (int i = -1; i <= count; ++i) {
            // count is added first because -1 % count would be negative.
            const int index = (i + count) % count;
            // Seeded by index and not by i, so the two parts of a motif cut by the edge match.
            Chance chance(index + count);
            canvas.placed({(i + 0.5) * canvas.width() / count, y}, 0, 1,
                          [&] { paint(chance, index); });
        }
    };
    around(10, 136, [&](Chance&, int) { paintLeaf(canvas, {}, -pi / 2, 52, 2.2, underglaze); });
    around(6, 146, [&](Chance& chance, int) { paintCloudCollar(canvas, chance); });
    around(6, 322, [&](Chance& chance, int) {
        paintCloud(canvas, chance, {128, 0}, 56, underglaze);
    });
    around(5, 562, [&](Chance& chance, int index) {
        paintFlowerScroll(canvas, chance, {}, 142, index % 2, underglaze);
        for (const double y : {-150, 150})
            paintFlower(canvas, chance, {154, y * 0.85}, 38, underglaze, glaze);
    });
    around(10, 792, [&](Chance&, int) { paintLotusPanel(canvas); });
    for (const double y : {362, 742}) {
        // Covers what the neighbouring rows spill into the band, from y - 4 to y + 40: 358 to 402
        // and 738 to 782, where the lines below then trace its edges.
        canvas.fillRect(QRectF(0, y - 4, 1536, 44), QBrush(glaze));
        paintMeander(canvas, {0, y + 6, 1536, 24}, 44, underglaze.deep);
    }
    for (const double y : {140, 358, 402, 738, 782, 1010})
        canvas.line({{0, y}, {1536, y}}, underglaze.edge, 4);
    canvas.fillRect(QRectF(0, 0, 1536, 52),
                    linearBlend({0, 30}, {0, 52}, {0x1c2028, glaze})); // The mouth.
    // Cobalt never lies evenly under the glaze.
    canvas.shade([](double x, double y) {
        return glaze.faded(0.2 * ease(0.45, 0.8, clouds(x / 9, y / 9, 2)));
    });
    return canvas.finish();
}

QImage paintVaseCard()
{
    Chance chance(11);
    Canvas card(cardSize);
    card.shade([](double x, double y) {
        return mix(0x2a4f9a, 0x0d1c48,
                   std::hypot(x - 500, y - 520) / 800 + clouds(x / 90, y / 90) * 0.3 - 0.1);
    });
    for (const QPointF& at : chance.scatter(card.area(40), 235))
        paintFlowerScroll(card, chance, at, chance(105, 130), chance() < 0.5,
                          {0x9db4e0, 0x16306e, 0x3d63ae});
    card.glow({520, 560}, 560, Colour(0x0a1638).faded(0.8));
    paintWaves(card, chance, {0, 960, 900, 240}, 82, {0xeef2f4, 0x14306f, 0x4f7ac2});
    paintFigure(card, vaseFigure(),
                {.origin = {525, 1075}, .scale = 1310, .pitch = 9, .ambient = 0.5});
    paintTitleSlip(card, {122, 64}, "青花缠枝莲纹梅瓶", 60, pigment::paper, 0x14275e);
    card.seal({122, 728}, "青岚珍藏", 74);
    return card.finish();
}

void buildVase(BundleWriter& bundle)
{
    bundle.add(BundleWriter::Stage, "Vase", vaseFigure());
    addGround(bundle, BundleWriter::Root, lacquerTray(0x6e1e18, 0.2));
    addIntro(bundle, zitherRun());
}

} // namespace

Figure vaseFigure()
{
    // Painted on the first call and kept, as both the card and the model ask for this figure.
    static const QImage texture = porcelain();
    // Radius and height, from just inside the mouth over the lip at 0.662 down to the foot at 0,
    // the same way as the texture runs.
    const Points profile = {{0.001, 0.63},  {0.036, 0.662}, {0.057, 0.658}, {0.045, 0.636},
                            {0.052, 0.606}, {0.12, 0.585},  {0.178, 0.532}, {0.194, 0.45},
                            {0.175, 0.34},  {0.136, 0.2},   {0.11, 0.09},   {0.112, 0.025},
                            {0.116, 0}};
    // The profile's foot is at height 0, so the body is raised to rest on the stand.
    return {{lathe(profile, 56, 48).moved(0, standHeight, 0), texture, 0.9}, woodenStand(0.15)};
}

Exhibit vase()
{
    return {
        .slug = "vase",
        .name = "青花缠枝莲纹梅瓶",
        .intro =
            "梅瓶小口、丰肩、瘦底，因瓶口仅容一枝梅花而得名。工匠用钴料在素坯上作画，罩上透明釉，"
            "经一千三百度窑火一次烧成。瓶肩垂云，瓶腹莲花枝蔓相缠、连绵不断，寓意生生不息。",
        .english = "This is a plum vase, named for a mouth so small that it holds one branch of "
                   "blossom. It was painted with cobalt, glazed, and fired once at thirteen "
                   "hundred degrees. The endless lotus scroll is a wish for life without end.",
        .background = "黑色渐变",
        .paint = paintVaseCard,
        .content = shows::Model{buildVase}};
}

} // namespace orbicard::demo
