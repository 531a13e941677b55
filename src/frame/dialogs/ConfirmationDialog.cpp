/*
 * Turns a tap into one call: confirm raises the shared flag, and poll, run every frame after ask,
 * lowers it and calls the stored callback.
 */
#include "frame/dialogs/ConfirmationDialog.h"

#include "platform/core/Timers.h"
#include "platform/ui/Button.h"

namespace orbicard {

ConfirmationDialog::ConfirmationDialog(QString package, QString component, bool& flag)
    : m_package(std::move(package)), m_component(std::move(component)), m_flag(flag)
{
}

void ConfirmationDialog::OnInit()
{
    setContent(m_package, m_component);
    center();
    setModal(true);
    child<Button>("yesButton").onClick().add({this, &ConfirmationDialog::confirm});
    setCloseButton(child<Button>("closeButton"));
}

void ConfirmationDialog::ask(Callback<> confirmed)
{
    // A dialog that stayed open after its answer may have been tapped again with nobody polling.
    m_flag = false;
    m_confirmed = std::move(confirmed);
    show();
    Timers::everyFrame({this, &ConfirmationDialog::poll});
}

void ConfirmationDialog::confirm()
{
    m_flag = true;
}

void ConfirmationDialog::poll()
{
    if (isShown() && !m_flag)
        return;
    // Also reached when the dialog was hidden without an answer; the flag is then left as it is.
    Timers::remove({this, &ConfirmationDialog::poll});
    if (isShown()) {
        m_flag = false;
        // The member is emptied before the call, so a callback that calls ask again does not lose
        // the new one.
        std::exchange(m_confirmed, {})();
    }
}

} // namespace orbicard
