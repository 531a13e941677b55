#pragma once

#include "demo/service/State.h"

#include <optional>

namespace orbicard::demo {

class StateFile;

/// Accounts, their logins, and what visitors have done with the albums.
/// Thread-safe; throws `Refusal`.
class Members {
public:
    struct Login {
        std::string phone;
        std::string token;
        std::int64_t expireTime = 0; ///< Unix milliseconds.
        Member member;               ///< As it was when the login was looked up.
    };

    /// What visitors have added to an album's counters.
    struct Popularity {
        int views = 0;
        int favourites = 0;
    };

    Members(StateFile& state, WallClock now);

    /// Opens an account at a phone's first login.
    Login logIn(const std::string& phone);
    /// Refuses a missing, unknown or expired token, in the words that the app's screens look for.
    Login require(const std::string& token) const;
    /// None where `require` would refuse.
    [[nodiscard]] std::optional<Login> find(const std::string& token) const;
    void logOut(const Login& login);
    void changePhone(const Login& login, const std::string& phone);
    /// Forgets the member altogether.
    void cancel(const Login& login);

    void setFavourite(const Login& login, const std::string& album, bool favourite);
    /// Whoever scans a printed card has its album in hand, so the album becomes theirs.
    void noteScan(const Login& login, const std::string& card, const std::string& album);
    void noteView(const std::string& album);
    /// By album number.
    [[nodiscard]] std::map<std::string, Popularity> popularity() const;

private:
    [[nodiscard]] std::int64_t nowMs() const;

    StateFile& m_state;
    WallClock m_now;
};

} // namespace orbicard::demo
