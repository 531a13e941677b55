/*
 * Opens the app's dialogs in a test window, taps their buttons and moves the test clock to check
 * answers, timed closing and texts. Dialogs with a question take a callback through ask(), and a
 * later step() delivers the tap to it. letPop() lets the pop-up animation finish before a tap, a
 * screenshot or the next question.
 */
#include "frame/UIMananger.h"
#include "frame/dialogs/DeletTipsPanel.h"
#include "frame/dialogs/DownloadingPanel.h"
#include "frame/dialogs/ImageDownTips.h"
#include "frame/dialogs/NoNetworkPanel.h"
#include "frame/dialogs/ReloadPanel.h"
#include "frame/dialogs/TipsPanel.h"
#include "frame/dialogs/TipsSignCancelPanel.h"
#include "platform/ui/Transition.h"
#include "support/device/TestDevice.h"
#include "support/ui/UiFixture.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace orbicard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogsTest : public UiFixture {
protected:
    DialogsTest()
    {
        // Loads the packages up front, as the dialogs take their content from them.
        for (const QString name : {"MyPage", "ListAtlasMy", "NoNetwork", "ListAtlasDetails"})
            ui.packages().load("UI/Panel_" + name);
    }

    // Two frames more than the animation lasts, so that its end has surely been handled.
    void letPop() { advance(PopUp<>::popTime + 2 * frameLength); }

    TestDevice device;
};

TEST_F(DialogsTest, DialogsThatShareAFlagNeverTakeEachOthersAnswer)
{
    QStringList done;
    TipsPanel signOut;
    DeletTipsPanel deletion;
    signOut.ask([&] { done << "signed out"; });
    letPop();
    user.screenshot("dialog-sign-out");
    // Declining must also drop the waiting callback, or the yes given to the deletion below would
    // sign the user out as well.
    user.tap(signOut.child("closeButton"));
    letPop();
    EXPECT_FALSE(signOut.isShown());

    deletion.ask([&] { done << "deleted"; });
    letPop();
    user.screenshot("dialog-delete");
    user.tap(deletion.child("yesButton"));
    step();
    EXPECT_THAT(done, ElementsAre("deleted"));
    EXPECT_TRUE(deletion.isShown()) << "hiding it is up to the opener";
    // The flag is down again once the answer was taken, although the dialog still shows.
    EXPECT_FALSE(PlatformUtils::IsTipsPanel);
}

TEST_F(DialogsTest, ATapThatNobodyWaitedForDoesNotAnswerTheNextQuestion)
{
    int cancellations = 0;
    TipsSignCancelPanel dialog;
    dialog.ask([&] { ++cancellations; });
    letPop();
    user.screenshot("dialog-cancel-account");
    user.tap(dialog.child("yesButton"));
    step();
    // The first yes was answered in the step before, so these two taps have no question to answer.
    // Were they remembered, the second ask() would count another cancellation at once.
    user.tap(dialog.child("yesButton"));
    user.tap(dialog.child("closeButton"));
    letPop();

    dialog.ask([&] { ++cancellations; });
    letPop();
    EXPECT_EQ(cancellations, 1);
}

TEST_F(DialogsTest, EachNoNetworkNoticeGoesByItsButtonOrAfterThreeSeconds)
{
    NoNetworkPanel::open();
    // Opens a second notice rather than reusing the first, and the tap below closes just the
    // newest.
    NoNetworkPanel::open();
    advance(1s);
    user.screenshot("dialog-no-network");
    user.tap(ui.windows().back()->child("ButtonNoNetwork"));
    advance(2s);
    // Three seconds have passed and the first notice is still there; 0.4 seconds later it is gone.
    EXPECT_EQ(ui.windows().size(), 1U);
    advance(0.4s);
    EXPECT_THAT(ui.windows(), IsEmpty());
}

TEST_F(DialogsTest, TheReloadNoticeStaysFourSecondsFromItsLastShow)
{
    ReloadPanel notice;
    notice.show();
    advance(3s);
    user.screenshot("dialog-reload");
    // Showing it again restarts the time: at 3 + 3.9 seconds the notice is 6.9 seconds old, but
    // 3.9 from its last show. Another 0.2 seconds takes it past four.
    notice.show();
    advance(3.9s);
    EXPECT_TRUE(notice.isShown());
    advance(0.2s);
    EXPECT_FALSE(notice.isShown());

    notice.show();
    user.tap(notice.child("ButtonReload"));
    EXPECT_FALSE(notice.isShown());
}

TEST_F(DialogsTest, TheBusyPanelSpinsUntilTheWorkIsDone)
{
    UIMananger registry({}, {});
    DownloadingPanel busy("Panel_Downloading", UIPanelType::DownloadingPanel, registry);
    // Set before the panel is shown, because the panel hides itself in the first step that finds
    // the flag down.
    PlatformUtils::Downloading = true;
    busy.setModal(true);
    busy.show();
    advance(5s);
    user.screenshot("dialog-busy");
    EXPECT_TRUE(busy.child<Transition>("Rotate").isPlaying());

    PlatformUtils::Downloading = false;
    step();
    EXPECT_FALSE(busy.isShown());
    EXPECT_FALSE(busy.child<Transition>("Rotate").isPlaying());
    // Opening and closing are reported as one pair, however long the panel was spinning.
    EXPECT_THAT(device.analytics().calls,
                ElementsAre("begin 打开下载资源页面", "end 关闭下载资源页面"));
}

TEST_F(DialogsTest, TheSavePromptExplainsThePermissionOnlyInItsChannel)
{
    ImageDownTips prompt;
    prompt.show();
    EXPECT_EQ(prompt.child("Tips1").text(), "是否下载AR卡到本地相册？");
    prompt.hideAtOnce();

    // The channel's name decides the text, so the prompt is hidden and shown again to take up the
    // longer one.
    PlatformUtils::IsHuaWeiPlatformName = "数字青岚华为";
    prompt.show();
    letPop();
    user.screenshotAllSizes("dialog-save-picture");
    const Widget& tips = prompt.child("Tips1");
    EXPECT_EQ(tips.text(), "是否下载AR卡到本地相册？\n"
                           "鸿蒙系统需在设置-权限-数字青岚-储存权限打开方可保存。");

    // Every line is drawn, inside the card and above its buttons, on a phone and on a tablet.
    const auto onScreen = [](const QQuickItem& item) {
        // Maps to scene coordinates, so that items with different parents can be compared.
        return item.mapRectToScene(item.boundingRect());
    };
    for (const QSize size : {QSize(360, 800), QSize(768, 1024), QSize(540, 960)}) {
        SCOPED_TRACE(size.width());
        user.showWindow(size);
        // The layout needs a step to follow the new window size before it is measured.
        step();
        const QRectF text = onScreen(tips.item());
        EXPECT_FALSE(tips.field("truncated").toBool());
        EXPECT_GE(tips.field("lineCount").toInt(), 2);
        EXPECT_TRUE(onScreen(*tips.item().parentItem()).contains(text));
        EXPECT_TRUE(QRectF(QPointF(), tips.item().window()->size()).contains(text));
        // y grows downward, so the text must end at or above the top edge of the button.
        EXPECT_LE(text.bottom(), onScreen(prompt.child("ButtonYes").item()).top());
    }
}

} // namespace
} // namespace orbicard
