#pragma once

#include <QString>

#include <memory>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful {
class RestClient;
}

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common {

/// What the API groups need to send a signed request. Every operation is safe from any thread.
class IQuarloArApiFactory {
public:
    virtual ~IQuarloArApiFactory() = default;

    /// The one client that all groups of an API object share.
    virtual std::shared_ptr<RestClient> CreateClient() = 0;
    /// Takes a fresh timestamp, in milliseconds since 1970.
    virtual qint64 ResetNowTs() = 0;
    /// The signature of a path under the timestamp just taken. The caller hands that back in, so
    /// that requests made at the same time cannot get each other's.
    virtual QString ApiSign(const QString& urlPath, qint64 timestamp) = 0;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common
