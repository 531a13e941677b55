#pragma once

#include "api/QuarloArApi.h"

#include <functional>
#include <memory>
#include <mutex>

namespace orbicard {

class ProcessState;

struct ApiSettings {
    QString baseUrl;
    QString appKey;
    QString appSecret;
};

/// Holds the one shared API object and the logged-in member's record, which lies sealed in the
/// preferences. `Instance` and `GetArApi` are safe from any thread; the rest is for the main
/// thread.
///
///     whenDone(ArApiProvider::Instance()->Album.GetAsync(num), {this, &Details::fill});
class ArApiProvider {
public:
    /// Sets `Constants` and takes up the stored login. Call it once, when the device exists.
    static void initialise(const ApiSettings& settings);

    /// Built at first use and again after each reset; calls under way finish on the old object.
    /// Throws `std::invalid_argument` when the app key is empty.
    [[nodiscard]] static std::shared_ptr<QuarloArApi> Instance();
    /// A new object with the present key, secret and token.
    [[nodiscard]] static std::shared_ptr<QuarloArApi> GetArApi();

    /// Adopts a login: later requests carry its token, and the record is stored. A record without
    /// a token, or with one that no request can carry, changes nothing.
    static void Reset(const AccountInfo& accountInfo);
    static void Reset(const QString& appKey, const QString& appSecret);
    static void Reset(const QString& appKey, const QString& appSecret,
                      const AccountInfo& accountInfo);
    /// Forgets the token and the record, whatever the argument.
    static void ResetLogin(const std::optional<AccountInfo>& accountInfo = std::nullopt);

    /// Stores the record and saves the preferences at once.
    static void cacheMember(const std::optional<AccountInfo>& info);
    /// None when no record is stored, it does not open or its token is one that no request can
    /// carry.
    [[nodiscard]] static std::optional<AccountInfo> memberByCache();
    /// Removes the record only: requests carry the old token until the next reset.
    static void deleKeyMember();

private:
    /// Changes what an API object is built from, and drops the one that was built before.
    static void change(const std::function<void()>& assign);
    static void configure(const ApiSettings& settings, const QString& authToken);

    static const ProcessState resetOnRestart;

    static inline std::recursive_mutex lockObj;
    /// Read and written through the atomic functions only.
    static inline std::shared_ptr<QuarloArApi> instance;
    static inline QString _authToken;
    static inline QString _appKey;
    static inline QString _appSecret;
};

} // namespace orbicard
