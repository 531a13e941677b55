#pragma once

#include <QString>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common {

/// A client that tells the timestamp and the signature of its request.
class IApiClient {
public:
    virtual ~IApiClient() = default;

    [[nodiscard]] virtual qint64 ApiHeaderTS() const = 0;
    [[nodiscard]] virtual QString ApiHeaderAppSign() const = 0;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common
