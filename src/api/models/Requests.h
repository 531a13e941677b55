#pragma once

#include "api/rest/BaseRequestResponse.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Requests {

/// Query of the album list.
struct CommonRequest : BaseRequestResponse<CommonRequest> {
    QString num;
    /// Name of the field to sort by.
    QString orderBy;
    /// None for every category.
    QString cateName;
    std::optional<bool> recommend;
    int page = 0;
    int pageSize = 0;

    ORBICARD_WIRE_FIELDS(num, orderBy, cateName, recommend, page, pageSize)
};

/// Query of the scan history.
struct pageRequest : BaseRequestResponse<pageRequest> {
    int page = 0;
    int pageSize = 0;

    ORBICARD_WIRE_FIELDS(page, pageSize)
};

/// Query of the member's albums.
struct MyAlbumRequest : BaseRequestResponse<MyAlbumRequest> {
    /// "MEMBER_FAV_ALBUM" or "MEMBER_BUY_ALBUM".
    QString typeRelation;
    int page = 0;
    int pageSize = 0;

    ORBICARD_WIRE_FIELDS(typeRelation, page, pageSize)
};

/// Query of the resource lookup: one of the two is given and the other is empty.
struct ResourceInfoRequest : BaseRequestResponse<ResourceInfoRequest> {
    QString num;
    QString link;

    ORBICARD_WIRE_FIELDS(num, link)
};

/// Body of the card search.
struct ImageSearchRequest : BaseRequestResponse<ImageSearchRequest> {
    /// Despite its name, a target's uid or a card number.
    QString base64;
    QString deviceModelSystem;
    /// The card enters the member's scan history.
    bool history = false;

    ORBICARD_WIRE_FIELDS(base64, deviceModelSystem, history)
};

struct SendSmsRequest : BaseRequestResponse<SendSmsRequest> {
    /// The phone number.
    QString receive;
    QString useType;

    ORBICARD_WIRE_FIELDS(receive, useType)
};

struct UserLoginRequest : BaseRequestResponse<UserLoginRequest> {
    QString phone;
    QString code;

    [[nodiscard]] QString secret() const { return code; }

    ORBICARD_WIRE_FIELDS(phone, code)
};

struct BindPhoneRequest : BaseRequestResponse<BindPhoneRequest> {
    /// The phone number.
    QString receive;
    QString verifyCode;

    [[nodiscard]] QString secret() const { return verifyCode; }

    ORBICARD_WIRE_FIELDS(receive, verifyCode)
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Requests
