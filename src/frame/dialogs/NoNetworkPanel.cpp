/*
 * Opens a notice through the UI root, then disposes of it on a tap or when the timer started by
 * showing it runs out.
 */
#include "frame/dialogs/NoNetworkPanel.h"

#include "platform/core/Timers.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRoot.h"

namespace orbicard {

constexpr Seconds timeOnScreen = 3s;

void NoNetworkPanel::open()
{
    UiRoot::current().open<NoNetworkPanel>();
}

void NoNetworkPanel::OnInit()
{
    setContent("Panel_NoNetwork", "NoNetwork");
    fillRoot();
    child<Button>("ButtonNoNetwork").onClick().add({this, &NoNetworkPanel::dispose});
}

void NoNetworkPanel::OnShown()
{
    // The callback is dropped with its owner, so a notice already destroyed is not called.
    Timers::after(timeOnScreen, {this, &NoNetworkPanel::dispose});
}

} // namespace orbicard
