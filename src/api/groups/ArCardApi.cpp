/*
 * Fetches one card by its number, or a page of scanned cards, each with a freshly signed GET whose
 * picker throws on a refused envelope.
 */
#include "api/groups/ArCardApi.h"

#include "api/models/Requests.h"
#include "api/rest/RestClient.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Album {

QFuture<std::optional<ArCard>> ArCardApi::GetAsync(const QString& num) const
{
    return _apiClient->Get(sign(PATH_GET, num), pickInfo<ArCard>);
}

QFuture<std::optional<std::vector<ArCard>>> ArCardApi::ScanHistoryAsync(int page,
                                                                        int pageSize) const
{
    // Both numbers are passed on as given, with no range check or default here.
    const pageRequest request{.page = page, .pageSize = pageSize};
    return _apiClient->Get(sign(PATH_SCAN_HISTORY), request, pickList<ArCard>);
}

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Album
