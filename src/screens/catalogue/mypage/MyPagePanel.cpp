/*
 * Keeps the header and the tabs in step with the login. `OnUpdate` copies the login state into
 * `PlatformUtils::IsLogin`, and two frame polls wait for that flag, one for each value, act once
 * and remove themselves. A login leads to a profile request, whose answer sets the phone number
 * and reloads the scan history. Signing out or a lock-out clears the tabs, opens the login panel
 * and starts the watch again.
 */
#include "screens/catalogue/mypage/MyPagePanel.h"

#include "api/ArApiProvider.h"
#include "api/ArService.h"
#include "frame/HalvoDebug.h"
#include "platform/core/Timers.h"
#include "platform/ui/List.h"
#include "platform/ui/UiRoot.h"
#include "screens/catalogue/mypage/CentreZoom.h"

namespace orbicard {

constexpr auto pageName = "我的";
constexpr auto guestHeader = "未登录";
constexpr int backgroundCount = 3;

void MyPagePanel::OnInitPanel()
{
    phoneNumber = &child("PhoneNumber");
    // The collaborators look up their widgets as they are constructed, so they have to wait until
    // the panel's content exists.
    m_tabs.emplace(DetailsOpener{*this, m_failures, m_covers, FillRules::myPage});
    m_settings.emplace(*this);
    m_account.emplace(*this);
    m_account->onCancelled.add([this] { m_tabs->clearScanRecords(); });
    m_account->onLockedOut.add({this, &MyPagePanel::resetToGuest});
    m_account->onSignedOut.add([this] {
        // The reset must come first: its `clear` drops the awaited load, and would discard the
        // history requested on the next line.
        resetToGuest();
        m_tabs->reloadScanRecords();
    });

    child<Button>("ButtonAvatar").onClick().add({this, &MyPagePanel::checkLogin});
    child<Button>("ButtonScanIt").onClick().add([this] { ToOtherPanel(UIPanelType::ScanitPanel); });
    child<Button>("ButtonCatalogue").onClick().add([this] {
        ToOtherPanel(UIPanelType::ListAtlasPanel);
        uiManager.panel(UIPanelType::ListAtlasPanel).child("ListAnimation").setVisible(true);
    });
    setUpBackground();
}

void MyPagePanel::setUpBackground()
{
    UiRoot::current().packages().load("UI/listMapBg");
    auto& pictures = child<List>("ListMapBg");
    pictures.makeLooping();
    pictures.setRenderer([](int index, Button& item) {
        // The pictures are numbered from 1, so index 0 shows `n1` and index 2 shows `n3`.
        item.setIcon(QString("ui://listMapBg/n%1").arg(index + 1));
    });
    pictures.setCount(backgroundCount);
    pictures.onScroll().add([&pictures] { zoomTowardsCentre(pictures); });
    // Scrolling has not happened yet, so the first scaling is done by hand.
    zoomTowardsCentre(pictures);
}

void MyPagePanel::OnShown()
{
    PlatformUtils::IsMyPagePanel = true;
    PlatformUtils::TDAA_PAGE_TrackPageBegin(pageName);
    m_tabs->open(MemberTabs::Tab::ScanRecords);
    watchLogin();
}

void MyPagePanel::OnHide()
{
    PlatformUtils::TDAA_PAGE_TrackPageEnd(pageName);
    PlatformUtils::IsTipsMyPagePanel = false;
    PlatformUtils::IsMyPagePanel = false;
}

void MyPagePanel::OnUpdate()
{
    // Both the polls and the account buttons go by this one reading, so they agree within an
    // update.
    PlatformUtils::IsLogin = ArService::IsLogin();
    m_account->offer(PlatformUtils::IsLogin);
}

void MyPagePanel::watchLogin()
{
    // The polls run before this frame's update, and must not go by the login of the last visit.
    OnUpdate();
    Timers::everyFrame({this, &MyPagePanel::pollLoggedOut});
    Timers::everyFrame({this, &MyPagePanel::pollLoggedIn});
}

// Removes itself once it has seen a guest. For a member it goes on waiting, and so catches a later
// logout.
void MyPagePanel::pollLoggedOut()
{
    if (PlatformUtils::IsLogin)
        return;
    Timers::remove({this, &MyPagePanel::pollLoggedOut});
    phoneNumber->setText(guestHeader);
}

void MyPagePanel::pollLoggedIn()
{
    if (!PlatformUtils::IsLogin)
        return;
    // Removed before the request is sent, or each further frame would ask for the profile again.
    Timers::remove({this, &MyPagePanel::pollLoggedIn});
    whenDone(ArApiProvider::Instance()->Account.ProfileAsync(), {this, &MyPagePanel::showProfile});
}

void MyPagePanel::showProfile(const Outcome<std::optional<AccountInfo>>& profile)
{
    // An answer that outlived the login must not put the member's number back.
    const auto account = profile.failed() ? std::nullopt : profile.value();
    if (!account || !account->member || !ArService::IsLogin()) {
        phoneNumber->setText(ArService::IsLogin() ? "当前已登陆" : "未登陆");
        if (profile.failed())
            HalvoDebug::Log(profile.errorText());
        return;
    }
    phoneNumber->setText(account->member->phone);
    // The load started by `OnShown` may have gone out before the login, so the history is
    // requested again and replaces that one.
    m_tabs->reloadScanRecords();
}

void MyPagePanel::checkLogin()
{
    whenDone(ArService::IsLoginForce(), {this, &MyPagePanel::finishLoginCheck});
}

void MyPagePanel::finishLoginCheck(const Outcome<bool>& isLoggedIn)
{
    if (isLoggedIn.failed()) {
        HalvoDebug::Log(isLoggedIn.errorText());
    } else if (isLoggedIn.value()) {
        HalvoDebug::Log("已登录");
    } else {
        ToDownLoading(UIPanelType::LoginTips);
        // The poll may have removed itself after an earlier login, so it is set up again to fetch
        // the profile after the next.
        Timers::everyFrame({this, &MyPagePanel::pollLoggedIn});
    }
}

void MyPagePanel::resetToGuest()
{
    m_tabs->clear();
    phoneNumber->setText(guestHeader);
    ToDownLoading(UIPanelType::LoginPanel);
    // A poll that has already seen its state is gone, so both are registered anew for the next
    // login.
    watchLogin();
}

} // namespace orbicard
