/*
 * Checks how windows cover, block and leave one another, using simulated taps. The fixture shows
 * one screen and counts the taps that arrive at a button on it, so comparing the count before and
 * after tells whether something on top swallowed a tap. The hooks noted by TrialWindow show which
 * lifecycle calls came, and in what order.
 */
#include "TrialWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopUp.h"
#include "support/ui/UiFixture.h"

namespace orbicard {
namespace {

using testing::ElementsAre;

class StackTest : public UiFixture {
protected:
    StackTest()
    {
        screen.show();
        screen.child<Button>("ButtonMy").onClick().add([this] { ++tapsBeneath; });
    }

    bool tapReachesScreen()
    {
        const int before = tapsBeneath;
        user.tap(screen.child("ButtonMy"));
        return tapsBeneath > before;
    }

    TrialWindow screen{"Controls"};
    PopUp<TrialWindow> dialog{"Dialog"};
    int tapsBeneath = 0;
};

TEST_F(StackTest, HooksBracketEachVisiblePeriod)
{
    // The constructor has already shown the screen, so these three steps give the three updates.
    // The repeated show() yields "again", the second hide() yields nothing, and the steps taken
    // while hidden add no update.
    step(3);
    screen.show();
    screen.hide();
    screen.hide();
    step(3);
    screen.show();
    EXPECT_THAT(screen.hooks, ElementsAre("init", "shown", "again", "hide", "shown"));
    EXPECT_EQ(screen.updates, 3);
}

TEST_F(StackTest, APopUpIsShownAndRemovedOnlyWhenItsTweenEnds)
{
    dialog.show();
    EXPECT_DOUBLE_EQ(dialog.scale(), 0.1);
    advance(0.15s);
    // Halfway through the 0.3 seconds the scale is 0.1 + 0.9 × 0.75 = 0.775, as a quadratic
    // ease-out gives.
    EXPECT_NEAR(dialog.scale(), 0.775, 1e-3);
    EXPECT_THAT(dialog.hooks, ElementsAre("init"));
    advance(0.15s);
    EXPECT_THAT(dialog.hooks, ElementsAre("init", "shown"));

    int accepted = 0;
    dialog.child<Button>("yesButton").onClick().add([&] { ++accepted; });
    dialog.setCloseButton(dialog.child<Button>("closeButton"));
    user.tap(dialog.child("closeButton"));
    // The closing tween is still running: the dialog counts as shown but no longer takes taps.
    user.tap(dialog.child("yesButton"));
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(dialog.isShown());

    dialog.show();
    advance(1s);
    EXPECT_THAT(dialog.hooks, ElementsAre("init", "shown", "hide", "shown"));
    dialog.hide();
    advance(0.3s);
    EXPECT_FALSE(dialog.isShown());
}

TEST_F(StackTest, AModalDialogOrAScreenBlocksWhatLiesBeneathButANoticeDoesNot)
{
    TrialWindow notice("Notice");
    notice.show();
    EXPECT_TRUE(tapReachesScreen());

    dialog.show();
    dialog.setModal(true);
    EXPECT_FALSE(tapReachesScreen());
    dialog.hideAtOnce();
    EXPECT_TRUE(tapReachesScreen());

    TrialWindow other("Preview");
    other.show();
    EXPECT_FALSE(tapReachesScreen());
    // Showing a screen that is already open brings it back to the front.
    screen.show();
    EXPECT_TRUE(tapReachesScreen());
}

TEST_F(StackTest, AWindowThatNobodyKeepsCanDisposeItselfFromItsOwnButton)
{
    const Weak<TrialWindow> notice = &ui.open<TrialWindow>("Notice");
    const Weak<Button> button = &notice->child<Button>("Dismiss");
    button->onClick().add([&] {
        // The window has to outlive its own handler: after dispose() the hooks can still be read,
        // and show() adds none.
        notice->dispose();
        notice->show();
        EXPECT_THAT(notice->hooks, ElementsAre("init", "shown", "hide"));
    });

    user.tap(*button);
    EXPECT_FALSE(notice);
    EXPECT_FALSE(button);
    EXPECT_THAT(ui.windows(), ElementsAre(&screen));
}

TEST_F(StackTest, WindowsAndTheSceneFollowTheSystemWindowsSize)
{
    dialog.show();
    user.showWindow({360, 800});
    // The scale is the smaller of width / 750 and height / 1334. Here it is 360 / 750 = 0.48, and
    // 800 / 0.48 ≈ 1667; below, the height decides, and 768 × 1334 / 1024 = 1000.5 rounds to 1001.
    EXPECT_EQ(screen.content().size().toSize(), QSize(750, 1667));

    user.showWindow({768, 1024});
    EXPECT_EQ(screen.content().size().toSize(), QSize(1001, 1334));
    EXPECT_EQ(user.centreOf(dialog.content()), QPoint(384, 512));
    EXPECT_EQ(scene.screenSize(), QSize(768, 1024));

    user.pressAt({5, 5});
    EXPECT_TRUE(Input::current().pointerWentDown());
    user.release();
}

} // namespace
} // namespace orbicard
