/*
 * Turns each account operation into one HTTP call: the path is signed, the arguments are packed
 * into a request record where there are any, and a picker function reduces the reply to the value
 * that the caller wants. The methods keep no state of their own and return the client's future
 * directly. None of them touches the stored login; adopting or clearing it is left to
 * `ArApiProvider`.
 */
#include "api/groups/AccountApi.h"

#include "api/models/Requests.h"
#include "api/rest/RestClient.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Account {

QFuture<std::optional<AccountInfo>> AccountApi::LoginAsync(const QString& phone,
                                                           const QString& code) const
{
    const UserLoginRequest request{.phone = phone, .code = code};
    return _apiClient->Post(sign(PATH_LOGIN), request, pickData<AccountInfo>);
}

QFuture<std::optional<AccountInfo>> AccountApi::ProfileAsync() const
{
    return _apiClient->Get(sign(PATH_PROFILE), pickData<AccountInfo>);
}

QFuture<bool> AccountApi::BindPhoneAsync(const QString& phone, const QString& code) const
{
    // The number and the code travel as `receive` and `verifyCode`, unlike the `phone` and `code`
    // of a login.
    const BindPhoneRequest request{.receive = phone, .verifyCode = code};
    return _apiClient->Post(sign(PATH_BIND_PHONE), request, pickSuccess);
}

QFuture<bool> AccountApi::LogoutAsync() const
{
    // The empty braces stand for a request without fields.
    return _apiClient->Post(sign(PATH_LOGOUT), {}, pickSuccess);
}

QFuture<bool> AccountApi::cancellationsAsync() const
{
    return _apiClient->Post(sign(PATH_CANCELLATIONS), {}, pickSuccess);
}

QFuture<std::optional<std::vector<ArAlbum>>> AccountApi::MyAlbumsAsync(const QString& typeRelation,
                                                                       int page, int pageSize) const
{
    // Page and page size go out as given, with no range check here.
    const MyAlbumRequest request{.typeRelation = typeRelation, .page = page, .pageSize = pageSize};
    return _apiClient->Get(sign(PATH_MY_ALBUMS), request, pickList<ArAlbum>);
}

QFuture<std::optional<std::vector<ArAlbum>>> AccountApi::MyFavAlbumsAsync(int page,
                                                                          int pageSize) const
{
    // The relation type is all that sets this list apart from the bought albums; path, paging and
    // reply are shared.
    return MyAlbumsAsync("MEMBER_FAV_ALBUM", page, pageSize);
}

QFuture<std::optional<std::vector<ArAlbum>>> AccountApi::MyBuyAlbumsAsync(int page,
                                                                          int pageSize) const
{
    return MyAlbumsAsync("MEMBER_BUY_ALBUM", page, pageSize);
}

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Account
