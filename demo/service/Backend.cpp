/*
 * Takes a request through signature check, route lookup and handler, and wraps the handler's JSON
 * in the success envelope. Handlers report failure by throwing, so a Refusal passes straight
 * through serve to its caller and no envelope is built here. The handlers work on the catalog,
 * members and codes that the constructor was given.
 */
#include "demo/service/Backend.h"

#include "demo/service/Refusal.h"
#include "demo/service/Secrets.h"

#include <QCryptographicHash>

#include <nlohmann/json.hpp>

namespace orbicard::demo {
namespace {

/// What `path` has in place of the route's "{num}", or none when it is not that route.
std::optional<std::string> matchRoute(std::string_view route, const std::string& path)
{
    const size_t numAt = route.find("{num}");
    // A route without "{num}" must equal the path, while one with it only has to match up to that
    // point. Whatever follows is the number, slashes included, so "/api/ar/album/list" would also
    // fit "/api/ar/album/{num}".
    if (numAt == std::string_view::npos ? path != route : !path.starts_with(route.substr(0, numAt)))
        return std::nullopt;
    // For a route without "{num}" this is an empty string, which still counts as a match.
    return path.substr(std::min(numAt, path.size()));
}

} // namespace

Backend::Backend(Keys keys, const Catalog& catalog, Members& members, SmsCodes& codes)
    : m_keys(std::move(keys)), m_catalog(catalog), m_members(members), m_codes(codes)
{
}

Answer Backend::serve(const ServedRequest& request)
{
    struct Route {
        std::string_view method;
        std::string_view path;
        Json (Backend::*serve)(const Call&);
    };
    // The first match wins, so an album's own route comes after those that it would swallow.
    static constexpr Route routes[] = {
        {"POST", "/api/app/sms/send", &Backend::sendSms},
        {"GET", "/api/app/checkUpdate/arApp", &Backend::checkUpdate},
        {"GET", "/api/app/version/review", &Backend::reviewVersion},
        {"GET", "/api/app/res/info", &Backend::resourceInfo},
        {"GET", "/api/ar/album/list", &Backend::albumList},
        {"GET", "/api/ar/album/setting/fav/{num}", &Backend::favouriteStatus},
        {"PUT", "/api/ar/album/setting/fav/{num}", &Backend::setFavourite},
        {"DELETE", "/api/ar/album/setting/fav/{num}", &Backend::setFavourite},
        {"GET", "/api/ar/album/{num}", &Backend::album},
        {"GET", "/api/ar/my/albums", &Backend::myAlbums},
        {"GET", "/api/ar/card/{num}", &Backend::card},
        {"POST", "/api/ar/search", &Backend::search},
        {"GET", "/api/ar/history/scan", &Backend::scanHistory},
        {"POST", "/api/member/login", &Backend::logIn},
        {"GET", "/api/member/profile", &Backend::profile},
        {"POST", "/api/member/profile", &Backend::bindPhone},
        {"POST", "/api/member/logout", &Backend::logOut},
        {"POST", "/api/member/cancellations", &Backend::cancelAccount},
    };

    // Comes before the lookup, so a badly signed request is answered with Unauthorized even when
    // its path does not exist.
    checkSignature(request);
    for (const Route& route : routes) {
        const auto num = matchRoute(route.path, request.path);
        // A known path with the wrong method falls through to the next route and in the end to
        // NotFound.
        if (num && route.method == request.method) {
            const Json data = (this->*route.serve)({request, *num});
            return {.body = toText({{"operationState", "SUCCESS"},
                                    {"errors", Json::array()},
                                    {"success", true},
                                    {"data", data}}),
                    .headers = {{"Cache-Control", "no-store"}}};
        }
    }
    throw Refusal(Answer::NotFound, "接口不存在");
}

void Backend::checkSignature(const ServedRequest& request) const
{
    if (request.header("X-APP-KEY") != m_keys.appKey)
        throw Refusal(Answer::Unauthorized, "AppKey无效");

    const std::string timestamp = request.header("X-TIMESTAMP");
    const std::string path = request.target.substr(0, request.target.find('?'));
    // The client has to hash the same text in the same order: the path as sent without its query,
    // the timestamp, then the secret. The result is compared as lower-case hex.
    const QByteArray digest =
        QCryptographicHash::hash(path + timestamp + m_keys.appSecret, QCryptographicHash::Md5);
    if (!isDigits(timestamp) ||
        !matchesSecret(request.header("X-APP-SIGN"), digest.toHex().toStdString()))
        throw Refusal(Answer::Unauthorized, "签名无效");
}

Json Backend::Call::body() const
{
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so it gets the same refusal as valid JSON of another kind, such as an array.
    Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object())
        throw Refusal(Answer::BadRequest, "请求格式错误");
    return body;
}

} // namespace orbicard::demo
