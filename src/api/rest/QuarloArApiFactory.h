#pragma once

#include "api/rest/IQuarloArApiFactory.h"
#include "platform/net/HttpHeaders.h"

#include <atomic>
#include <chrono>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common {

/// Holds the credentials of one API object and the client that carries them. Made by the builder.
class QuarloArApiFactory : public IQuarloArApiFactory {
public:
    /// Used when the builder was given no base URL. Set it before any factory is built.
    static inline QString fallbackBaseUrl;

    std::shared_ptr<Restful::RestClient> CreateClient() override { return RestClient; }
    qint64 ResetNowTs() override;
    QString ApiSign(const QString& urlPath, qint64 timestamp) override;

    /// The MD5 digest of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
    [[nodiscard]] static QString GenerateMD5(const QString& txt);
    /// Milliseconds since 1970, to the nearest; an exact half goes to the even neighbour.
    [[nodiscard]] static qint64 ToUnixTime(std::chrono::system_clock::time_point date);

    /// The last timestamp taken; no request reads it back.
    std::atomic<qint64> NowTs = 0;

protected:
    /// Throws `std::invalid_argument` when `appKey` is empty.
    QuarloArApiFactory(QString appKey, QString appSecret, QString authToken, QString clientInfo,
                       const QString& baseUrl);

    /// The headers that go with every request.
    [[nodiscard]] virtual HttpHeaders GetHeaders() const;

private:
    friend class QuarloArApiBuilder;

    void CreateRestClient(const QString& baseUrl);

    QString AppKey;
    QString AppSecret;
    QString AuthToken;
    QString ClientInfo;
    std::shared_ptr<Restful::RestClient> RestClient;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common
