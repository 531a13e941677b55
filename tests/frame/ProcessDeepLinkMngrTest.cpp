/*
 * Feeds links to the deep link intake, at launch and while it runs, and checks which numbers it
 * keeps. addIntake() puts the component into a scene, where it reads the launch link at once and
 * then listens for onLinkOpened. Two tests call ParseDeepLink() directly to check its splitting
 * and unescaping.
 */
#include "frame/ProcessDeepLinkMngr.h"
#include "platform/scene/Scene.h"
#include "support/LoopFixture.h"
#include "support/device/TestDevice.h"

namespace orbicard {
namespace {

using testing::ElementsAre;
using testing::Pair;

class DeepLinkTest : public LoopFixture {
protected:
    ProcessDeepLinkMngr& addIntake()
    {
        return scene.create("DeepLinks").addComponent<ProcessDeepLinkMngr>();
    }

    TestDevice device;
    Scene scene;
};

TEST_F(DeepLinkTest, ALaterLinkReplacesOnlyTheNumbersThatItCarries)
{
    // The launch link must be set before the intake is added, since that is when it is read.
    device.setLaunchUrl("orbicard://album?num=A1&card=c1");
    const ProcessDeepLinkMngr& intake = addIntake();
    EXPECT_THAT(logged(),
                ElementsAre("Url: orbicard://album?num=A1&card=c1", "Type: Album", "Name: album",
                            "Parameter: num = A1", "Parameter: card = c1"));

    // The kind is unknown, yet the number is taken: "B%202" is "B", an escaped space and "2". The
    // empty card leaves c1 in place.
    device.onLinkOpened.raise("other://anything?num=B%202&card=");
    EXPECT_EQ(intake.deeplinkNumURL, "B 2");
    EXPECT_EQ(intake.deeplinkCardNum, "c1");
    EXPECT_TRUE(intake.hasUnopenedLink);
}

TEST_F(DeepLinkTest, AMalformedLinkChangesNothing)
{
    const ProcessDeepLinkMngr& intake = addIntake();
    // Among these, a pair needs exactly one "=", keys are compared with their case and before
    // unescaping, so "%6eum" is not "num", and "://" has to come before the "?".
    for (const QString link : {"", "album?num=1", "orbicard://album", "orbicard://?", "o://a?num",
                               "o://a?num=1=2", "o://a?Num=1", "o://a?%6eum=1", "o?num=1&x://a"}) {
        device.onLinkOpened.raise(link);
        EXPECT_TRUE(intake.deeplinkNumURL.isNull() && !intake.hasUnopenedLink)
            << link.toStdString();
    }
}

TEST_F(DeepLinkTest, ARepeatedKeyKeepsItsPlaceAndTakesTheLastValue)
{
    // The kind ignores case, the empty pair between "&&" is skipped, a plus stays a plus, and a
    // later "?://" belongs to the value.
    const auto link = ProcessDeepLinkMngr::ParseDeepLink("x://CARD?a=1&&b=%e9%9d%92+?://&a=2");
    EXPECT_EQ(link.kind, ProcessDeepLinkMngr::DeepLinkType::Card);
    EXPECT_THAT(link.parameters, ElementsAre(Pair("a", "2"), Pair("b", "青+?://")));
}

TEST_F(DeepLinkTest, APercentSignThatBeginsNoEscapeIsKept)
{
    // "%41" becomes "A", while "%zz" has no hex digits and "%4" ends too early, so both stay as
    // written.
    EXPECT_THAT(ProcessDeepLinkMngr::ParseDeepLink("x://album?num=A%zz%41%4").parameters,
                ElementsAre(Pair("num", "A%zzA%4")));
}

TEST_F(DeepLinkTest, ASecondIntakeNeverTakesOver)
{
    const ProcessDeepLinkMngr& first = addIntake();
    // Held weakly because the second intake is expected to be gone after the step.
    const Weak<ProcessDeepLinkMngr> second = &addIntake();
    step();
    EXPECT_FALSE(second);
    EXPECT_EQ(ProcessDeepLinkMngr::Instance.get(), &first);
}

} // namespace
} // namespace orbicard
