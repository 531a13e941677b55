#pragma once

#include "api/wire/Fields.h"
#include "platform/net/HttpHeaders.h"

#include <QString>

#include <optional>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models {

struct MemberInfo {
    QString phone;

    ORBICARD_WIRE_FIELDS(phone)
};

struct MemberAuthInfo {
    QString token;
    qint64 expireTime = 0;

    ORBICARD_WIRE_FIELDS(token, expireTime)
};

/// A member together with the token that stands for their login.
struct AccountInfo {
    std::optional<MemberInfo> member;
    std::optional<MemberAuthInfo> token;

    /// Empty when the record has no token.
    [[nodiscard]] QString authToken() const { return token ? token->token : ""; }
    /// Whether the record has a token that requests can carry. A request whose token header holds
    /// a line break is refused, so adopting such a token would stop every request, a guest's too.
    [[nodiscard]] bool hasToken() const
    {
        return !authToken().isEmpty() && HttpHeaders::isValue(authToken());
    }

    ORBICARD_WIRE_FIELDS(member, token)
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models
