/*
 * Checks widgets through a "Controls" window that the fixture has already shown, working them by
 * simulated fingers, keys and time. Handlers added to a widget record what it reports, and the
 * tests compare that record and the widget's own state with what was done to it. The last test
 * puts in a loader class of its own to count the uses of a texture.
 */
#include "TrialWindow.h"
#include "platform/media/SoundPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Loader.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UiError.h"
#include "support/ui/UiFixture.h"

#include <QVariant>

namespace orbicard {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WidgetTest : public UiFixture {
protected:
    WidgetTest() { screen.show(); }

    TrialWindow screen{"Controls"};
};

TEST_F(WidgetTest, LookUpGoesThroughGroupsButNotIntoButtonsAndFailsLoudly)
{
    EXPECT_TRUE(screen.findChild<Button>("ButtonScanIt"));
    EXPECT_EQ(screen.content().firstChild<Controller>()->name(), "Tabs");
    // An "icon" does exist, inside the button "Cover", so this failure shows that the search stops
    // at a button.
    EXPECT_THAT([&] { (void)screen.child("icon"); },
                ThrowsMessage<UiError>(AllOf(HasSubstr("icon"), HasSubstr("Controls"))));
    EXPECT_THAT([&] { (void)screen.child<Slider>("Yes"); },
                ThrowsMessage<UiError>(HasSubstr("another kind")));
    // The constructor merely loads the package; OnInit asks for the component, so the exception
    // leaves through show().
    EXPECT_THROW(TrialWindow("Absent").show(), UiError);
}

TEST_F(WidgetTest, VisibilityIsAWidgetsOwnSwitchEvenInsideAHiddenGroup)
{
    screen.hide();
    EXPECT_TRUE(screen.child("On").isVisible());
    EXPECT_FALSE(screen.child("Off").isVisible());
    screen.child("Off").setVisible(true);
    EXPECT_TRUE(screen.child("Off").isVisible());

    screen.show();
    EXPECT_FALSE(screen.child("Group").isVisible());
    // Its own switch is on, but isOnScreen() also takes the hidden group around it into account.
    EXPECT_FALSE(screen.child("On").isOnScreen());
}

TEST_F(WidgetTest, AControllerSwitchesWhatIsBoundToItsPages)
{
    auto& tabs = screen.child<Controller>("Tabs");
    EXPECT_EQ(tabs.page(), "first");
    tabs.setPage("second");
    EXPECT_TRUE(screen.child("Second").isVisible());
    EXPECT_THROW(tabs.setPage("third"), UiError);
    EXPECT_THROW(tabs.setIndex(2), UiError);
}

TEST_F(WidgetTest, ATransitionEndsByItselfAndIsNeverLeftHalfWay)
{
    auto& fade = screen.child<Transition>("Animation");
    const auto opacity = [&] { return screen.content().field("opacity").toDouble(); };
    // Running out, being stopped and losing its window must each land on the final opacity. Hiding
    // comes last because nothing shows the screen again.
    const std::function<void()> endings[] = {[&] { advance(1s); }, [&] { fade.stop(); },
                                             [&] { screen.hide(); }};
    for (const auto& end : endings) {
        fade.play();
        step(5);
        EXPECT_LT(opacity(), 1);
        end();
        EXPECT_EQ(opacity(), 1);
        EXPECT_FALSE(fade.isPlaying());
    }
}

TEST_F(WidgetTest, OnlyColourMarkupIsEverInterpreted)
{
    const QString text = "[color=#FF9900]失败[/color]<img src='x'>";
    screen.child("Status").setText(text);
    EXPECT_EQ(screen.child("Status").text(), text);
    // The renderer gets rich text in which the colour tag became a font tag and other angle
    // brackets were escaped, so the image tag appears as letters.
    EXPECT_EQ(screen.child("Status").field("text").toString(),
              "<font color=\"#FF9900\">失败</font>&lt;img src='x'&gt;");

    screen.child("Cover").setText(text);
    EXPECT_EQ(screen.child("Cover").child("title").field("textFormat").toInt(), Qt::PlainText);
}

TEST_F(WidgetTest, TapsClickUnlessTheButtonIsDisabledOrTheFingerLeft)
{
    auto& button = screen.child<Button>("Yes");
    std::vector<bool> doubles;
    button.onClick().add([&](const Click& click) { doubles.push_back(click.isDouble); });

    for (int i = 0; i < 3; ++i)
        user.tap(button);
    advance(1s);
    user.tap(button);
    user.drag(button, {0, 200});
    button.setEnabled(false);
    user.tap(button);
    // Of the three quick taps the second completes a double click and the third starts a new
    // count; after the pause the count is fresh again. The drag that ends off the button and the
    // tap while disabled add nothing.
    EXPECT_THAT(doubles, ElementsAre(false, true, false, false));

    user.tap(screen.child("Check"));
    EXPECT_TRUE(screen.child<Button>("Check").isSelected());
}

TEST_F(WidgetTest, ATapSoundsUnlessTheVolumeIsOffOrTheSoundIsUnusable)
{
    ui.setClickSound("ui://PublicPackage/Effect_Tick");
    bool wasSounding = false;
    auto& button = screen.child<Button>("Yes");
    // Read inside the handler, so the sound must already have started when the click is announced.
    button.onClick().add([&] { wasSounding = ui.clickPlayer().isPlaying(); });
    user.tap(button);
    EXPECT_TRUE(wasSounding);
    ui.setVolume(0);
    user.tap(button);
    EXPECT_FALSE(wasSounding);

    // A sound that is missing or does not decode leaves buttons silent, and nothing fails.
    ui.setVolume(1);
    for (const char* url : {"ui://PublicPackage/Header", "ui://Trial/Garbled"}) {
        // A usable sound is set first, so that an empty clip afterwards proves that the bad
        // address replaced it.
        ui.setClickSound("ui://PublicPackage/Effect_Tick");
        ui.setClickSound(url);
        EXPECT_FALSE(ui.clickPlayer().clip()) << url;
        user.tap(button);
        EXPECT_FALSE(wasSounding) << url;
    }
}

TEST_F(WidgetTest, ALongPressFiresAndRepeatsWhileTheFingerStaysNear)
{
    auto& button = screen.child<Button>("Cover");
    int presses = 0;
    int clicks = 0;
    button.setLongPress({.trigger = 10s});
    button.onLongPress().add([&] { ++presses; });
    button.onClick().add([&] { ++clicks; });

    user.press(button);
    user.moveBy({40, 0});
    advance(9.5s);
    EXPECT_EQ(presses, 0);
    advance(1.5s);
    // The first press fires at 10 seconds and one repeat follows by 11. The release after them is
    // no click.
    EXPECT_EQ(presses, 2);
    user.release();
    advance(2s);
    EXPECT_EQ(clicks, 0);

    user.press(button);
    // Moving by 60 is too far for a long press, where 40 was not, yet letting go still clicks.
    user.moveBy({60, 0});
    advance(11s);
    user.release();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ADraggableButtonFollowsTheFingerWithoutClicking)
{
    auto& button = screen.child<Button>("Cover");
    button.onClick().add([] { ADD_FAILURE(); });
    button.setDraggable(true);
    user.drag(button, {100, -50});
    EXPECT_NEAR(button.x(), 100, 2);
    EXPECT_NEAR(button.position().y(), -50, 2);

    button.setScale({2, 3});
    EXPECT_EQ(button.scale(), QSizeF(2, 3));
    button.setScale(1.5);
    EXPECT_EQ(button.scale(), QSizeF(1.5, 1.5));
}

TEST_F(WidgetTest, AnInputTakesKeysAndTheInputMethodUntilItIsCovered)
{
    auto& input = screen.child<TextInput>("Input");
    QStringList heard;
    input.onTouched().add([&] { heard << "touched"; });
    input.onFocused().add([&] { heard << "focused"; });
    input.onChanged().add([&] { heard << input.text(); });

    user.tap(input);
    user.type("A青");
    user.tap(input);
    input.setText("");
    TrialWindow dialog("Dialog");
    dialog.show();
    dialog.setModal(true);
    user.pressKey(Qt::Key_Tab);
    user.type("x");
    // The second tap finds the input focused already, so it adds "touched" alone. Clearing by
    // setText() is silent, and under the modal dialog neither Tab nor "x" gets through.
    EXPECT_THAT(heard, ElementsAre("touched", "focused", "A", "A青", "touched"));
}

TEST_F(WidgetTest, ASliderReportsOnlyTheUsersChanges)
{
    auto& slider = screen.child<Slider>("Slider");
    int changes = 0;
    slider.onChanged().add([&] { ++changes; });
    slider.setValue(20);
    user.tap(slider);
    EXPECT_EQ(slider.value(), 50);
    EXPECT_EQ(changes, 1);
    user.drag(slider, {360, 0});
    EXPECT_EQ(slider.value(), slider.maximum());
}

/// Has every address but "bad" at once.
class CountingLoader : public Loader {
public:
    // Static because the test passes only the class to the package system and so cannot hand a
    // texture to a loader's constructor.
    static inline std::shared_ptr<SharedTexture> texture;

protected:
    void LoadExternal() override
    {
        if (url() == "bad")
            return showFailure();
        ++texture->refCount;
        showExternal(texture);
    }
    void FreeExternal(SharedTexture& freed) override { --freed.refCount; }
};

TEST_F(WidgetTest, ALoaderClassFetchesOtherAddressesAndGetsEveryTextureBack)
{
    const auto texture = std::make_shared<SharedTexture>(QImage(4, 4, QImage::Format_RGB32));
    CountingLoader::texture = texture;
    ui.packages().setLoaderClass<CountingLoader>();
    auto& loader = screen.child("Cover").child<Loader>("icon");

    // Pairs of an address and the uses expected after it. Repeating "a" must not count twice, "b"
    // swaps one use for another, and an empty, packaged or failing address gives the texture back.
    const std::pair<QString, int> steps[] = {{"a", 1}, {"a", 1},   {"b", 1},
                                             {"", 0},  {"a", 1},   {"ui://PublicPackage/Hills", 0},
                                             {"a", 1}, {"bad", 0}, {"a", 1}};
    for (const auto& [url, users] : steps) {
        loader.setUrl(url);
        EXPECT_EQ(texture->refCount, users) << url.toStdString();
        EXPECT_EQ(loader.image().isNull(), users == 0);
        EXPECT_EQ(loader.hasFailed(), url == "bad");
    }
    // The loader still holds "a" at this point, so disposing of the screen has to release it.
    screen.dispose();
    step();
    EXPECT_EQ(texture->refCount, 0);
}

} // namespace
} // namespace orbicard
