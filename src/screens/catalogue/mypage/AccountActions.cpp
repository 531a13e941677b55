/*
 * Runs two flows that go from a button through a login check and a confirmation panel to a
 * request, and tells the owner of the result by events. Signing out calls `deleKeyMember` at once
 * and then probes the login, while cancelling does neither until the backend has confirmed the
 * deletion. Errors go to the log.
 */
#include "screens/catalogue/mypage/AccountActions.h"

#include "api/ArApiProvider.h"
#include "api/ArService.h"
#include "frame/HalvoDebug.h"
#include "platform/ui/Button.h"
#include "screens/catalogue/mypage/SettingsSheet.h"

namespace orbicard {

AccountActions::AccountActions(Window& page)
    : buttonSignOut(page.child<Button>("ButtonSignOut")),
      buttonSignCancel(page.child<Button>("ButtonSignCancel"))
{
    buttonSignOut.onClick().add({this, &AccountActions::askToSignOut});
    buttonSignCancel.onClick().add({this, &AccountActions::askToCancel});
}

void AccountActions::offer(bool isLoggedIn)
{
    buttonSignOut.setVisible(isLoggedIn);
    buttonSignCancel.setVisible(isLoggedIn);
}

void AccountActions::askToSignOut()
{
    // `offer` merely sets visibility, so the login is checked again at the tap.
    if (!ArService::IsLogin())
        return;
    SettingsSheet::report("注销登录");
    tipsPanel.ask({this, &AccountActions::signOut});
}

void AccountActions::signOut()
{
    ArApiProvider::deleKeyMember();
    whenDone(ArService::IsLoginFail(), {this, &AccountActions::finishSignOut});
}

void AccountActions::finishSignOut(const Outcome<bool>& probe)
{
    // The failure test comes first, so that `value()` is read only from an answer that arrived.
    // Returning here skips both the hiding of the panel and the event.
    if (probe.failed() || !probe.value()) {
        HalvoDebug::Log(probe.failed() ? probe.errorText() : "********");
        return;
    }
    HalvoDebug::Log("退出登录");
    tipsPanel.hide();
    onSignedOut.raise();
}

void AccountActions::askToCancel()
{
    if (!ArService::IsLogin())
        return;
    SettingsSheet::report("注销帐号");
    tipsSignCancelPanel.ask({this, &AccountActions::cancel});
}

void AccountActions::cancel()
{
    whenDone(ArApiProvider::Instance()->Account.cancellationsAsync(),
             {this, &AccountActions::finishCancellation});
}

void AccountActions::finishCancellation(const Outcome<bool>& answer)
{
    if (answer.failed() || !answer.value()) {
        HalvoDebug::Log(answer.failed() ? answer.errorText() : "注销帐号返回失败");
        return;
    }
    // Raised before the login probe is sent, so that listeners react to the deletion even if that
    // probe fails.
    onCancelled.raise();
    HalvoDebug::Log("注销成功");
    tipsSignCancelPanel.hide();
    ArApiProvider::deleKeyMember();
    whenDone(ArService::IsLoginFail(), {this, &AccountActions::confirmLockOut});
}

void AccountActions::confirmLockOut(const Outcome<bool>& probe)
{
    if (probe.failed()) {
        HalvoDebug::Log(probe.errorText());
    } else if (!probe.value()) {
        HalvoDebug::Log("注销成功后退出登录");
        onLockedOut.raise();
    }
}

} // namespace orbicard
