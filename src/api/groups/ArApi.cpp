/*
 * Looks a card up by posting a signed search record, whose answer is checked and unwrapped to the
 * card, or to none when the envelope succeeds without one.
 */
#include "api/groups/ArApi.h"

#include "api/models/Requests.h"
#include "api/rest/RestClient.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Album {

QFuture<std::optional<ArCard>> ArApi::ImageSearchAsync(const QString& imageBase64,
                                                       DeviceModelSystem modelSystem,
                                                       bool history) const
{
    // The text goes into base64 unchanged; nothing is encoded here.
    const ImageSearchRequest request{
        .base64 = imageBase64, .deviceModelSystem = nameOf(modelSystem), .history = history};
    return _apiClient->Post(sign(PATH_IMAGE_SEARCH), request, pickInfo<ArCard>);
}

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Album
