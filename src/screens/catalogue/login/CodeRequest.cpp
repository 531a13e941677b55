/*
 * Runs one SMS request at a time through its button: send() switches it off, and it comes back on
 * after a failure or at the end of a countdown. The countdown is a repeating timer that counts
 * m_secondsLeft down and writes it on the button.
 */
#include "screens/catalogue/login/CodeRequest.h"

#include "api/ArApiProvider.h"
#include "frame/PlatformUtils.h"
#include "frame/dialogs/NoNetworkPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Timers.h"
#include "platform/ui/Button.h"
#include "screens/catalogue/login/StatusLine.h"

namespace orbicard {

constexpr Seconds confirmationDelay = 1s;
constexpr int secondsBetweenCodes = 60;

void CodeRequest::send(const QString& phone)
{
    m_status.show("正在发送");
    m_button.setEnabled(false);
    whenDone(ArApiProvider::Instance()->App.SendLoginSmsAsync(phone), {this, &CodeRequest::finish});
}

void CodeRequest::finish(const Outcome<bool>& answer)
{
    if (!answer.failed()) {
        // The button stays off during this pause too, so it returns about 61 seconds after the
        // answer: 1 of delay and 60 ticks.
        Timers::after(confirmationDelay, {this, &CodeRequest::startCountdown});
        return;
    }
    if (PlatformUtils::GetNetworkState()) {
        Log::info(answer.errorText());
        m_status.flash("[color=#FF9900]短信验证码发送失败，请稍后重试！[/color]");
    } else {
        NoNetworkPanel::open();
    }
    m_button.setEnabled(true);
}

void CodeRequest::startCountdown()
{
    m_status.flash("发送成功");
    m_secondsLeft = secondsBetweenCodes;
    m_button.setText(QString("%1秒").arg(m_secondsLeft));
    Timers::every(1s, {this, &CodeRequest::countDown});
}

void CodeRequest::countDown()
{
    // The first tick shows 59, and the sixtieth reaches 0 and falls through to the end.
    if (--m_secondsLeft > 0) {
        m_button.setText(QString("%1秒").arg(m_secondsLeft));
        return;
    }
    // The timer repeats until removed; left running, it would take the count below zero and reset
    // the button's text each second.
    Timers::remove({this, &CodeRequest::countDown});
    m_button.setEnabled(true);
    m_button.setText("重新获取");
}

} // namespace orbicard
