#pragma once

#include "api/models/AccountInfo.h"
#include "frame/BasePanel.h"
#include "platform/core/Late.h"
#include "screens/catalogue/common/CoverRenderer.h"
#include "screens/catalogue/common/FailureHandler.h"
#include "screens/catalogue/mypage/AccountActions.h"
#include "screens/catalogue/mypage/MemberTabs.h"
#include "screens/catalogue/mypage/SettingsSheet.h"

namespace orbicard {

/// The member's own screen. The panel keeps the header in step with the login; its tabs, settings
/// and account actions are collaborators.
class MyPagePanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    void GetFail(const QString& message) { m_failures.GetFail(message); }

private:
    void OnInitPanel() override;
    void OnShown() override;
    void OnHide() override;
    void OnUpdate() override;

    void setUpBackground();
    void watchLogin();
    void pollLoggedOut();
    void pollLoggedIn();
    void showProfile(const Outcome<std::optional<AccountInfo>>& profile);
    void checkLogin();
    void finishLoginCheck(const Outcome<bool>& isLoggedIn);
    void resetToGuest();

    Widget* phoneNumber = nullptr;
    FailureHandler m_failures{*this, FailureHandler::myPage};
    CoverRenderer m_covers{*this};
    Late<MemberTabs> m_tabs;
    Late<SettingsSheet> m_settings;
    Late<AccountActions> m_account;
};

} // namespace orbicard
