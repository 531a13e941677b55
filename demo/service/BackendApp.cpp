/*
 * Answers the app's own questions about codes, updates and resources. Apart from sending a code,
 * these handlers only read the catalog or return a constant.
 */
#include "demo/service/Backend.h"
#include "demo/service/Catalog.h"
#include "demo/service/Refusal.h"

#include <QVersionNumber>

namespace orbicard::demo {
namespace {

QVersionNumber versionAt(const Json& record, const char* key)
{
    // Normalizing drops trailing zeros; without it 1.2.0 would rank above 1.2 and prompt a
    // needless update.
    return QVersionNumber::fromString(textAt(record, key)).normalized();
}

} // namespace

Json Backend::sendSms(const Call& call)
{
    const Json body = call.body();
    m_codes.send(textAt(body, "receive"), textAt(body, "useType"));
    return nullptr;
}

Json Backend::checkUpdate(const Call& call)
{
    Json update = m_catalog.update();
    // A shouldUpdate already in the catalog's record wins over the comparison of versions.
    if (!update.is_null() && !update.contains("shouldUpdate")) {
        const Json client = Json::parse(call.request.header("X-CLIENT-INFO"), nullptr, false);
        const bool newer = versionAt(update, "newVersion") > versionAt(client, "appVersion");
        update["shouldUpdate"] = newer;
    }
    return {{"info", update}};
}

Json Backend::reviewVersion(const Call&)
{
    return {{"info", false}};
}

Json Backend::resourceInfo(const Call& call)
{
    const std::string num = call.request.parameter("num");
    const std::string link = call.request.parameter("link");
    // A num takes precedence over a link. A link is cut at its first "!", so "a.jpg!small" looks
    // up "a.jpg", and one without "!" is used whole.
    const Json* resource = num.empty()
                               ? m_catalog.findResource("key", link.substr(0, link.find('!')))
                               : m_catalog.findResource("num", num);
    if (!resource)
        throw Refusal(Answer::NotFound, "资源不存在");
    return {{"info", *resource}};
}

} // namespace orbicard::demo
