#pragma once

#include "platform/core/Outcome.h"

namespace orbicard {

class Button;
class StatusLine;

/// Asks the backend to send an SMS code, and keeps its button off until another may be asked for.
class CodeRequest : public Tracked {
public:
    CodeRequest(Button& button, StatusLine& status) : m_button(button), m_status(status) {}

    void send(const QString& phone);

private:
    void finish(const Outcome<bool>& answer);
    void startCountdown();
    void countDown();

    Button& m_button;
    StatusLine& m_status;
    int m_secondsLeft = 0;
};

} // namespace orbicard
