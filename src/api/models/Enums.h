#pragma once

#include <QString>

#include <optional>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models {
inline namespace Enums {

// These travel as their names, never as numbers.

enum class ResourceCate {
    IMAGE,
    VIDEO,
    TRANSPARENCY_VIDEO,
    AR_MODEL,
    AUDIO,
    ATTACHMENT,
    SEQUENCE_FRAME
};

enum class SmsUseType {
    REGISTER_SUCCESS_NOTICE,
    LOGIN_VERIFY,
    REGISTER_VERIFY,
    RESET_PASSWORD_VERIFY,
    RESET_PHONE_VERIFY,
    COMMON_VERIFY
};

enum class DeviceModelSystem { ANDROID, IOS };

enum class ResponseOperationState { SUCCESS, FAIL };

QString nameOf(ResourceCate cate);
QString nameOf(SmsUseType type);
QString nameOf(DeviceModelSystem system);

/// None for a name that is not exactly a category's.
std::optional<ResourceCate> resourceCateNamed(const QString& name);

} // namespace Enums
} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models
