/*
 * Moves between panels from the catalogue of a launched app, and reads the effect from the
 * recorded analytics calls, the stack of windows and the panel's transition.
 */
#include "platform/ui/Transition.h"
#include "support/app/ScreenFixture.h"

namespace orbicard {
namespace {

using testing::ElementsAre;
using enum UIPanelType;

class NavigationTest : public ScreenFixture {
protected:
    NavigationTest()
    {
        launch();
        // Drops what the launch recorded, so that a test can match the complete list of calls.
        device->analytics().calls.clear();
    }

    BasePanel& catalogue() { return panel(UIPanelType::ListAtlasPanel); }
};

TEST_F(NavigationTest, GoingToItselfHidesShowsAndPlaysTheEntryAgain)
{
    catalogue().ToOtherPanel(ListAtlasPanel);
    EXPECT_THAT(device->analytics().calls, ElementsAre("end 图录列表", "begin 图录列表"));
    EXPECT_TRUE(catalogue().transition->isPlaying());

    // An unknown name leaves the panel without a transition, even though one was playing.
    catalogue().EnterPanel("NoSuchTransition");
    EXPECT_FALSE(catalogue().transition);
}

TEST_F(NavigationTest, OverlaysLeaveTheirOpenerShownAndOnlyTheBusyKindIsModal)
{
    catalogue().ToBackPanel(ListAtlasDetailsPanel);
    catalogue().ToDownLoading(LoginTips);
    EXPECT_THAT(UiRoot::current().windows(),
                ElementsAre(&catalogue(), &panel(ListAtlasDetailsPanel), &panel(LoginTips)));
    EXPECT_FALSE(panel(ListAtlasDetailsPanel).isModal());
    EXPECT_TRUE(panel(LoginTips).isModal());
}

TEST_F(NavigationTest, LiftingAVeilLeavesAPanelThatWasNeverShownAlone)
{
    ASSERT_FALSE(panel(MyPagePanel).hasContent());
    catalogue().EnterPanel("Animation");
    // Taken before StopAnimation empties the caller's transition, as the entry cannot be reached
    // through it afterwards.
    const Transition& entry = *catalogue().transition;
    catalogue().StopAnimation(MyPagePanel);
    EXPECT_FALSE(catalogue().transition) << "the panel has no content, so no transition either";
    EXPECT_TRUE(entry.isPlaying()) << "the caller's own entry plays on";

    // Hidden first, so that the check proves StopAnimation itself shows the content again.
    catalogue().child("MainGroup").setVisible(false);
    catalogue().StopAnimation(ListAtlasPanel);
    EXPECT_TRUE(shows("MainGroup") && !shows("AnimationBg"));
}

} // namespace
} // namespace orbicard
