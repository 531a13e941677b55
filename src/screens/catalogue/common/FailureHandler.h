#pragma once

#include "platform/core/Tracked.h"

#include <QString>

namespace orbicard {

class BasePanel;

/// Decides what a failed backend call means for the user of one screen.
class FailureHandler : public Tracked {
public:
    /// What the screen does when the backend asks a guest to log in.
    enum class ToGuest { Log, Prompt, Nothing };

    struct Rules {
        ToGuest toGuest;
        /// Every failure shows the screen's "NoContent".
        bool showsEmptyView;
    };
    static constexpr Rules catalogue{ToGuest::Log, false};
    static constexpr Rules details{ToGuest::Prompt, false};
    static constexpr Rules myPage{ToGuest::Nothing, true};

    FailureHandler(BasePanel& screen, Rules rules) : m_screen(screen), m_rules(rules) {}

    /// Offline it shows the no-network notice; online `GetFail` gets the message.
    void report(const QString& message);

    /// A message that tells of a rejected login drops the member's record, and may lead to the
    /// login prompt. Others are logged.
    void GetFail(const QString& message);

private:
    void promptForLogin();

    BasePanel& m_screen;
    Rules m_rules;
};

} // namespace orbicard
