/*
 * Parses opened links into a kind, a name and parameters, and keeps the numbers they bring. The
 * launch link and later ones take the same path through `onDeepLinkActivated`, which logs the
 * parts, stores "num" and "card" and then raises one event. The kind is only logged; it does not
 * decide whether a number is taken.
 */
#include "frame/ProcessDeepLinkMngr.h"

#include "frame/HalvoDebug.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"

#include <QRegularExpression>
#include <QUrl>

namespace orbicard {
namespace {

// In the order of DeepLinkType.
constexpr std::array kindNames{"Unknown", "Album", "Card", "Default"};

/// A "%" that begins no escape stays as it is; Qt would make an arbitrary byte of it.
QString percentDecoded(QString text)
{
    // "50%" becomes "50%25" and decodes back to "50%", while "%41" is left alone and decodes to
    // "A".
    static const QRegularExpression strayPercent("%(?![0-9A-Fa-f]{2})");
    return QUrl::fromPercentEncoding(text.replace(strayPercent, "%25").toUtf8());
}

} // namespace

void ProcessDeepLinkMngr::onCreated()
{
    // A second instance destroys itself before it subscribes, so each link is handled once.
    if (Instance) {
        object().destroy();
        return;
    }
    Instance = this;

    Device& device = Device::current();
    device.onLinkOpened.add({this, &ProcessDeepLinkMngr::onDeepLinkActivated});
    if (!device.launchUrl().isEmpty())
        onDeepLinkActivated(device.launchUrl());
    Scene::current().keepAcrossLoads(object());
}

ProcessDeepLinkMngr::DeepLink ProcessDeepLinkMngr::ParseDeepLink(const QString& link)
{
    if (!link.contains("://"))
        return {.name = ""};

    const QString address = link.section("://", 1);
    DeepLink parsed{.name = address.section('?', 0, 0)};
    parsed.kind = DetermineDeepLinkType(parsed.name);

    for (const QString& piece : address.section('?', 1).split('&')) {
        const QStringList sides = piece.split('=');
        // Pieces without exactly one "=" are skipped, such as "num" or "a=b=c".
        if (sides.size() != 2)
            continue;
        const QString value = percentDecoded(sides[1]);
        const auto earlier =
            std::ranges::find(parsed.parameters, sides[0], &std::pair<QString, QString>::first);
        // A repeated key keeps its first place but takes the last value: "num=1&card=2&num=3"
        // gives num 3, then card 2.
        if (earlier != parsed.parameters.end())
            earlier->second = value;
        else
            parsed.parameters.emplace_back(sides[0], value);
    }
    return parsed;
}

ProcessDeepLinkMngr::DeepLinkType ProcessDeepLinkMngr::DetermineDeepLinkType(const QString& name)
{
    const QString lowerCase = name.toLower();
    if (lowerCase == "album")
        return DeepLinkType::Album;
    if (lowerCase == "card")
        return DeepLinkType::Card;
    return name.isEmpty() ? DeepLinkType::Default : DeepLinkType::Unknown;
}

void ProcessDeepLinkMngr::onDeepLinkActivated(const QString& link)
{
    const DeepLink parsed = ParseDeepLink(link);
    HalvoDebug::Log("Url: " + link);
    HalvoDebug::Log(QString("Type: ") + kindNames.at(static_cast<std::size_t>(parsed.kind)));
    HalvoDebug::Log("Name: " + parsed.name);

    bool broughtNumber = false;
    for (const auto& [key, value] : parsed.parameters) {
        HalvoDebug::Log("Parameter: " + key + " = " + value);
        if (value.isEmpty() || (key != "num" && key != "card"))
            continue;
        (key == "num" ? deeplinkNumURL : deeplinkCardNum) = value;
        broughtNumber = true;
    }
    if (broughtNumber) {
        // Set before the event, so that a listener can clear it.
        hasUnopenedLink = true;
        m_onLinkReceived.raise();
    }
}

} // namespace orbicard
