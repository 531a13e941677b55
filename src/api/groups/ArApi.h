#pragma once

#include "api/groups/ApiBase.h"
#include "api/models/Enums.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Album {

/// The card lookup.
class ArApi : public ApiBase {
public:
    static constexpr char PATH_IMAGE_SEARCH[] = "/api/ar/search";

    using ApiBase::ApiBase;

    /// `imageBase64` is a target's uid or a card number. With `history` the card enters the
    /// member's scan history.
    QFuture<std::optional<ArCard>>
    ImageSearchAsync(const QString& imageBase64, DeviceModelSystem modelSystem, bool history) const;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Album
