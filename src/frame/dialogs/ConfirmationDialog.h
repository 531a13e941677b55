#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/PopUp.h"

namespace orbicard {

/// A modal question. Its "yesButton" only raises a shared flag and leaves the dialog open; the
/// opener polls the flag, through `ask` or by itself, and hides the dialog when it has acted.
class ConfirmationDialog : public PopUp<> {
public:
    /// Shows the dialog and polls its flag for as long as it is shown. Once the flag is up, lowers
    /// it and calls `confirmed`. Several dialogs may share a flag, but never each other's answers.
    void ask(Callback<> confirmed);

protected:
    ConfirmationDialog(QString package, QString component, bool& flag);

    void OnInit() override;

private:
    void confirm();
    void poll();

    QString m_package;
    QString m_component;
    bool& m_flag;
    Callback<> m_confirmed;
};

} // namespace orbicard
