/*
 * Walks through the login by phone number and text message code, from the prompt that leads to it
 * up to the window it ends on. The constructor launches the app and stops at the login screen,
 * where a notice still waits to be accepted. Tests then fill in the fields, tap, and read the
 * screen's status line, moving the fixture's time forward for countdowns and window changes.
 */
#include "api/ArService.h"
#include "platform/ui/Transition.h"
#include "support/app/ScreenFixture.h"

namespace orbicard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LoginTest : public ScreenFixture {
protected:
    LoginTest()
    {
        launch();
        panel(UIPanelType::ListAtlasPanel).ToDownLoading(UIPanelType::LoginTips);
        advance(0.5s);
        user.screenshotAllSizes("login-prompt");
        user.tap(panel(UIPanelType::LoginTips).child("ButtonYes"));
        advance(0.5s);
    }

    QString status() { return part("LoginTips").text(); }

    void fill(const QString& field, const QString& text)
    {
        user.tap(part(field));
        user.type(text);
    }

    // Accepts the notice, enters the number and requests a code. It polls in steps of one frame,
    // so a caller can measure the countdown from the moment the success message appears. A failed
    // ASSERT leaves just this function, and the calling test goes on.
    void askForCode()
    {
        user.tap(part("ButtonYes"));
        fill("PhoneNumber", phone);
        user.tap(part("BtnCaptcha"));
        ASSERT_TRUE(runUntil([&] { return status() == "发送成功"; }, frameLength));
    }

    const QString phone = "13800138000";
};

TEST_F(LoginTest, TheRightCodeLogsInAndLeadsToAnUncoveredScanScreen)
{
    user.screenshotAllSizes("login-notice");
    askForCode();
    fill("Captcha", "0000");
    user.tap(part("BtnLogin"));
    ASSERT_TRUE(runUntil([&] { return status().contains("验证码错误，请重新输入"); }));
    EXPECT_FALSE(ArService::IsLogin());
    user.screenshotAllSizes("login");

    fill("PhoneNumber", phone);
    // The test site knows the code it issued for this number, which stands in for reading the
    // message.
    fill("Captcha", site.smsCode(phone));
    user.tap(part("BtnLogin"));
    ASSERT_TRUE(runUntil(ArService::IsLogin));
    EXPECT_THAT(UiRoot::current().windows(), ElementsAre(&panel(UIPanelType::ScanitPanel)));
    // The panel is closed by now, yet its code field must have been emptied for the next login.
    EXPECT_EQ(panel(UIPanelType::LoginPanel).child("Captcha").text(), "");
}

TEST_F(LoginTest, AnotherCodeMayBeAskedForAfterAMinute)
{
    askForCode();
    EXPECT_EQ(part("BtnCaptcha").text(), "60秒");
    // The countdown rounds up: after 59.5 seconds half a second is left and the button reads 1.
    // Another 0.6 seconds makes 60.1, past the end, and the button is free again.
    advance(59.5s);
    EXPECT_EQ(part("BtnCaptcha").text(), "1秒");
    EXPECT_FALSE(part("BtnCaptcha").isEnabled());
    EXPECT_EQ(status(), "");
    advance(0.6s);
    EXPECT_EQ(part("BtnCaptcha").text(), "重新获取");
    EXPECT_TRUE(part("BtnCaptcha").isEnabled());
}

TEST_F(LoginTest, NothingIsSentUntilTheFieldsAreFilledAndTheBoxIsTicked)
{
    user.tap(part("ButtonYes"));
    user.tap(part("BtnCaptcha"));
    EXPECT_EQ(status(), "请输入手机号");

    // The other tests log in without touching this box, so accepting the notice has ticked it and
    // this tap clears it.
    user.tap(part("ButtonCheck"));
    // Each pair breaks one rule: a number of 10 digits with a full code, then a full number with a
    // code of 3 digits.
    for (const auto& [number, code] : {std::pair{"1380013800", "1234"}, {"13800138000", "123"}}) {
        fill("PhoneNumber", number);
        fill("Captcha", code);
        user.tap(part("BtnLogin"));
        EXPECT_EQ(status(), "请输入手机号！获取验证码");
    }
    fill("PhoneNumber", phone);
    fill("Captcha", "1234");
    user.tap(part("BtnLogin"));
    // Both fields are valid now, so the unticked box is the remaining obstacle. The login answers
    // with an animation and leaves the status line empty.
    EXPECT_TRUE(part<Transition>("CheckAnimation").isPlaying());
    EXPECT_EQ(status(), "");

    user.tap(part("ButtonTips"));
    EXPECT_THAT(device->urlOpener().opened, ElementsAre(settings.shortLinkHost + "/q1"));
    user.tap(part("ButtonSkip"));
    EXPECT_THAT(UiRoot::current().windows(), ElementsAre(&panel(UIPanelType::ListAtlasPanel)));
}

TEST_F(LoginTest, AFailedCodeRequestSaysWhyAndFreesItsButton)
{
    user.tap(part("ButtonYes"));
    fill("PhoneNumber", "12");
    // The reference stays valid across both requests. The lambda returns once the button can be
    // used again, which is the state a failed request must restore.
    const Widget& button = part("BtnCaptcha");
    const auto request = [&] {
        user.tap(button);
        ASSERT_TRUE(runUntil([&] { return button.isEnabled(); }));
    };
    request();
    EXPECT_THAT(status().toStdString(), HasSubstr("短信验证码发送失败，请稍后重试！"));

    device->system().isOnline = false;
    request();
    EXPECT_TRUE(shows("ButtonNoNetwork"));
}

} // namespace
} // namespace orbicard
