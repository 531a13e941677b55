/*
 * Scans demo cards one after another, takes screenshots on and off the card, and measures where
 * the content is drawn by its colour. Whether content may stay on screen without its card is read
 * from Current::OpenOffCardMode, which the scanned card decides.
 */
#include "ArFixture.h"
#include "platform/scene/content/MeshView.h"

namespace orbicard {
namespace {

/// The test camera sees in grey, so whatever has a colour is content.
QRect colouredArea(const QImage& picture)
{
    // Samples every fourth pixel both ways and grows a box round the coloured ones. The box stays
    // null when nothing is coloured.
    QRect area;
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) {
            if (picture.pixelColor(x, y).hsvSaturation() > 60)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

using ContentWindowTest = ArFixture;

TEST_F(ContentWindowTest, ContentIsDrawnOnItsCardAndFitsTheScreenOffIt)
{
    startScanning();
    // The catalogue panel has colours of its own and would be counted as content.
    panel(UIPanelType::ListAtlasPanel).hideAtOnce();
    for (const QString card : {"vase", "saturn", "planets", "jellyfish", "moon"}) {
        SCOPED_TRACE(qPrintable(card));
        scanCard(card);
        ASSERT_TRUE(runUntil([] {
            return std::ranges::any_of(model().componentsBelow<MeshView>(), &MeshView::isRunning);
        }));
        for (int i = 0; i < 5; ++i)
            jump(0.3s);
        const QImage onCard = user.screenshot(card + "-on-card");
        EXPECT_TRUE(colouredArea(onCard).contains(onCard.rect().center()));

        hideCard();
        jump(0.3s);
        const QImage offCard = user.screenshot(card + "-off-card");
        const QRect area = colouredArea(offCard);
        if (Current::OpenOffCardMode) {
            // Content off its card must span over a fifth of the screen's width in both directions
            // and keep 8 pixels clear of the edges.
            EXPECT_GT(std::min(area.width(), area.height()), offCard.width() / 5);
            EXPECT_TRUE(offCard.rect().adjusted(8, 8, -8, -8).contains(area));
        } else {
            EXPECT_TRUE(area.isNull());
        }
    }
}

} // namespace
} // namespace orbicard
