/*
 * Issues one-time codes and checks them against a map keyed by phone and purpose. `send` validates
 * both, stores a fresh code with its expiry and guess count, and hands it to the delivery
 * callback; `redeem` looks it up and either erases it or throws. The mutex guards the map alone.
 */
#include "demo/service/SmsCodes.h"

#include "demo/service/Refusal.h"
#include "demo/service/Secrets.h"

#include <algorithm>
#include <array>

namespace orbicard::demo {
namespace {

constexpr size_t phoneDigits = 11;
constexpr int codeDigits = 6;
constexpr int guessesAllowed = 5;
constexpr std::chrono::minutes codeLifetime{5};
constexpr std::array<std::string_view, 6> purposes = {
    "REGISTER_SUCCESS_NOTICE", SmsCodes::forLogin,    "REGISTER_VERIFY",
    "RESET_PASSWORD_VERIFY",   SmsCodes::forNewPhone, "COMMON_VERIFY"};

} // namespace

SmsCodes::SmsCodes(Delivery deliver, WallClock now)
    : m_deliver(std::move(deliver)), m_now(std::move(now))
{
}

void SmsCodes::send(const std::string& phone, const std::string& purpose)
{
    if (phone.size() != phoneDigits || !isDigits(phone))
        throw Refusal(Answer::Ok, "手机号格式不正确");
    if (std::ranges::count(purposes, purpose) == 0)
        throw Refusal(Answer::BadRequest, "短信用途无效");

    const std::string code = randomDigits(codeDigits);
    const auto now = m_now();
    {
        const std::scoped_lock lock(m_mutex);
        // Codes that nobody redeemed leave the map here, so it does not grow with abandoned
        // requests.
        std::erase_if(m_pending, [&](const auto& entry) { return entry.second.expiry <= now; });
        m_pending[{phone, purpose}] = {code, now + codeLifetime, guessesAllowed};
    }
    // Called after the lock is released, so a slow callback does not hold up other phones.
    if (m_deliver)
        m_deliver(QString::fromStdString(phone), QString::fromStdString(code));
}

void SmsCodes::redeem(const std::string& phone, const std::string& purpose, const std::string& code)
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_pending.find({phone, purpose});
    if (found != m_pending.end()) {
        Pending& pending = found->second;
        const bool accepted = m_now() < pending.expiry && matchesSecret(code, pending.code);
        // A right code skips the countdown; the fifth failed try takes `guessesLeft` from 1 to 0
        // and erases the entry, so even the right code is then refused.
        if (accepted || --pending.guessesLeft == 0)
            m_pending.erase(found);
        if (accepted)
            return;
    }
    throw Refusal(Answer::Ok, "验证码错误或已过期");
}

} // namespace orbicard::demo
