#pragma once

#include "api/groups/ApiBase.h"
#include "api/models/Enums.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline App {

/// SMS codes, the update check, the store-review flag and resource records.
class AppApi : public ApiBase {
public:
    static constexpr char PATH_SEND_SMS[] = "/api/app/sms/send";
    static constexpr char PATH_CHECK_UPDATE_ARAPP[] = "/api/app/checkUpdate/arApp";
    static constexpr char PATH_RESOURCE_INFO[] = "/api/app/res/info";
    static constexpr char PATH_CHECK_REVIEW_VERSION[] = "/api/app/version/review";
    static constexpr char PATH_IMAGE_INFO[] = "{0}?imageInfo";

    using ApiBase::ApiBase;

    QFuture<bool> SendSmsAsync(const QString& phone, SmsUseType useType) const;
    QFuture<bool> SendLoginSmsAsync(const QString& phone) const;
    QFuture<bool> SendResetPhoneSmsAsync(const QString& phone) const;

    QFuture<std::optional<AppUpdateInfo>> checkArAppUpdate() const;
    /// Whether this version is under a store's review; true when the backend does not say.
    QFuture<bool> reviewVersion() const;

    QFuture<std::optional<ArResource>> ResourceAsync(const QString& link, const QString& num) const;
    QFuture<std::optional<ArResource>> ResourceByLinkAsync(const QString& link) const;
    QFuture<std::optional<ArResource>> ResourceByNumAsync(const QString& num) const;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline App
