/*
 * Wires the settings buttons of the page to their actions, most of which also report themselves to
 * analytics. The sheet is shown and hidden by switching a controller page. The sound label is
 * worked out from the current volume, and cache clearing runs on two timers that are started
 * together.
 */
#include "screens/catalogue/mypage/SettingsSheet.h"

#include "frame/BasePanel.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "frame/WebPages.h"
#include "platform/core/Timers.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controller.h"
#include "platform/ui/UiRoot.h"

namespace orbicard {

constexpr Seconds logSwitchHold = 10s;
constexpr Seconds busyTime = 2s;
constexpr Seconds noticeTime = 2s;

SettingsSheet::SettingsSheet(BasePanel& page) : m_page(page)
{
    auto& opener = page.child<Button>("ButtonSetUp");
    opener.onClick().add({this, &SettingsSheet::open});
    opener.setLongPress({.trigger = logSwitchHold});
    opener.onLongPress().add({this, &SettingsSheet::switchLog});

    page.child<Button>("ButtonBack").onClick().add({this, &SettingsSheet::close});
    page.child<Button>("ButtonTurnOnSound").onClick().add({this, &SettingsSheet::switchSound});
    page.child<Button>("ButtonClearBuffer").onClick().add({this, &SettingsSheet::clearCache});
    page.child<Button>("ButtonPrivacyTips").onClick().add(&WebPages::openAgreement);
    page.child<Button>("ButtonHelp").onClick().add(&WebPages::openHelp);
    page.child<Button>("ButtonICP").onClick().add(&WebPages::openIcpLookup);
}

// Static, so that the account actions can report under the same event without holding a sheet.
void SettingsSheet::report(const char* label)
{
    PlatformUtils::TDAA_CUSTOM("我的_配置", label);
}

void SettingsSheet::open()
{
    report("配置按钮");
    m_page.child<Controller>("Setup").setPage("Show");
    // The label and the version are refreshed at each opening.
    showSoundOffer();
    m_page.child("ButtonVersion").setText("版本" + Device::current().system().facts().appVersion);
}

void SettingsSheet::close()
{
    m_page.child<Controller>("Setup").setPage("Default");
}

void SettingsSheet::switchSound()
{
    // True means muted: the first tap sets it, reports "关闭音效" and takes the volume to 0.
    isOnSound = !isOnSound;
    report(isOnSound ? "关闭音效" : "开启音效");
    UiRoot::current().setVolume(isOnSound ? 0 : 1);
    // Has to follow the change of volume, which it reads back.
    showSoundOffer();
}

// The label names what a tap would do, not the present state: at volume 1 it offers to mute, at
// any other volume to turn the sound on.
void SettingsSheet::showSoundOffer()
{
    m_page.child("ButtonTurnOnSound")
        .setText(UiRoot::current().volume() == 1 ? "静音" : "开启音效");
}

void SettingsSheet::switchLog()
{
    UiRoot& ui = UiRoot::current();
    ui.setLogVisible(!ui.isLogVisible());
    // Taken from the window rather than toggled by itself, so that the two cannot drift apart.
    HalvoDebug::EnableLog = ui.isLogVisible();
}

void SettingsSheet::clearCache()
{
    report("清除缓存");
    PlatformUtils::DeleteFolder("AssetBundle");
    PlatformUtils::DeleteFolder("CloudRecognizer");
    PlatformUtils::Downloading = true;
    m_page.ToDownLoading(UIPanelType::DownloadingPanel);
    // The busy time is fixed and does not measure the deletion.
    Timers::after(busyTime, {this, &SettingsSheet::finishClearing});
    // Both delays count from now: the notice appears after 2 s and goes after 2 + 2 = 4 s, so it
    // can be read for 2 s.
    Timers::after(busyTime + noticeTime, {this, &SettingsSheet::hideClearedNotice});
}

void SettingsSheet::finishClearing()
{
    PlatformUtils::Downloading = false;
    m_page.child("CleraBufferTips").setVisible(true);
}

void SettingsSheet::hideClearedNotice()
{
    m_page.child("CleraBufferTips").setVisible(false);
}

} // namespace orbicard
