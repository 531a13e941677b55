/*
 * Serves albums, cards and a member's own lists from the catalog, adding what the members have
 * done with them. Lists are collected as copies of catalog records, albums get their live
 * counters, and paged cuts out the requested page last. Unknown numbers are refused when asked for
 * directly but skipped when they come from a member's list.
 */
#include "demo/service/Backend.h"
#include "demo/service/Catalog.h"
#include "demo/service/Page.h"
#include "demo/service/Refusal.h"

namespace orbicard::demo {
namespace {

Json paged(const Json& list, const ServedRequest& request)
{
    const Page page(request, "pageSize");
    const Json pager = {{"pageNumber", page.number},
                        {"pageSize", page.size},
                        {"pageCount", page.countFor(list)},
                        {"recordCount", list.size()},
                        {"first", page.number == 1},
                        {"offset", std::min<std::int64_t>(page.offset(), std::ssize(list))},
                        {"last", page.number >= page.countFor(list)}};
    return {{"pager", {{"pager", pager}, {"paras", nullptr}, {"dataList", page.cutFrom(list)}}}};
}

const Json& requireAlbum(const Catalog& catalog, const std::string& num)
{
    const Json* album = catalog.findAlbum(num);
    if (!album)
        throw Refusal(Answer::NotFound, "图录不存在");
    return *album;
}

const Catalog::Card& requireCard(const Catalog& catalog, const std::string& num)
{
    const Catalog::Card* card = catalog.findCard(num);
    if (!card)
        throw Refusal(Answer::NotFound, "卡片不存在");
    return *card;
}

} // namespace

Json Backend::albumList(const Call& call)
{
    const std::string category = call.request.parameter("cateName");
    const std::string recommend = call.request.parameter("recommend");
    const bool recommended = qstricmp(recommend.c_str(), "true") == 0;
    Json albums = Json::array();
    for (const Json& album : m_catalog.albums()) {
        // An empty parameter does not filter. For recommend, "true" in any letter case picks the
        // recommended albums, and any other text picks the rest.
        if ((category.empty() || textAt(album, "cateName") == category) &&
            (recommend.empty() || album["recommend"].get<bool>() == recommended))
            albums.push_back(album);
    }
    return paged(withCounters(std::move(albums)), call.request);
}

Json Backend::album(const Call& call)
{
    const Json& album = requireAlbum(m_catalog, call.num);
    // Noted only once the album is known to exist, and before withCounters reads the popularity.
    m_members.noteView(call.num);
    return {{"info", withCounters(Json::array({album})).front()}};
}

Json Backend::favouriteStatus(const Call& call)
{
    // Every opened album asks this; a guest simply has no favourites.
    if (call.token().empty())
        return {{"info", false}};
    const Member member = m_members.require(call.token()).member;
    return {{"info", std::ranges::count(member.favourites, call.num) > 0}};
}

Json Backend::setFavourite(const Call& call)
{
    const Members::Login login = m_members.require(call.token());
    requireAlbum(m_catalog, call.num);
    // Both PUT and DELETE are routed here, so anything but PUT means removal.
    m_members.setFavourite(login, call.num, call.request.method == "PUT");
    return nullptr;
}

Json Backend::myAlbums(const Call& call)
{
    // A copy of the member, so the list stays unchanged during the loop whatever other requests
    // do.
    const Member member = m_members.require(call.token()).member;
    const std::string relation = call.request.parameter("typeRelation");
    const bool favourites = relation == "MEMBER_FAV_ALBUM";
    if (!favourites && relation != "MEMBER_BUY_ALBUM")
        throw Refusal(Answer::BadRequest, "图录关系无效");

    Json albums = Json::array();
    for (const std::string& num : favourites ? member.favourites : member.albums) {
        // Numbers that the catalog does not have are left out, and the pager's record count leaves
        // them out too.
        if (const Json* album = m_catalog.findAlbum(num))
            albums.push_back(*album);
    }
    return paged(withCounters(std::move(albums)), call.request);
}

Json Backend::card(const Call& call)
{
    return {{"info", requireCard(m_catalog, call.num).record}};
}

Json Backend::search(const Call& call)
{
    const Json body = call.body();
    // The text is used directly as a card number, without any decoding.
    const std::string num = textAt(body, "base64");
    const Catalog::Card& card = requireCard(m_catalog, num);
    // Only the JSON value true counts, not 1 or "true". The check with contains has to come first,
    // because reading a missing key of a const object is undefined.
    if (body.contains("history") && body["history"] == true) {
        // Scanning is open to all, so a stale token only costs the history entry.
        if (const auto login = m_members.find(call.token()))
            m_members.noteScan(*login, num, card.album);
    }
    return {{"info", card.record}};
}

Json Backend::scanHistory(const Call& call)
{
    const Member member = m_members.require(call.token()).member;
    Json cards = Json::array();
    for (const std::string& num : member.history) {
        if (const Catalog::Card* card = m_catalog.findCard(num))
            cards.push_back(card->record);
    }
    return paged(cards, call.request);
}

// Takes the albums by value and changes only that copy, so the catalog's figures stay a fixed
// base. An album recorded with 120 views and opened 3 times shows 123, and calling this twice on
// one list would add the 3 again.
Json Backend::withCounters(Json albums) const
{
    auto popularity = m_members.popularity();
    for (Json& album : albums) {
        const auto [views, favourites] = popularity[textAt(album, "num")];
        album["viewCount"] = album["viewCount"].get<int>() + views;
        album["favCount"] = album["favCount"].get<int>() + favourites;
    }
    return albums;
}

} // namespace orbicard::demo
