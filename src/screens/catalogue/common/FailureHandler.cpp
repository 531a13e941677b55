/*
 * Sorts failures by the text of their message, as the screen's Rules direct. report checks the
 * network first and passes the message on only when online; a direct call of GetFail skips that
 * check.
 */
#include "screens/catalogue/common/FailureHandler.h"

#include "api/ArApiProvider.h"
#include "api/ArService.h"
#include "frame/BasePanel.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "frame/dialogs/NoNetworkPanel.h"

namespace orbicard {
namespace {

constexpr auto notLoggedIn = "请登录后操作";
// "登陆" is how the backend spells it in these messages; it is not the "登录" above.
constexpr std::array loginWords{"被锁定", "连接器", "登陆", "Token无效", "令牌"};

} // namespace

void FailureHandler::report(const QString& message)
{
    if (PlatformUtils::GetNetworkState())
        GetFail(message);
    else
        NoNetworkPanel::open();
}

void FailureHandler::GetFail(const QString& message)
{
    if (m_rules.showsEmptyView)
        m_screen.child("NoContent").setVisible(true);

    // With ToGuest::Log this branch is skipped: the message is logged below and, as it has 登录 but
    // not 登陆, matches none of loginWords.
    if (m_rules.toGuest != ToGuest::Log && message.contains(notLoggedIn)) {
        if (m_rules.toGuest == ToGuest::Prompt)
            promptForLogin();
        return;
    }

    HalvoDebug::Log(message);
    if (std::ranges::none_of(loginWords, [&](const char* word) { return message.contains(word); }))
        return;

    // One matching word is enough to get here. The member's record is dropped before the probe and
    // whatever its result, but the prompt follows only if the probe yields true.
    ArApiProvider::deleKeyMember();
    whenDone(ArService::IsLoginFail(), {this, [this](const Outcome<bool>& probe) {
                                            if (probe.failed())
                                                HalvoDebug::Log(probe.errorText());
                                            else if (probe.value())
                                                promptForLogin();
                                        }});
}

void FailureHandler::promptForLogin()
{
    m_screen.ToDownLoading(UIPanelType::LoginTips);
}

} // namespace orbicard
