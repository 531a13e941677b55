#include "platform/render/Viewport.h"

#include <gtest/gtest.h>

#include <numeric>

namespace orbicard {
namespace {

constexpr QSize screen(540, 960);

/// A side is a whole number of quarters of the screen's, or the screen's own.
bool isWholeSteps(int length, int available)
{
    const int step = (available + 3) / 4;
    return length == available || length % step == 0;
}

// Content that flies in grows from a speck to most of the screen and back, a pixel or so a frame.
// Every size that its view takes costs render buffers and shader programs for as long as the view
// lives, so the view grows in coarse steps and never gives back what it once needed.
TEST(ViewportTest, AViewGrowsInQuartersOfTheScreenAndKeepsItsSize)
{
    const Viewport viewport(screen, 60);
    QSize present;
    QSize largest;
    std::vector<int> reaches(100);
    std::iota(reaches.begin(), reaches.end(), 1);
    reaches.insert(reaches.end(), reaches.rbegin(), reaches.rend());

    for (const int reach : reaches) {
        const QRect needed(screen.width() / 2 - 2 * reach, screen.height() / 2 - 3 * reach,
                           5 * reach, 7 * reach);
        const QRect area = viewport.steadyAreaAround(needed & QRect({}, screen), present);

        EXPECT_TRUE(area.contains(needed & QRect({}, screen))) << reach;
        EXPECT_TRUE(QRect({}, screen).contains(area)) << reach;
        EXPECT_TRUE(isWholeSteps(area.width(), screen.width())) << area.width();
        EXPECT_TRUE(isWholeSteps(area.height(), screen.height())) << area.height();
        EXPECT_GE(area.width(), present.width());
        EXPECT_GE(area.height(), present.height());
        present = area.size();
        largest = largest.expandedTo(present);
    }
    EXPECT_EQ(present, largest);
}

TEST(ViewportTest, AnAreaAtTheEdgeStaysOnTheScreen)
{
    const Viewport viewport(screen, 60);
    for (const QRect needed :
         {QRect(500, 900, 40, 60), QRect(0, 0, 10, 10), QRect(0, 0, 540, 960)}) {
        const QRect area = viewport.steadyAreaAround(needed, {});
        EXPECT_TRUE(area.contains(needed));
        EXPECT_TRUE(QRect({}, screen).contains(area));
    }
}

} // namespace
} // namespace orbicard
