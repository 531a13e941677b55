/*
 * Checks what the app passes on to the device: screen brightness, the status bar and permission
 * answers. The brightness test reads the list of values written to the display, whose last entry
 * is the level in force. The other two compare platforms and map device answers to the app's own
 * states.
 */
#include "ArFixture.h"
#include "api/ArService.h"
#include "ar/IOSScreenBrightnes.h"
#include "frame/PermissionsState.h"
#include "platform/vision/CameraSource.h"

namespace orbicard {
namespace {

using BridgesTest = ArFixture;

TEST_F(BridgesTest, TheScreenBrightensOnlyWhileTheCameraRunsInTheForeground)
{
    const std::vector<float>& levels = device->display().brightnessWrites;
    const auto levelAfter = [&](Seconds time) {
        advance(time);
        return levels.back();
    };
    startScanning();
    // The first value written is 0.31, and the level has climbed to about 0.618 after a second.
    EXPECT_NEAR(levelAfter(1s), 0.618, 0.005);
    EXPECT_NEAR(levels.front(), 0.31, 1e-6);

    device->onFocusChanged.raise(false);
    EXPECT_EQ(levelAfter(0.1s), -1);
    // Focus returns before the camera stops, so the camera alone accounts for the next -1.
    device->onFocusChanged.raise(true);
    ArService::CameraDevice()->setEnabled(false);
    EXPECT_EQ(levelAfter(0.1s), -1);

    ArService::CameraDevice()->setEnabled(true);
    EXPECT_GT(levelAfter(0.1s), 0.618);
    IOSScreenBrightnes::inScene()->setEnabled(false);
    // No time passes here, so disabling the component must write -1 at once.
    EXPECT_EQ(levels.back(), -1);
}

TEST_F(BridgesTest, TheStatusBarIsDimmedOnAndroidOnly)
{
    launch();
    EXPECT_FALSE(device->display().isStatusBarDimmed.has_value());
    quit();
    device->setPlatform(RuntimePlatform::Android);
    launch();
    EXPECT_EQ(device->display().isStatusBarDimmed, true);
    EXPECT_EQ(device->display().statusBarState, StatusBarState::Visible);
}

TEST_F(BridgesTest, EachPermissionQueryReportsItsOwnAnswer)
{
    using enum Permissions::Answer;
    device->permissions().answers = {{"android.permission.CAMERA", Denied},
                                     {"android.permission.RECORD_AUDIO", DeniedForNow},
                                     {"android.permission.READ_EXTERNAL_STORAGE", Denied}};
    EXPECT_EQ(PermissionsState::GetCameraPermissionState(), PermissionState::NotAllow);
    EXPECT_EQ(PermissionsState::GetMicrophonePermissionState(), PermissionState::WaitAsk);
    EXPECT_EQ(PermissionsState::GetReadPhotoPermissionState(), PermissionState::NotAllow);
    // The table has no entry for writing photos, and a permission without an entry counts as
    // granted.
    EXPECT_EQ(PermissionsState::GetWritePhotoPermissionState(), PermissionState::Allow);
}

} // namespace
} // namespace orbicard
