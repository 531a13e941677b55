/*
 * Grows a plum tree in ink from a few hand-set boughs and paints it under a moon, for the card and
 * for a larger picture. A bough paints itself, then sprouts twigs, which are boughs again with one
 * generation fewer, until none are left. On the way, thin wood notes places for blossoms in a
 * shared list, and these are painted only when the whole tree stands. The random draws do not
 * depend on the enlargement, so both pictures show the same tree.
 */
#include "demo/content/exhibits/Exhibits.h"

namespace orbicard::demo {
namespace {

/// A plum tree in ink. Branches are painted as they grow; the blossoms come last, on top.
class PlumTree {
public:
    explicit PlumTree(Canvas& canvas) : m_canvas(canvas) {}

    /// A bough through `knots` that thins from `width` to a tip and sprouts twigs.
    void bough(const Points& knots, double width, int generations)
    {
        Points line;
        const double seed = m_chance(0, 99);
        // Eight points are taken from each stretch between knots, so nine knots give 64. The
        // jitter grows with the width: about 3 pixels either way for a trunk of 84.
        for (qsizetype i = 1; i < knots.size(); ++i) {
            // Straight between the knots: plum wood turns in elbows.
            for (double t = 0; t < 1; t += 0.125)
                line << knots[i - 1] + (knots[i] - knots[i - 1]) * t +
                            m_chance.within({-1, -1, 2, 2}) * (width / 26);
        }
        // The width at `t`, from 0 at the foot to 1 at the tip, where only 1.5 is left. The seed
        // drawn above gives each bough its own swellings.
        const auto widthAt = [&](double t) {
            return 1.5 + width * (1 - t) * (0.75 + 0.5 * noise(t * 16, seed));
        };
        m_canvas.shape(ribbon(line, widthAt), Colour(0x26221f).faded(0.93));
        // Twigs are at most 10 wide, so only the main boughs get this texture.
        if (width > 14)
            dryBrush(line, widthAt);

        // Starts at 4 because the direction below looks three points back, and stops early because
        // it looks one point ahead. The stride is at least 3, which keeps twigs and blossoms from
        // crowding.
        for (qsizetype i = 4; i + 1 < line.size(); i += static_cast<int>(m_chance(3, 8))) {
            const double girth = widthAt(static_cast<double>(i) / line.size());
            if (girth < 12 && m_chance() < 0.62)
                m_blossoms << line[i] + m_chance.within({-13, -13, 26, 26});
            // With two generations left a twig sprouts in 85 of 100 cases, with one in 40, with
            // none never; this is what ends the recursion.
            if (generations > 0 && m_chance() < (generations > 1 ? 0.85 : 0.4)) {
                // Measured over four steps, so that the jitter of single points hardly turns the
                // twig.
                const QPointF step = line[i + 1] - line[i - 3];
                twig(line[i], std::atan2(step.y(), step.x()), std::min(girth * 0.6, 10.0),
                     generations - 1);
            }
        }
    }

    // Paints the collected blossoms, about three in ten of them as buds. Call it once, after the
    // last bough: wood painted later would cover the flowers, and the list is not emptied.
    void bloom()
    {
        for (const QPointF& at : m_blossoms) {
            if (m_chance() < 0.3) {
                m_canvas.shape(circle(at, m_chance(4, 8)),
                               radialBlend(at, 9, {0xe8707a, 0xb01e30}));
                m_canvas.dot(at + QPointF(2, 6), 2.6, pigment::ink);
            } else {
                m_canvas.placed(at, m_chance(0, fullTurn), m_chance(0.75, 1.25),
                                [&] { blossom(); });
            }
        }
    }

private:
    // Leaves the parent at 0.5 to 1.1 radians to either side. Each stretch strays from that same
    // heading, not from the stretch before it, so a twig bends but does not curl back. With
    // `generations` at 1 it has three stretches, at 0 two.
    void twig(QPointF from, double heading, double width, int generations)
    {
        heading += (m_chance() < 0.5 ? -1 : 1) * m_chance(0.5, 1.1);
        Points knots = {from};
        for (int i = 0; i < 2 + generations; ++i)
            knots << knots.back() + polar(m_chance(30, 66), heading + m_chance(-0.35, 0.35));
        bough(knots, width, generations);
    }

    /// The paper that a fast, half-dry brush leaves bare, and dots of moss.
    void dryBrush(const Points& line, const std::function<double(double)>& widthAt)
    {
        for (qsizetype i = 0; i + 5 < line.size(); ++i) {
            const double girth = widthAt(static_cast<double>(i + 4) / line.size());
            // The number of bare streaks follows the girth: ten where the wood is 70 wide, one
            // near the tip.
            for (int hair = 0; hair < girth / 7; ++hair) {
                const QPointF aside = polar(girth * m_chance(0, 0.4), m_chance(0, fullTurn));
                m_canvas.stroke({line[i] + aside, line[i + 1] + aside, line[i + 2] + aside},
                                pigment::paper.faded(m_chance(0.1, 0.5)), m_chance(1, 4));
            }
            m_canvas.dot(line[i] + polar(girth * 0.6, m_chance(0, fullTurn)), m_chance(1, 4),
                         pigment::ink);
        }
    }

    void blossom()
    {
        // Flattens the flower as if seen at a slant. It changes the canvas itself, so this method
        // must run inside placed(), as bloom() does.
        m_canvas.scale(1, m_chance(0.7, 1));
        const Colour red = mix(0xc42438, 0xee8c94, m_chance());
        for (int petal = 0; petal < 5; ++petal) {
            m_canvas.shape(circle(polar(10.5, petal * fullTurn / 5), m_chance(7.5, 9.5)),
                           radialBlend({}, 19, {0xfbe6dc, mix(red, 0xfbe6dc, 0.3), red}),
                           Colour(0x8c1426).faded(0.6), 0.8);
        }
        for (int stamen = 0; stamen < 9; ++stamen) {
            const QPointF tip = polar(m_chance(6, 11), stamen * fullTurn / 9);
            m_canvas.line({{}, tip}, 0x5a1418, 0.6);
            m_canvas.dot(tip, 1.3, 0xf2c53d);
        }
    }

    Canvas& m_canvas;
    // A fixed seed, so the tree grows the same way each time. One more draw anywhere would reshape
    // all that grows after it.
    Chance m_chance{21};
    Points m_blossoms;
};

QImage paintPlum(double enlargement)
{
    Canvas sheet(cardSize * enlargement);
    sheet.shade([&](double x, double y) {
        // Shading works in pixels of the enlarged sheet, so these are brought back to card units.
        // The tree and the writing get the same effect from placed() below.
        x /= enlargement;
        y /= enlargement;
        // The moon is bare paper, left by a wash around it.
        const double fromMoon = std::hypot(x - 590, y - 400) - 235;
        // Inside the moon the distance is negative, the first factor is 0 and the paper stays
        // bare. Outside, the wash sets in within 2 units and thins out towards 520.
        const double wash = ease(0, 2, fromMoon) * ease(520, -80, fromMoon) *
                            (0.25 + 0.7 * clouds(x / 170, y / 80));
        return mix(0xf8f2e2, 0x94a3a2, wash);
    });
    sheet.placed({}, 0, enlargement, [&] {
        PlumTree tree(sheet);
        tree.bough({{930, 1190},
                    {760, 1060},
                    {700, 900},
                    {560, 830},
                    {520, 660},
                    {580, 520},
                    {500, 370},
                    {540, 220},
                    {480, 70}},
                   84, 2);
        // The side boughs start on or close to the trunk, so that they seem to grow out of it.
        tree.bough({{720, 960}, {580, 1010}, {450, 950}, {320, 1020}, {190, 980}, {60, 1070}}, 34,
                   2);
        tree.bough({{560, 820}, {420, 760}, {330, 790}, {230, 690}, {90, 700}}, 28, 2);
        tree.bough({{700, 910}, {770, 740}, {730, 600}, {800, 440}, {770, 290}, {830, 130}}, 27, 2);
        tree.bloom();
        sheet.columns({292, 104}, "墨梅", 76, pigment::ink);
        sheet.columns({208, 86}, "我家洗砚池头树 朵朵花开淡墨痕 不要人夸好颜色 只留清气满乾坤", 33,
                      pigment::ink);
        sheet.seal({66, 390}, "清气乾坤", 56);
        sheet.seal({420, 1135}, "青岚珍藏", 66);
    });
    sheet.age(0.8);
    return sheet.finish();
}

} // namespace

Exhibit plumBlossom()
{
    return {.slug = "plum",
            .name = "月下寒梅图",
            .intro = "梅花凌寒独放，与兰、竹、菊并称“四君子”。画梅先画枝：老干用枯笔擦出飞白，新枝"
                     "则一笔挺出，"
                     "再以胭脂点花。那一轮明月并未着笔，只用淡墨染出四周的夜色，这便是“烘云托月”。"
                     "画上题的是元代王冕的《墨梅》诗。",
            .background = "砖墙",
            .outOfCard = false,
            .paint = [] { return paintPlum(1); },
            .content = shows::Picture{[] { return paintPlum(1.4); }}};
}

} // namespace orbicard::demo
