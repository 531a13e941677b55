/*
 * Moves the user on to the login panel and, if the `IsTipsScanitPanel` flag is set, switches the
 * camera device off after the change of panel.
 */
#include "screens/catalogue/login/LoginTips.h"

#include "api/ArService.h"
#include "frame/PlatformUtils.h"
#include "platform/ui/Button.h"
#include "platform/vision/CameraSource.h"

namespace orbicard {

void LoginTips::OnInitPanel()
{
    child<Button>("ButtonYes").onClick().add({this, &LoginTips::goToLogin});
    setCloseButton(child<Button>("ButtonClose"));
}

void LoginTips::goToLogin()
{
    ToOtherPanel(UIPanelType::LoginPanel);
    if (PlatformUtils::IsTipsScanitPanel)
        ArService::CameraDevice()->setEnabled(false);
}

} // namespace orbicard
