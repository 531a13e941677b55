#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <exception>
#include <optional>

namespace orbicard::Brisma::inline Service {

/// The calls to the vendor's app service, which `AppConfig` locates.
///
/// Each blocks for at most 10 s, on any thread, and returns the service's answer; none when that
/// is blank or the call failed. Only an answer that is not JSON raises, with the reader's error.
class ArUtils {
public:
    using Answer = std::optional<nlohmann::ordered_json>;

    static Answer HttpErrorTracker(const std::exception& ex, const QString& errTitle);
    static Answer HttpSendFeedBack(const QString& email, const QString& msg);
};

} // namespace orbicard::Brisma::inline Service
