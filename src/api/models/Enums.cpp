/*
 * Converts enums to the names used on the wire and, for resource categories, back again. The
 * tables are indexed by enumerator value, so an enum and its table must change together.
 */
#include "api/models/Enums.h"

#include <algorithm>
#include <array>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models {
inline namespace Enums {
namespace {

// The array's size follows the list, so a forgotten name still compiles and shows only when at()
// throws.
constexpr std::array resourceCateNames{"IMAGE", "VIDEO",      "TRANSPARENCY_VIDEO", "AR_MODEL",
                                       "AUDIO", "ATTACHMENT", "SEQUENCE_FRAME"};
constexpr std::array smsUseTypeNames{"REGISTER_SUCCESS_NOTICE", "LOGIN_VERIFY",
                                     "REGISTER_VERIFY",         "RESET_PASSWORD_VERIFY",
                                     "RESET_PHONE_VERIFY",      "COMMON_VERIFY"};

} // namespace

QString nameOf(ResourceCate cate)
{
    return resourceCateNames.at(size_t(cate));
}

QString nameOf(SmsUseType type)
{
    return smsUseTypeNames.at(size_t(type));
}

QString nameOf(DeviceModelSystem system)
{
    // Any value other than IOS gives "ANDROID".
    return system == DeviceModelSystem::IOS ? "IOS" : "ANDROID";
}

std::optional<ResourceCate> resourceCateNamed(const QString& name)
{
    // The comparison is case-sensitive, so "image" finds nothing.
    const auto found = std::find(resourceCateNames.begin(), resourceCateNames.end(), name);
    if (found == resourceCateNames.end())
        return std::nullopt;
    // The position is the enumerator: "AR_MODEL" is found at 3, which is ResourceCate::AR_MODEL.
    return ResourceCate(found - resourceCateNames.begin());
}

} // namespace Enums
} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models
