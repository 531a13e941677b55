/*
 * Launches the whole app against a catalogue without albums, whose update entry the test chooses,
 * and watches windows, log, analytics and opened addresses through the test device. The update
 * tests write the offer first, launch, wait for a log line that marks the end of the check, and
 * then look at the windows. Recognition has to pause while the prompt is open and resume after
 * either answer.
 */
#include "ar/recognition/ImageCloudRecognizerController.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/ui/Button.h"
#include "support/app/AppFixture.h"

namespace orbicard {
namespace {

using testing::Contains;
using testing::ElementsAre;

class StartUpTest : public AppFixture {
protected:
    // Takes a JSON value, "null" for no update, and appends it and the closing brace to the text.
    // The tests call it before launch(), so the catalogue is in place when the app asks.
    void offer(const QByteArray& update)
    {
        site.write("catalog.json", R"({"albums": [], "update": )" + update + "}");
    }

    static bool isRecognising() { return ImageCloudRecognizerController::inScene()->isResolving(); }

    /// Waits for the answer of the update check, which only shows once its delay has passed too.
    void awaitLogLine(const QString& line)
    {
        // Logging is switched on after the launch because the app starts with it off, which the
        // first test checks.
        HalvoDebug::EnableLog = true;
        ASSERT_TRUE(runUntil([&] { return logged().contains(line); }, 0.1s));
    }
};

TEST_F(StartUpTest, OfTheTwelvePanelsOnlyTheCatalogueIsBuiltAndShown)
{
    offer("null");
    launch();
    EXPECT_FALSE(HalvoDebug::EnableLog);
    ASSERT_EQ(app->panels().UIPanelDict.size(), 12U);
    for (const auto& [type, each] : app->panels().UIPanelDict)
        EXPECT_EQ(each->hasContent(), type == UIPanelType::ListAtlasPanel);
    EXPECT_THAT(UiRoot::current().windows(), ElementsAre(&panel(UIPanelType::ListAtlasPanel)));

    step(2);
    EXPECT_FALSE(camera->isOpen());

    // Destroying the app is what reports "stop"; the device outlives it, so its record can still
    // be read.
    app.reset();
    EXPECT_THAT(device->analytics().calls, Contains("stop"));
}

TEST_F(StartUpTest, TheBackKeyQuitsOnlyOnAndroid)
{
    offer("null");
    launch();
    user.pressKey(Qt::Key_Escape);
    step();
    EXPECT_FALSE(device->hasQuit());

    // The platform changes while the app is running, so the second key press shows that it is
    // looked up when the key is pressed.
    device->setPlatform(RuntimePlatform::Android);
    user.pressKey(Qt::Key_Escape);
    step();
    EXPECT_TRUE(device->hasQuit());
}

TEST_F(StartUpTest, ANewerVersionIsOfferedWithItsNotesCleaned)
{
    offer(
        R"({"newVersion": "2.0", "newUpdateText": "new ar/n更快", "newUpdateLink": "https://u"})");
    launch();
    awaitLogLine("服务器上的版号：2.0");
    // The log line may not appear before two seconds have passed, however early the answer
    // arrives.
    EXPECT_GE(loop.time(), 2s);
    advance(0.5s);
    Window& prompt = *UiRoot::current().windows().back();
    EXPECT_EQ(prompt.child("Tips").text(), "发现新版本2.0");
    // The notes come as "new ar/n更快": the Latin letters are put in capitals and the two characters
    // "/n" become a line break.
    EXPECT_EQ(prompt.child("TextTips").text(), "NEW AR\n更快");
    EXPECT_TRUE(prompt.isModal());
    EXPECT_FALSE(isRecognising());

    user.tap(prompt.child("ButtonYes"));
    advance(0.5s);
    EXPECT_THAT(device->urlOpener().opened, ElementsAre("https://u"));
    EXPECT_THAT(device->analytics().calls, Contains("event 更新客户端 确定"));
    // The one window left is the catalogue, so the prompt has closed.
    EXPECT_EQ(UiRoot::current().windows().size(), 1U);
    EXPECT_TRUE(isRecognising());
}

TEST_F(StartUpTest, DecliningAnUpdateOpensNothingAndResumesRecognition)
{
    offer(R"({"newVersion": "2.0", "newUpdateLink": "https://u"})");
    launch();
    awaitLogLine("服务器上的版号：2.0");
    advance(0.5s);
    user.tap(UiRoot::current().windows().back()->child("ButtonNo"));
    advance(0.5s);
    EXPECT_THAT(device->urlOpener().opened, testing::IsEmpty());
    EXPECT_THAT(device->analytics().calls, Contains("event 更新客户端 取消"));
    EXPECT_EQ(UiRoot::current().windows().size(), 1U);
    EXPECT_TRUE(isRecognising());
}

TEST_F(StartUpTest, AnUpdateThatIsNotDueIsOnlyLogged)
{
    // Version 2.0 is newer than the running 1.0.0, yet shouldUpdate being false is enough to keep
    // the prompt away.
    offer(R"({"newVersion": "2.0", "shouldUpdate": false})");
    launch();
    awaitLogLine("当前平台：1.0.0");
    EXPECT_EQ(PlatformUtils::IsNewVersion, "");
    EXPECT_EQ(UiRoot::current().windows().size(), 1U);
}

TEST_F(StartUpTest, AFailedUpdateCheckIsOnlyLogged)
{
    offer(R"({"newVersion": "2.0"})");
    // Starts the service ahead of launch(), so that the interception is in place before the app
    // makes its check. Other requests are served as usual.
    startService();
    service->intercept([](const demo::ServedRequest& request, const auto& serve) {
        const bool isCheck = request.path == "/api/app/checkUpdate/arApp";
        return isCheck ? demo::Answer::failure(demo::Answer::Ok, "维护中") : serve();
    });
    launch();
    awaitLogLine("维护中");
    EXPECT_GE(loop.time(), 2s);
    EXPECT_EQ(UiRoot::current().windows().size(), 1U);
}

} // namespace
} // namespace orbicard
