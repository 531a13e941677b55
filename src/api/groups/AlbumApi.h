#pragma once

#include "api/groups/ApiBase.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Album {

/// Albums, their list and the member's favourites.
class AlbumApi : public ApiBase {
public:
    static constexpr char PATH_GET[] = "/api/ar/album/{num}";
    static constexpr char PATH_LIST[] = "/api/ar/album/list";
    static constexpr char PATH_FAV[] = "/api/ar/album/setting/fav/{num}";

    using ApiBase::ApiBase;

    /// The album with its cards in `detail`.
    QFuture<std::optional<ArAlbum>> GetAsync(const QString& num) const;
    /// A `recommend` without a value and a null `cateName` do not filter.
    QFuture<std::optional<std::vector<ArAlbum>>> ListAsync(std::optional<bool> recommend,
                                                           const QString& cateName,
                                                           const QString& orderBy, int page,
                                                           int pageSize) const;

    QFuture<bool> FavAsync(const QString& num) const;
    QFuture<bool> FavRemoveAsync(const QString& num) const;
    /// Whether the album is among the member's favourites.
    QFuture<bool> FavStatusAsync(const QString& num) const;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Album
