/*
 * Hides the notice through its close button or a timer.
 */
#include "frame/dialogs/ReloadPanel.h"

#include "platform/core/Timers.h"
#include "platform/ui/Button.h"

namespace orbicard {

constexpr Seconds timeOnScreen = 4s;

void ReloadPanel::OnInit()
{
    setContent("Panel_NoNetwork", "Reload");
    fillRoot();
    setCloseButton(child<Button>("ButtonReload"));
}

void ReloadPanel::OnShown()
{
    // Being a member function, the callback has an identity, so showing again can restart the
    // wait.
    Timers::after(timeOnScreen, {this, &ReloadPanel::hide});
}

} // namespace orbicard
