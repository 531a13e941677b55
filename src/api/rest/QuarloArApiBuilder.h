#pragma once

#include "api/rest/QuarloArApiFactory.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common {

/// Collects what a factory is made from.
class QuarloArApiBuilder {
public:
    QuarloArApiBuilder& WithApiKey(const QString& appKey) { return with(_appKey, appKey); }
    QuarloArApiBuilder& WithSecretKey(const QString& appSecret)
    {
        return with(_appSecret, appSecret);
    }
    QuarloArApiBuilder& WithAuthToken(const QString& authToken)
    {
        return with(_authToken, authToken);
    }
    /// The empty text lets the device describe itself.
    QuarloArApiBuilder& WithClientInfo(const QString& clientInfo)
    {
        return with(_clientInfo, clientInfo);
    }
    QuarloArApiBuilder& WithBaseUrl(const QString& baseUrl) { return with(_baseUrl, baseUrl); }

    /// Throws `std::invalid_argument` when the app key is empty.
    [[nodiscard]] std::shared_ptr<QuarloArApiFactory> Build() const
    {
        return std::shared_ptr<QuarloArApiFactory>(
            new QuarloArApiFactory(_appKey, _appSecret, _authToken, _clientInfo, _baseUrl));
    }

private:
    QuarloArApiBuilder& with(QString& field, const QString& value)
    {
        field = value;
        return *this;
    }

    QString _appKey;
    QString _appSecret;
    QString _authToken;
    QString _clientInfo;
    QString _baseUrl;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common
