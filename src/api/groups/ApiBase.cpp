#include "api/groups/ApiBase.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common {
namespace {

/// A number can come from a link that anyone may send. Escaped, it stays one segment of the path
/// and cannot steer a signed request, with the member's token, to another route.
QString pathSegment(const QString& num)
{
    const bool climbs = num == "." || num == "..";
    return num.toUtf8().toPercentEncoding({}, climbs ? "." : "");
}

} // namespace

ApiBase::ApiBase(std::shared_ptr<IQuarloArApiFactory> factory)
    : _apiFactory(std::move(factory)), _apiClient(_apiFactory->CreateClient())
{
}

SignedRoute ApiBase::sign(QString route, const QString& num) const
{
    route.replace("{num}", pathSegment(num));
    const qint64 timestamp = _apiFactory->ResetNowTs();
    return {route,
            {{"X-TIMESTAMP", QString::number(timestamp)},
             {"X-APP-SIGN", _apiFactory->ApiSign(route, timestamp)}}};
}

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Common
