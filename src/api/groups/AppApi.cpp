/*
 * Sends the app-wide requests through the same steps: fill a request record where one is needed,
 * sign the route, and let a picker check and unwrap the envelope. The narrower SMS and resource
 * calls only fix an argument and forward to the general one.
 */
#include "api/groups/AppApi.h"

#include "api/models/Requests.h"
#include "api/rest/RestClient.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline App {

QFuture<bool> AppApi::SendSmsAsync(const QString& phone, SmsUseType useType) const
{
    // The use travels as its name, so LOGIN_VERIFY is sent as that very word.
    const SendSmsRequest request{.receive = phone, .useType = nameOf(useType)};
    return _apiClient->Post(sign(PATH_SEND_SMS), request, pickSuccess);
}

QFuture<bool> AppApi::SendLoginSmsAsync(const QString& phone) const
{
    return SendSmsAsync(phone, SmsUseType::LOGIN_VERIFY);
}

QFuture<bool> AppApi::SendResetPhoneSmsAsync(const QString& phone) const
{
    return SendSmsAsync(phone, SmsUseType::RESET_PHONE_VERIFY);
}

QFuture<std::optional<AppUpdateInfo>> AppApi::checkArAppUpdate() const
{
    return _apiClient->Get(sign(PATH_CHECK_UPDATE_ARAPP), pickInfo<AppUpdateInfo>);
}

QFuture<bool> AppApi::reviewVersion() const
{
    // The true stands in only for missing data; a refused envelope still fails the future.
    return _apiClient->Get(sign(PATH_CHECK_REVIEW_VERSION), pickFlag<true>);
}

QFuture<std::optional<ArResource>> AppApi::ResourceAsync(const QString& link,
                                                         const QString& num) const
{
    const ResourceInfoRequest request{.num = num, .link = link};
    return _apiClient->Get(sign(PATH_RESOURCE_INFO), request, pickInfo<ArResource>);
}

QFuture<std::optional<ArResource>> AppApi::ResourceByLinkAsync(const QString& link) const
{
    return ResourceAsync(link, "");
}

QFuture<std::optional<ArResource>> AppApi::ResourceByNumAsync(const QString& num) const
{
    // The link comes first in ResourceAsync; both arguments are strings, so the compiler would not
    // notice a swap.
    return ResourceAsync("", num);
}

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline App
