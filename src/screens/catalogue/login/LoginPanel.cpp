/*
 * Takes a phone number and an SMS code, checks them locally, and logs in once the agreement box is
 * ticked. CodeRequest handles the sending of codes and shares the status line with this panel. A
 * successful login replaces the API provider's account, starts a query for the review state,
 * empties the inputs and moves on to the scanner or to whatever lies beneath.
 */
#include "screens/catalogue/login/LoginPanel.h"

#include "api/ArApiProvider.h"
#include "api/ArService.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "frame/WebPages.h"
#include "frame/dialogs/NoNetworkPanel.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Transition.h"
#include "platform/vision/CameraSource.h"

namespace orbicard {
namespace {

constexpr qsizetype phoneLength = 11;
constexpr qsizetype shortestCode = 4;

void noteReviewState(const Outcome<bool>& underReview)
{
    // A failed query leaves the flag at its earlier value.
    if (underReview.failed()) {
        HalvoDebug::Log(underReview.errorText());
        return;
    }
    PlatformUtils::IsGoingSH = underReview.value();
    HalvoDebug::Log("是否正在审核中：" + flagText(PlatformUtils::IsGoingSH));
}

} // namespace

void LoginPanel::OnInitPanel()
{
    iphoneNumber = &child<TextInput>("PhoneNumber");
    captcha = &child<TextInput>("Captcha");
    // Must exist before m_codeRequest, which keeps a reference to it.
    loginTips.emplace(child("LoginTips"));
    btnCapthca = &child<Button>("BtnCaptcha");
    btnLogin = &child<Button>("BtnLogin");
    btnCheck = &child<Button>("ButtonCheck");
    checkAnimation = &child<Transition>("CheckAnimation");
    GroupPrivacyTips = &child("GroupPrivacyTips");
    m_codeRequest.emplace(*btnCapthca, *loginTips);

    child<Button>("ButtonYes").onClick().add({this, &LoginPanel::acceptAgreement});
    child<Button>("ButtonClose").onClick().add([] { Device::current().quit(); });
    child<Button>("ButtonTips").onClick().add(&WebPages::openAgreement);
    child<Button>("ButtonPrivacyTips").onClick().add(&WebPages::openAgreement);
    // The hint is ordinary text in the field, so it has to be removed before typing. That is also
    // why requestCode() and logIn() compare against the hint texts.
    iphoneNumber->onFocused().add([this] { iphoneNumber->setText(""); });
    captcha->onFocused().add([this] {
        loginTips->clear();
        captcha->setText("");
    });
    btnCapthca->onClick().add({this, &LoginPanel::requestCode});
    btnLogin->onClick().add({this, &LoginPanel::logIn});
    setCloseButton(child<Button>("ButtonSkip"));
}

void LoginPanel::OnShown()
{
    // The agreement is put up at every show, even if it was accepted before; the tick in the box
    // is not touched.
    GroupPrivacyTips->setVisible(true);
}

void LoginPanel::OnHide()
{
    HalvoDebug::Log("扫一扫：" + flagText(PlatformUtils::IsTipsScanitPanel));
    // The camera is switched on again just for the case where the scanner's flag is raised.
    if (PlatformUtils::IsTipsScanitPanel)
        ArService::CameraDevice()->setEnabled(true);
}

void LoginPanel::acceptAgreement()
{
    GroupPrivacyTips->setVisible(false);
    // Accepting the agreement ticks the box for the user, which logIn() insists on.
    btnCheck->setSelected(true);
}

void LoginPanel::requestCode()
{
    if (iphoneNumber->text() == "手机号")
        loginTips->flash("请输入手机号");
    else
        m_codeRequest->send(iphoneNumber->text());
}

void LoginPanel::logIn()
{
    HalvoDebug::Log(flagText(btnCheck->isSelected()));
    const QString phone = iphoneNumber->text();
    const QString code = captcha->text();
    // The hints need their own test: "请输入验证码" has 6 characters and would pass the length check. Of
    // real input, "123" is too short and "1234" is accepted. The phone's hint needs none, as its 3
    // characters can never equal the 11 required.
    const bool hasCode = code != "验证码" && code != "请输入验证码" && code.size() >= shortestCode;
    if (!hasCode || phone.size() != phoneLength) {
        loginTips->flash("请输入手机号！获取验证码");
    } else if (!btnCheck->isSelected()) {
        // The inputs are fine but the box is not ticked, so the animation points to it and no
        // request is sent.
        checkAnimation->play();
    } else {
        HalvoDebug::Log("复选框");
        whenDone(ArApiProvider::Instance()->Account.LoginAsync(phone, code),
                 {this, &LoginPanel::finishLogin});
    }
}

void LoginPanel::finishLogin(const Outcome<std::optional<AccountInfo>>& answer)
{
    if (answer.failed()) {
        if (PlatformUtils::GetNetworkState())
            loginTips->flash("[color=#FF3300]验证码错误，请重新输入[/color]");
        else
            NoNetworkPanel::open();
        return;
    }

    // An answer may lack the account, and an account its member; defaults stand in so that the
    // lines below can read both.
    const AccountInfo account = answer.value().value_or(AccountInfo());
    HalvoDebug::Log("登录成功：" + account.member.value_or(MemberInfo()).phone);
    ArApiProvider::Reset(account);
    // Asked after Reset() has received the account. If there is still no login, the panel stays
    // open with its inputs.
    if (!ArService::IsLogin())
        return;

    // Sent after Reset(), through the instance fetched anew. The panel does not wait for the
    // answer before it leaves.
    whenDone(ArApiProvider::Instance()->App.reviewVersion(), {this, &noteReviewState});
    iphoneNumber->setText("");
    captcha->setText("");
    loginTips->clear();
    leaveLoggedIn();
}

void LoginPanel::leaveLoggedIn()
{
    const bool isChannel = PlatformUtils::IsHuaWeiPlatformName == PlatformUtils::huaweiChannel;
    if (isChannel)
        HalvoDebug::Log("登录后进入扫一扫界面" + flagText(PlatformUtils::IsMyPagePanel));
    // The scanner is the target on this channel unless the my page flag is set; in the other cases
    // hiding the panel is enough.
    if (isChannel && !PlatformUtils::IsMyPagePanel)
        ToOtherPanel(UIPanelType::ScanitPanel);
    else
        hide();
}

} // namespace orbicard
