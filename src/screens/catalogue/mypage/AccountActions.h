#pragma once

#include "frame/dialogs/TipsPanel.h"
#include "frame/dialogs/TipsSignCancelPanel.h"
#include "platform/core/Event.h"
#include "platform/core/Outcome.h"

namespace orbicard {

class Button;

/// Sign-out and account cancellation, each behind a confirmation that stays open if it fails.
class AccountActions : public Tracked {
public:
    explicit AccountActions(Window& page);

    /// Shows the two buttons to a member only.
    void offer(bool isLoggedIn);

    Event<> onSignedOut;
    /// The backend has deleted the account.
    Event<> onCancelled;
    /// The login of the deleted account is known to be dead.
    Event<> onLockedOut;

private:
    void askToSignOut();
    void signOut();
    void finishSignOut(const Outcome<bool>& probe);
    void askToCancel();
    void cancel();
    void finishCancellation(const Outcome<bool>& answer);
    void confirmLockOut(const Outcome<bool>& probe);

    Button& buttonSignOut;
    Button& buttonSignCancel;
    TipsPanel tipsPanel;
    TipsSignCancelPanel tipsSignCancelPanel;
};

} // namespace orbicard
