/*
 * Turns JSON values into checked C++ ones, telling a missing value, which may get a fallback or an
 * empty result, from one of the wrong kind, length or range, which `require` refuses by throwing.
 */
#include "platform/scene/bundle/gltf/Json.h"

#include "platform/scene/bundle/BundleError.h"
#include "platform/scene/bundle/BundleLimits.h"

#include <limits>

namespace orbicard::gltf {

void require(bool condition, const char* complaint)
{
    if (!condition)
        throw BundleError(complaint);
}

QJsonArray list(const QJsonValue& value)
{
    require(value.isUndefined() || value.isArray(), "a list is something else");
    require(value.toArray().size() <= BundleLimits::listEntries, "a list is too long");
    return value.toArray();
}

QJsonObject record(const QJsonValue& value)
{
    require(value.isUndefined() || value.isObject(), "a record is something else");
    return value.toObject();
}

int wholeNumber(const QJsonValue& value, int fallback)
{
    // `toInt` gives -1 for text, null, fractions such as 1.5 and numbers too large for an `int`,
    // so one test refuses these, negatives and a missing value whose fallback is -1.
    const int whole = value.isUndefined() ? fallback : value.toInt(-1);
    require(whole >= 0, "an index or a count is missing or not a whole number");
    return whole;
}

float number(const QJsonValue& value, float fallback)
{
    if (value.isUndefined())
        return fallback;
    // Checked as a double first, since casting a value beyond the range of `float`, such as 1e39,
    // is undefined.
    require(value.isDouble() && std::abs(value.toDouble()) <= std::numeric_limits<float>::max(),
            "a number is something else");
    return static_cast<float>(value.toDouble());
}

void readNumbers(const QJsonValue& value, std::span<float> values)
{
    if (value.isUndefined())
        return;
    const QJsonArray given = list(value);
    require(given.size() == std::ssize(values), "a vector has the wrong length");
    for (qsizetype i = 0; i < given.size(); ++i)
        values[i] = number(given[i], 0);
}

} // namespace orbicard::gltf
