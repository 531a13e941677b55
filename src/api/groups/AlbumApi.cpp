/*
 * Turns each album operation into one signed request and gives the client a picker that unwraps
 * the answer. Each call signs anew, so a request has its own timestamp, and a refused envelope
 * makes the picker throw, which fails the future.
 */
#include "api/groups/AlbumApi.h"

#include "api/models/Requests.h"
#include "api/rest/RestClient.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Album {

QFuture<std::optional<ArAlbum>> AlbumApi::GetAsync(const QString& num) const
{
    return _apiClient->Get(sign(PATH_GET, num), pickInfo<ArAlbum>);
}

QFuture<std::optional<std::vector<ArAlbum>>> AlbumApi::ListAsync(std::optional<bool> recommend,
                                                                 const QString& cateName,
                                                                 const QString& orderBy, int page,
                                                                 int pageSize) const
{
    const CommonRequest request{.orderBy = orderBy,
                                .cateName = cateName,
                                .recommend = recommend,
                                .page = page,
                                .pageSize = pageSize};
    // None means that the data, pager or list was missing, while an empty page comes as an empty
    // vector.
    return _apiClient->Get(sign(PATH_LIST), request, pickList<ArAlbum>);
}

QFuture<bool> AlbumApi::FavAsync(const QString& num) const
{
    // The verb alone tells adding, removing and asking apart on this path. A refusal throws, so
    // the result is never false.
    return _apiClient->Put(sign(PATH_FAV, num), {}, pickSuccess);
}

QFuture<bool> AlbumApi::FavRemoveAsync(const QString& num) const
{
    return _apiClient->Delete(sign(PATH_FAV, num), pickSuccess);
}

QFuture<bool> AlbumApi::FavStatusAsync(const QString& num) const
{
    // An answer without data counts as false.
    return _apiClient->Get(sign(PATH_FAV, num), pickFlag<false>);
}

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Album
