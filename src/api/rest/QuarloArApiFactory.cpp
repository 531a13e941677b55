/*
 * Turns credentials into a ready RestClient and signs request paths. The constructor checks the
 * key, creates the client and loads it with the shared headers, which this code does not refresh
 * afterwards. Timestamps and signatures are made on demand and leave the client untouched.
 */
#include "api/rest/QuarloArApiFactory.h"

#include "api/models/ClientDeviceInfo.h"
#include "api/rest/RestClient.h"
#include "platform/core/Clock.h"

#include <QCryptographicHash>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common {
namespace {

QString describeDevice()
{
    try {
        // A header has no charset, so a Chinese device name travels as \u escapes.
        return Wire::toJson(ClientDeviceInfo(), Wire::Charset::Ascii);
    } catch (const std::exception&) {
        // A failed description leaves the header empty instead of stopping the factory's
        // construction.
        return "";
    }
}

} // namespace

QuarloArApiFactory::QuarloArApiFactory(QString appKey, QString appSecret, QString authToken,
                                       QString clientInfo, const QString& baseUrl)
    : AppKey(std::move(appKey)),
      AppSecret(std::move(appSecret)),
      AuthToken(std::move(authToken)),
      ClientInfo(std::move(clientInfo))
{
    if (AppKey.isEmpty())
        throw std::invalid_argument("appKey is missing");
    CreateRestClient(baseUrl.isEmpty() ? fallbackBaseUrl : baseUrl);
}

qint64 QuarloArApiFactory::ResetNowTs()
{
    const qint64 timestamp = ToUnixTime(Clock::preciseNow());
    // The local value is returned instead of NowTs, which another thread may have overwritten by
    // then.
    NowTs = timestamp;
    return timestamp;
}

QString QuarloArApiFactory::ApiSign(const QString& urlPath, qint64 timestamp)
{
    // Joined without separators: path "/a", timestamp 5 and secret "k" are hashed as "/a5k".
    return GenerateMD5(urlPath + QString::number(timestamp) + AppSecret);
}

QString QuarloArApiFactory::GenerateMD5(const QString& txt)
{
    return QCryptographicHash::hash(txt.toUtf8(), QCryptographicHash::Md5).toHex();
}

qint64 QuarloArApiFactory::ToUnixTime(std::chrono::system_clock::time_point date)
{
    using HundredNanoseconds = std::chrono::duration<qint64, std::ratio<1, 10'000'000>>;
    // Cutting to whole 100-nanosecond ticks first can create a tie: 2.50005 ms becomes 2.5 ms and
    // rounds to 2, not 3.
    const auto sinceEpoch = std::chrono::floor<HundredNanoseconds>(date.time_since_epoch());
    return std::chrono::round<std::chrono::milliseconds>(sinceEpoch).count();
}

HttpHeaders QuarloArApiFactory::GetHeaders() const
{
    HttpHeaders headers{{"X-APP-CLIENT", "quarlo-api-sdk"}, {"X-APP-KEY", AppKey}};
    if (!AuthToken.isEmpty())
        headers.set(Restful::RestClient::authTokenHeader, AuthToken);
    headers.set("X-CLIENT-INFO", ClientInfo.isEmpty() ? describeDevice() : ClientInfo);
    return headers;
}

void QuarloArApiFactory::CreateRestClient(const QString& baseUrl)
{
    RestClient = std::make_shared<Restful::RestClient>(baseUrl);
    // GetHeaders reads the credentials, so they must be set by now. Called from the constructor,
    // this runs the version of this class, not an override.
    for (const auto& [name, value] : GetHeaders())
        RestClient->AddHeader(name, value);
}

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common
