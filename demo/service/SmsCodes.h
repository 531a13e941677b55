#pragma once

#include "demo/service/State.h"

#include <QString>

#include <mutex>

namespace orbicard::demo {

/// The verification codes under way. A code is good once, for one phone and purpose, for five
/// minutes and five guesses. Thread-safe; throws `Refusal`.
class SmsCodes {
public:
    using Delivery = std::function<void(const QString& phone, const QString& code)>;

    static constexpr auto forLogin = "LOGIN_VERIFY";
    static constexpr auto forNewPhone = "RESET_PHONE_VERIFY";

    SmsCodes(Delivery deliver, WallClock now);

    /// Replaces any earlier code for this phone and purpose.
    void send(const std::string& phone, const std::string& purpose);
    /// Uses the code up, or refuses it.
    void redeem(const std::string& phone, const std::string& purpose, const std::string& code);

private:
    struct Pending {
        std::string code;
        std::chrono::system_clock::time_point expiry;
        int guessesLeft = 0;
    };

    Delivery m_deliver;
    WallClock m_now;
    std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, Pending> m_pending;
};

} // namespace orbicard::demo
