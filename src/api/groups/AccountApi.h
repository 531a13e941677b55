/*
 * Declares the account calls of the backend client as asynchronous methods on a shared base, which
 * supplies the constructor. Calls that fetch data give an optional, so a reply may succeed and
 * still hold no record, while calls that only act give a bool.
 */
#pragma once

#include "api/groups/ApiBase.h"
#include "api/models/AccountInfo.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Account {

/// Login, the member's profile and the member's albums.
class AccountApi : public ApiBase {
public:
    static constexpr char PATH_LOGIN[] = "/api/member/login";
    static constexpr char PATH_PROFILE[] = "/api/member/profile";
    // The same path as the profile: the HTTP method tells the two apart, GET to read and POST to
    // bind.
    static constexpr char PATH_BIND_PHONE[] = "/api/member/profile";
    static constexpr char PATH_LOGOUT[] = "/api/member/logout";
    static constexpr char PATH_CANCELLATIONS[] = "/api/member/cancellations";
    static constexpr char PATH_MY_ALBUMS[] = "/api/ar/my/albums";

    using ApiBase::ApiBase;

    // Only returns the record; later requests carry its token once it is passed to
    // `ArApiProvider::Reset`.
    QFuture<std::optional<AccountInfo>> LoginAsync(const QString& phone, const QString& code) const;
    QFuture<std::optional<AccountInfo>> ProfileAsync() const;
    QFuture<bool> BindPhoneAsync(const QString& phone, const QString& code) const;
    // Tells the backend only; the local token and record stay until `ArApiProvider::ResetLogin`.
    QFuture<bool> LogoutAsync() const;
    /// Closes the member's account for good.
    QFuture<bool> cancellationsAsync() const;

    QFuture<std::optional<std::vector<ArAlbum>>> MyAlbumsAsync(const QString& typeRelation,
                                                               int page, int pageSize) const;
    QFuture<std::optional<std::vector<ArAlbum>>> MyFavAlbumsAsync(int page, int pageSize) const;
    QFuture<std::optional<std::vector<ArAlbum>>> MyBuyAlbumsAsync(int page, int pageSize) const;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Account
