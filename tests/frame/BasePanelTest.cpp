/*
 * Checks the order in which panels call their hooks when one gives way to another, lies over
 * another or has its animation stopped. RecordingPanel writes each hook into a list shared by both
 * panels, and the tests compare that list. The fixture registers one panel with an entry animation
 * and one without, and shows the latter before each test.
 */
#include "frame/BasePanel.h"
#include "platform/ui/Transition.h"
#include "support/ui/UiFixture.h"

namespace orbicard {
namespace {

using testing::ElementsAre;

constexpr UIPanelType still = UIPanelType::ListAtlasPanel;
constexpr UIPanelType animated = UIPanelType::MyPagePanel;

/// Writes its hooks into a list that it shares with the other panels.
class RecordingPanel : public BasePanel {
public:
    RecordingPanel(const QString& name, UIPanelType type, UIMananger& registry, QStringList& calls)
        : BasePanel("Panel_" + name, type, registry), m_name(name), m_calls(calls)
    {
    }

private:
    // Records whether the content was already there when the controls were bound, since binding
    // needs it.
    void OnInitPanel() override { record(hasContent() ? "bound" : "bound without content"); }
    void OnShown() override { record("shown"); }
    void OnHide() override { record("hidden"); }
    void OnUpdate() override { record("updated"); }
    void record(const QString& hook) { m_calls << m_name + ' ' + hook; }

    QString m_name;
    QStringList& m_calls;
};

class BasePanelTest : public UiFixture {
protected:
    BasePanelTest()
    {
        add("Still", still);
        add("Animated", animated);
        panel(still).show();
        // Drops the hooks of the first show, so "Still bound" is missing from the lists below:
        // that panel was bound here already.
        calls.clear();
    }

    void add(const QString& name, UIPanelType type)
    {
        // The registry owns the panels, while each panel keeps references to the registry and to
        // the list.
        registry.UIPanelDict[type] = std::make_unique<RecordingPanel>(name, type, registry, calls);
    }

    BasePanel& panel(UIPanelType type) { return registry.panel(type); }

    QStringList calls;
    // Declared after calls, so the registry and its panels are destroyed before the list they
    // write to.
    UIMananger registry{{}, {}};
};

TEST_F(BasePanelTest, TheCallerHidesBeforeTheOtherShowsAndControlsAreBoundOnce)
{
    panel(still).ToOtherPanel(animated);
    EXPECT_TRUE(panel(animated).fillsRoot());
    panel(animated).ToOtherPanel(still);
    // On its second show the still panel is not bound again.
    EXPECT_THAT(calls, ElementsAre("Still hidden", "Animated bound", "Animated shown",
                                   "Animated hidden", "Still shown"));
}

TEST_F(BasePanelTest, ThePanelBeneathAnOverlayKeepsUpdating)
{
    panel(still).ToBackPanel(animated);
    // Leaves out the hooks of the opening, so that a single step of updates remains.
    calls.clear();
    step();
    // Which panel updates first is left open.
    EXPECT_THAT(calls, testing::UnorderedElementsAre("Still updated", "Animated updated"));
}

TEST_F(BasePanelTest, AVeilIsLiftedOnlyWhereThereIsAnAnimationToStop)
{
    panel(still).ToBackPanel(animated);
    const Transition& entry = panel(animated).child<Transition>("Animation");
    ASSERT_TRUE(entry.isPlaying());

    // The type passed in decides which panel is affected, not the panel that is called. The
    // animated one shows its content and loses the veil; the still one has no animation to stop
    // and stays veiled.
    for (const UIPanelType type : {animated, still}) {
        panel(still).StopAnimation(type);
        EXPECT_EQ(panel(type).child("MainGroup").isVisible(), type == animated);
        EXPECT_EQ(panel(type).child("AnimationBg").isVisible(), type == still);
    }
    EXPECT_FALSE(entry.isPlaying());
}

} // namespace
} // namespace orbicard
