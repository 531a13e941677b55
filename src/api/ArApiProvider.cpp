/*
 * Keeps the credentials from which the shared API object is built, and replaces that object
 * lazily. A change assigns new values under the lock and drops the current object; the next
 * request for it builds another from the values then held. The login also goes to the preferences,
 * as JSON that is sealed and then base64-encoded, and is read back from there at start-up. The
 * lock is recursive because these methods call each other while holding it.
 */
#include "api/ArApiProvider.h"

#include "api/Constants.h"
#include "api/Sealing.h"
#include "api/wire/Json.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/device/Device.h"
#include "platform/net/HttpHeaders.h"

namespace orbicard {

const ProcessState ArApiProvider::resetOnRestart([] { configure({}, {}); });

void ArApiProvider::initialise(const ApiSettings& settings)
{
    // Without a readable record this takes the token of a default `AccountInfo`, and the app
    // starts as a guest.
    configure(settings, memberByCache().value_or(AccountInfo()).authToken());
}

std::shared_ptr<QuarloArApi> ArApiProvider::Instance()
{
    // The usual case needs no lock: one atomic load gives the caller its own reference, which
    // stays valid if a reset drops the shared one.
    if (auto api = std::atomic_load(&instance))
        return api;

    const std::scoped_lock lock(lockObj);
    // Looks again under the lock, because another thread may have built the object since the first
    // look. If building throws, nothing is stored and the next call tries again.
    auto api = std::atomic_load(&instance);
    if (!api) {
        api = GetArApi();
        std::atomic_store(&instance, api);
    }
    return api;
}

std::shared_ptr<QuarloArApi> ArApiProvider::GetArApi()
{
    // Key, secret and token are read under one lock, so a change on another thread cannot give a
    // mixture of old and new.
    const std::scoped_lock lock(lockObj);
    return std::make_shared<QuarloArApi>(QuarloArApi::Builder()
                                             .WithBaseUrl(Constants::API_BASE_URL)
                                             .WithApiKey(_appKey)
                                             .WithSecretKey(_appSecret)
                                             .WithClientInfo("")
                                             .WithAuthToken(_authToken)
                                             .Build());
}

void ArApiProvider::Reset(const AccountInfo& accountInfo)
{
    if (!accountInfo.hasToken())
        return;
    change([&] { _authToken = accountInfo.authToken(); });
    cacheMember(accountInfo);
}

void ArApiProvider::Reset(const QString& appKey, const QString& appSecret)
{
    // The default record has no token, so the present login is kept and only the key and secret
    // change.
    Reset(appKey, appSecret, {});
}

void ArApiProvider::Reset(const QString& appKey, const QString& appSecret,
                          const AccountInfo& accountInfo)
{
    // Held across both changes, so that no object is built with the new key and the old token.
    const std::scoped_lock lock(lockObj);
    change([&] {
        _appKey = appKey;
        _appSecret = appSecret;
    });
    Reset(accountInfo);
}

void ArApiProvider::ResetLogin(const std::optional<AccountInfo>&)
{
    change([] { _authToken.clear(); });
    deleKeyMember();
}

void ArApiProvider::cacheMember(const std::optional<AccountInfo>& info)
{
    if (!info)
        return;
    Device& device = Device::current();
    const std::optional<QByteArray> key = device.keyStore().key();
    // A missing key and a failed cipher both end in the other branch. The token in memory is
    // untouched there, so the login still works until the app ends.
    if (const auto sealed = key ? seal(Wire::toJson(*info), *key) : std::nullopt) {
        device.preferences().setText(Constants::KEY_MEMBER, sealed->toBase64());
    } else {
        // An earlier member's record must not pass for this one's.
        deleKeyMember();
        Log::error("The login cannot be kept: no key is available to protect it.");
    }
    device.preferences().save();
}

std::optional<AccountInfo> ArApiProvider::memberByCache()
{
    Device& device = Device::current();
    const QString stored = device.preferences().text(Constants::KEY_MEMBER);
    if (stored.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> key = device.keyStore().existingKey();
    // Undoes the steps of `cacheMember` in reverse. A record that fails at any step here is
    // treated as absent but is left in the preferences.
    const auto json = key ? unseal(QByteArray::fromBase64(stored.toLatin1()), *key) : std::nullopt;
    if (!json)
        return std::nullopt;
    try {
        auto record = Wire::fromJson<AccountInfo>(*json);
        // An earlier build stored such a token, which would stop every request, a guest's too.
        if (!HttpHeaders::isValue(record.authToken()))
            return std::nullopt;
        return record;
    } catch (const Wire::Mismatch&) {
        return std::nullopt;
    }
}

void ArApiProvider::deleKeyMember()
{
    Device::current().preferences().remove(Constants::KEY_MEMBER);
}

void ArApiProvider::change(const std::function<void()>& assign)
{
    const std::scoped_lock lock(lockObj);
    assign();
    // Dropped inside the lock, so `Instance` cannot store an object built from the old values
    // after this point.
    std::atomic_store(&instance, {});
}

void ArApiProvider::configure(const ApiSettings& settings, const QString& authToken)
{
    change([&] {
        Constants::API_BASE_URL = settings.baseUrl;
        // `Constants` and the private copies start out equal. A later `Reset` with a new key
        // changes the private copies alone, and those are what the builder reads.
        _appKey = Constants::APP_KEY = settings.appKey;
        _appSecret = Constants::APP_SECRET = settings.appSecret;
        _authToken = authToken;
    });
}

} // namespace orbicard
