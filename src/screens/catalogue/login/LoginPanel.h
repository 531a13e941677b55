#pragma once

#include "api/models/AccountInfo.h"
#include "frame/BasePanel.h"
#include "platform/core/Late.h"
#include "screens/catalogue/login/CodeRequest.h"
#include "screens/catalogue/login/StatusLine.h"

namespace orbicard {

class TextInput;

/// Logs a member in by phone number and SMS code, once they have accepted the user agreement.
class LoginPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

private:
    void OnInitPanel() override;
    void OnShown() override;
    void OnHide() override;

    void acceptAgreement();
    void requestCode();
    void logIn();
    void finishLogin(const Outcome<std::optional<AccountInfo>>& answer);
    void leaveLoggedIn();

    TextInput* iphoneNumber = nullptr;
    TextInput* captcha = nullptr;
    Late<StatusLine> loginTips;
    Button* btnCapthca = nullptr;
    Button* btnLogin = nullptr;
    Button* btnCheck = nullptr;
    Transition* checkAnimation = nullptr;
    Widget* GroupPrivacyTips = nullptr;
    Late<CodeRequest> m_codeRequest;
};

} // namespace orbicard
