/*
 * Turns the result message of a save into one of two notices on a screen. Success shows a notice
 * that hides itself after two seconds; failure shows a button that stays until it is hidden or a
 * later save succeeds. Each path hides the other's notice first, so the two do not stand together.
 */
#include "screens/scan/photos/SaveTips.h"

#include "ar/IOSScreenBrightnes.h"
#include "frame/PermissionsState.h"
#include "platform/core/Timers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"
#include "screens/scan/photos/ScreenShotImgGloader.h"

namespace orbicard {

constexpr Seconds noticeTime = 2s;

SaveTips::SaveTips(Window& screen) : m_screen(screen)
{
    screen.child<Button>("ButtonPhtotTips").onClick().set(&PermissionsState::OpenAppSettings);
}

void SaveTips::showResult()
{
    const IOSScreenBrightnes* receiver = IOSScreenBrightnes::inScene();
    // Without a receiver the message is empty and matches neither result, so the notices stay as
    // they are.
    const QString message = receiver ? receiver->imageCallbackMsg : QString();
    if (message == ScreenShotImgGloader::savedMessage)
        showSaved();
    else if (message == ScreenShotImgGloader::failedMessage)
        showFailed();
}

void SaveTips::showSaved()
{
    hideFailed();
    m_screen.child("PhtotTips").setVisible(true);
    Timers::after(noticeTime, {this, &SaveTips::hideSaved});
}

void SaveTips::showFailed()
{
    // The notice of an earlier save must not speak for this one.
    hideSaved();
    m_screen.child("ButtonPhtotTips").setVisible(true);
}

void SaveTips::hideSaved()
{
    m_screen.child("PhtotTips").setVisible(false);
}

void SaveTips::hideFailed()
{
    m_screen.child("ButtonPhtotTips").setVisible(false);
}

} // namespace orbicard
