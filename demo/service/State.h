#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orbicard::demo {

using WallClock = std::function<std::chrono::system_clock::time_point()>;

/// What an app must know to be served.
struct Keys {
    std::string appKey;
    std::string appSecret;
    std::string recognitionKey;
};

/// What the service knows of one member. Lists run from the newest to the oldest.
struct Member {
    std::vector<std::string> favourites; ///< Album numbers.
    std::vector<std::string> history;    ///< Card numbers.
    std::vector<std::string> albums;     ///< Album numbers.
    /// Expiry in Unix milliseconds by the token's fingerprint; tokens themselves are not kept.
    std::map<std::string, std::int64_t> tokens;
};

/// Everything that survives a restart.
struct State {
    Keys keys;
    int port = 0;
    std::map<std::string, Member> members; ///< By phone number.
    std::map<std::string, int> views;      ///< By album number.
};

} // namespace orbicard::demo
