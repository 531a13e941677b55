/*
 * Declares one entry point, serve, over a set of private handlers that share a signature so that a
 * table can point to them. For each request serve makes a Call, which gives the handler the
 * request and the variable part of its path. Handlers keep nothing in the Backend itself; what
 * lasts between requests lives in the members and codes it refers to.
 */
#pragma once

#include "demo/service/Answer.h"
#include "demo/service/Json.h"
#include "demo/service/Members.h"
#include "demo/service/ServedRequest.h"
#include "demo/service/SmsCodes.h"

namespace orbicard::demo {

class Catalog;

/// The signed REST API. Each route gives the envelope's `data`, or throws `Refusal`. Thread-safe.
class Backend {
public:
    static constexpr std::string_view pathPrefix = "/api/";

    // The catalog, members and codes are kept by reference and must outlive the Backend.
    Backend(Keys keys, const Catalog& catalog, Members& members, SmsCodes& codes);

    Answer serve(const ServedRequest& request);

private:
    struct Call {
        // Borrowed from the caller of serve, so a Call must not be kept after the handler returns.
        const ServedRequest& request;
        std::string num; ///< What stood for "{num}" in the route.

        std::string token() const { return request.header("X-AUTH-TOKEN"); }
        Json body() const;
    };

    void checkSignature(const ServedRequest& request) const;

    // BackendApp.cpp
    Json sendSms(const Call& call);
    Json checkUpdate(const Call& call);
    Json reviewVersion(const Call& call);
    Json resourceInfo(const Call& call);

    // BackendAlbums.cpp
    Json albumList(const Call& call);
    Json album(const Call& call);
    Json favouriteStatus(const Call& call);
    Json setFavourite(const Call& call);
    Json myAlbums(const Call& call);
    Json card(const Call& call);
    Json search(const Call& call);
    Json scanHistory(const Call& call);
    [[nodiscard]] Json withCounters(Json albums) const;

    // BackendAccount.cpp
    Json logIn(const Call& call);
    Json profile(const Call& call);
    Json bindPhone(const Call& call);
    Json logOut(const Call& call);
    Json cancelAccount(const Call& call);

    Keys m_keys;
    const Catalog& m_catalog;
    Members& m_members;
    SmsCodes& m_codes;
};

} // namespace orbicard::demo
