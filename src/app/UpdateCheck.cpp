/*
 * Asks the backend about a newer version and passes the answer on, after a delay, to the update
 * prompt. The prompt gets its texts through static fields of `PlatformUtils`, which must be filled
 * before it opens.
 */
#include "app/UpdateCheck.h"

#include "api/ArApiProvider.h"
#include "ar/Panel_UpdateTips.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/core/Outcome.h"
#include "platform/core/Timers.h"
#include "platform/device/Device.h"
#include "platform/ui/UiRoot.h"

namespace orbicard {
namespace {

using Answer = Outcome<std::optional<AppUpdateInfo>>;

/// Lets the catalogue appear before the prompt does.
constexpr Seconds promptDelay = 2s;

void offerUpdate(const Answer& answer)
{
    // Cleared first, so that a failure or a negative answer leaves nothing behind from an earlier
    // check.
    PlatformUtils::IsNewVersion = PlatformUtils::IsUpdateUrl = PlatformUtils::IsUpdateText = "";
    if (answer.failed()) {
        HalvoDebug::Log(answer.errorText());
        return;
    }
    const std::optional<AppUpdateInfo>& update = answer.value();
    // The request can succeed and still carry no update information.
    if (!update)
        return;

    HalvoDebug::Log("服务器上的版号：" + update->newVersion);
    HalvoDebug::Log("当前平台：" + Device::current().system().facts().appVersion);
    if (!update->shouldUpdate)
        return;

    PlatformUtils::IsNewVersion = update->newVersion;
    PlatformUtils::IsUpdateUrl = update->newUpdateLink;
    PlatformUtils::IsUpdateText = PlatformUtils::RemoveSpecialCharacter(update->newUpdateText);
    UiRoot::current().open<Panel_UpdateTips>();
}

} // namespace

void checkForUpdate(const Tracked& owner)
{
    // Both the request and the timer are tied to `owner`, so neither the wait for the answer nor
    // the delay outlasts it. That also keeps the captured reference valid.
    const auto offerShortly = [&owner](const Answer& answer) {
        Timers::after(promptDelay, {&owner, [answer] { offerUpdate(answer); }});
    };
    whenDone(ArApiProvider::Instance()->App.checkArAppUpdate(), {&owner, offerShortly});
}

} // namespace orbicard
