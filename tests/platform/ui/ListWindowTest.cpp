/*
 * Drives the lists of a trial window by scroll calls, drags, flicks and taps, and checks which
 * items are in view, where they stand and how many buttons were used. numbered() gives a list a
 * renderer that writes the index as the item's text, so onScreen() can read back the order. The
 * set everUsed tells whether buttons are reused, and renders counts the calls. Positions are in
 * design units, at first twice the window's pixels.
 */
#include "TrialWindow.h"
#include "frame/ScrollPaneHeader.h"
#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "support/ui/UiFixture.h"

#include <QQuickWindow>
#include <QTest>

#include <set>

namespace orbicard {
namespace {

using testing::ElementsAre;

class ListTest : public UiFixture {
protected:
    ListTest()
    {
        // The pull test casts the grid's header to this class by reference, which throws if the
        // header was built as another one.
        ui.packages().setComponentClass<ScrollPaneHeader>(ScrollPaneHeader::url);
        user.showWindow({375, 667}); // exactly half the design size
        screen.show();
    }

    List& numbered(const QString& name)
    {
        auto& list = screen.child<List>(name);
        list.setRenderer([this](int index, Button& item) {
            item.setText(QString::number(index));
            // A button used again adds nothing here, so filling 100, 3, 0 and again 100 items
            // leaves 100 in the set.
            everUsed.insert(&item);
            ++renders;
        });
        return list;
    }

    static QStringList onScreen(const List& list)
    {
        QStringList texts;
        for (const Button* item : list.items()) {
            if (item->isOnScreen())
                texts << item->text();
        }
        return texts;
    }

    static double offCentre(const List& list, const Widget& item)
    {
        // Positive when the middle of the view lies right of the item's. At scroll position 100 a
        // view 750 wide has its middle at 475, as has an item 350 wide at x 300.
        return list.scrollPosition() + list.width() / 2 - (item.x() + item.width() / 2);
    }

    TrialWindow screen{"Lists"};
    std::set<Button*> everUsed;
    int renders = 0;
};

TEST_F(ListTest, APlainListRendersEveryItemButDrawsOnlyThoseInView)
{
    List& grid = numbered("Grid");
    grid.setCount(1000);
    EXPECT_EQ(renders, 1000);
    EXPECT_THAT(onScreen(grid), ElementsAre("0", "1", "2", "3", "4", "5"));
    EXPECT_EQ(grid.itemAt(3)->position(), QPointF(385, 330));
    EXPECT_EQ(grid.itemAt(3)->width(), 335);

    grid.scrollTo(500);
    EXPECT_EQ(grid.firstInView(), 500);
    EXPECT_EQ(onScreen(grid).size(), 8);
    // Being scrolled out of view must not change what isVisible() answers.
    EXPECT_TRUE(grid.itemAt(0)->child("icon").isVisible());
    EXPECT_EQ(renders, 1000);

    grid.scrollTo(0, List::Scroll::Animated);
    advance(1s);
    EXPECT_EQ(grid.scrollPosition(), 0);
}

TEST_F(ListTest, AShorterFillReusesItemsAndScrollsBackIntoRange)
{
    List& grid = numbered("Grid");
    grid.setCount(100);
    Button* second = grid.itemAt(1);
    Button* last = grid.itemAt(99);
    grid.scrollTo(99);

    grid.setCount(3);
    EXPECT_THAT(onScreen(grid), ElementsAre("0", "1", "2"));
    EXPECT_EQ(grid.itemAt(1), second);
    // The pointer must still be good: a shorter fill sets spare buttons aside for the next longer
    // one.
    EXPECT_EQ(grid.indexOf(*last), -1);

    grid.setCount(0);
    EXPECT_EQ(grid.firstInView(), -1);
    grid.setCount(100);
    EXPECT_EQ(everUsed.size(), 100u);
}

TEST_F(ListTest, ATapClicksTheItemThenTheListButADragScrolls)
{
    List& grid = numbered("Grid");
    grid.setCount(40);
    QStringList heard;
    grid.itemAt(3)->onClick().add([&] { heard << "item"; });
    grid.onItemClick().add([&](Button& item) { heard << QString::number(grid.indexOf(item)); });

    user.tap(*grid.itemAt(3));
    user.drag(*grid.itemAt(3), {0, -400});
    // Only the tap is heard; the drag must not click the item it began on.
    EXPECT_THAT(heard, ElementsAre("item", "3"));
    EXPECT_EQ(grid.firstInView(), 2);
}

TEST_F(ListTest, ItemsMayTakeHeightsOfTheirOwnWhenRenderedOrLater)
{
    auto& grid = screen.child<List>("Grid");
    grid.makeVirtual();
    grid.setRenderer([](int index, Button& item) { item.setHeight(index == 1 ? 150 : 100); });
    grid.setCount(1000);
    // A row is as high as its tallest item, so item 1 with its 150 sets where the second row
    // starts, though item 0 is 100 high.
    EXPECT_EQ(grid.itemAt(2)->position().y(), 30 + 150 + 20);
    EXPECT_EQ(grid.items().size(), 12u);

    grid.itemAt(0)->setHeight(500);
    EXPECT_EQ(grid.itemAt(2)->position().y(), 30 + 500 + 20);
    // The taller first row pushes two rows out of view, and the virtual list gives up their four
    // items.
    EXPECT_EQ(grid.items().size(), 8u);
}

TEST_F(ListTest, ALoopingListOfAThousandKeepsOnlyThoseInView)
{
    List& carousel = numbered("Carousel");
    carousel.makeLooping();
    carousel.setCount(1000);
    // An index past the end goes round: 1000 means item 0, shown between its neighbours.
    carousel.scrollTo(1000);
    EXPECT_THAT(onScreen(carousel), ElementsAre("999", "0", "1"));

    user.drag(carousel, {300, 0});
    advance(1s);
    EXPECT_THAT(onScreen(carousel), ElementsAre("998", "999", "0"));
    EXPECT_EQ(carousel.firstInView(), 999);
    EXPECT_NEAR(offCentre(carousel, *carousel.itemAt(999)), 0, 0.1);

    for (int i = 0; i < 10; ++i) {
        user.flick(carousel, {-150, 0});
        advance(0.5s);
    }
    // Ten flicks of at least one item each lead from 999 round to 9 or further.
    EXPECT_GE(carousel.firstInView(), 9);
    EXPECT_LT(carousel.firstInView(), 50);
    EXPECT_NEAR(offCentre(carousel, *carousel.itemAt(carousel.firstInView())), 0, 0.1);
    // Three items are in view at rest, which leaves one spare button for the moves between.
    EXPECT_LE(everUsed.size(), 4u);
}

TEST_F(ListTest, ALoopNeverRunsOut)
{
    List& carousel = numbered("Carousel");
    carousel.makeLooping();
    carousel.setCount(100);
    for (int hop = 1; hop <= 15; ++hop) {
        carousel.scrollTo(hop * 40, List::Scroll::Animated);
        advance(0.5s);
        // Hop 3 asks for 120 and must land on 20; hop 15 asks for 600, six whole rounds, and lands
        // on 0.
        ASSERT_EQ(carousel.firstInView(), hop * 40 % 100);
    }
}

TEST_F(ListTest, AFingerTapsAndScrollsAsTheMouseDoes)
{
    List& grid = numbered("Grid");
    grid.setCount(40);
    int clicks = 0;
    grid.onItemClick().add([&] { ++clicks; });
    const std::unique_ptr<QPointingDevice> screenGlass(QTest::createTouchDevice());
    // The touch sequence sends its event when it is destroyed, at the end of the calling
    // statement. Kept in a variable, it would send too late.
    const auto finger = [&] { return QTest::touchEvent(&ui.systemWindow(), screenGlass.get()); };

    QPoint at = user.centreOf(*grid.itemAt(4));
    finger().press(0, at);
    finger().release(0, at);
    EXPECT_EQ(clicks, 1);

    finger().press(0, at);
    for (int i = 0; i < 10; ++i) {
        at.ry() -= 20;
        finger().move(0, at);
        (void)ui.capture(); // Qt holds a finger's moves back until it draws
    }
    finger().release(0, at);
    EXPECT_GT(grid.scrollPosition(), 100);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListTest, ACarouselKeepsItsItemWhenTheWindowChangesSize)
{
    List& carousel = numbered("Carousel");
    carousel.makeLooping();
    carousel.setCount(7);
    carousel.scrollTo(4);

    user.showWindow({768, 1024});
    step();
    EXPECT_EQ(carousel.firstInView(), 4);
    EXPECT_NEAR(offCentre(carousel, *carousel.itemAt(4)), 0, 0.1);

    carousel.setCount(1);
    // A single item also fills the places of its neighbours; itemAt(0) must give the middle one.
    EXPECT_THAT(onScreen(carousel), ElementsAre("0", "0", "0"));
    EXPECT_NEAR(offCentre(carousel, *carousel.itemAt(0)), 0, 0.1);
}

TEST_F(ListTest, APullReachesTheHeaderWhichIsHeldOpenUntilLetGo)
{
    List& grid = numbered("Grid");
    grid.setCount(2);
    auto& header = dynamic_cast<ScrollPaneHeader&>(grid.header());
    int refreshes = 0;
    grid.onPulledDown().add([&] {
        // Without this guard the second long pull would count again while the first refresh still
        // runs.
        if (!header.ReadyToRefresh())
            return;
        ++refreshes;
        header.SetRefreshStatus(ScrollPaneHeader::Refreshing);
        grid.holdHeader(header.designSize().height());
    });

    user.drag(grid, {0, 130});
    advance(1s);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(header.height(), 0);

    for (int pull = 0; pull < 2; ++pull) {
        user.drag(grid, {0, 380});
        advance(1s);
        EXPECT_EQ(refreshes, 1);
        EXPECT_EQ(header.height(), 96);
    }
    user.screenshot("lists");

    header.SetRefreshStatus(ScrollPaneHeader::Refreshed);
    grid.holdHeader(60);
    advance(1s);
    EXPECT_EQ(header.height(), 60);

    header.SetRefreshStatus(ScrollPaneHeader::Normal);
    grid.holdHeader(0);
    advance(1s);
    EXPECT_EQ(grid.scrollPosition(), 0);

    // A refresh that fails while the list is still springing back.
    user.drag(grid, {0, 380});
    // Two frames are too few for the spring to settle, so the hold is lifted midway. The list must
    // still come to rest at 0, not at the height held before.
    step(2);
    header.SetRefreshStatus(ScrollPaneHeader::Normal);
    grid.holdHeader(0);
    advance(2s);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(grid.scrollPosition(), 0);
    EXPECT_FALSE(header.ReadyToRefresh());
}

TEST_F(ListTest, APullBeyondTheEndReachesTheFooter)
{
    List& grid = numbered("Grid");
    grid.setCount(8);
    // The footer lies past the last item, so the list has to stand at its end before a short drag
    // can reach it.
    grid.scrollTo(7);
    grid.onPulledUp().add([&] {
        grid.footer().child<Controller>("c1").setIndex(1);
        grid.holdFooter(grid.footer().designSize().height());
    });

    user.drag(grid, {0, -200});
    advance(1s);
    EXPECT_EQ(grid.footer().height(), 96);
    grid.holdFooter(0);
    advance(1s);
    EXPECT_FALSE(grid.footer().isVisible());
}

TEST_F(ListTest, APackageCanGiveAListItsItems)
{
    // No renderer or count is set here, so both texts come from the package.
    EXPECT_THAT(onScreen(screen.child<List>("Words")), ElementsAre("山", "水"));
}

} // namespace
} // namespace orbicard
