#pragma once

#include "api/groups/AccountApi.h"
#include "api/groups/AlbumApi.h"
#include "api/groups/AppApi.h"
#include "api/groups/ArApi.h"
#include "api/groups/ArCardApi.h"
#include "api/rest/QuarloArApiBuilder.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk {

/// The backend as five groups of operations, which share one factory and so one set of headers.
class QuarloArApi {
public:
    [[nodiscard]] static QuarloArApiBuilder Builder() { return {}; }

    explicit QuarloArApi(const std::shared_ptr<IQuarloArApiFactory>& factory)
        : Album(factory), Ar(factory), ArCard(factory), Account(factory), App(factory)
    {
    }

    const AlbumApi Album;
    const ArApi Ar;
    const ArCardApi ArCard;
    const AccountApi Account;
    const AppApi App;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk
