#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <span>

/// Strict reading of a glTF file's JSON: a missing value gives the fallback where there is one,
/// and a value of the wrong kind throws `BundleError`.
namespace orbicard::gltf {

/// Throws `BundleError` with `complaint` unless `condition` holds.
void require(bool condition, const char* complaint);

[[nodiscard]] QJsonArray list(const QJsonValue& value);
[[nodiscard]] QJsonObject record(const QJsonValue& value);

/// From 0 to the largest `int`. Without a fallback the value must be there.
[[nodiscard]] int wholeNumber(const QJsonValue& value, int fallback = -1);

/// Always finite.
[[nodiscard]] float number(const QJsonValue& value, float fallback);

/// Leaves `values` as they are when there is no list.
void readNumbers(const QJsonValue& value, std::span<float> values);

template <std::size_t Count>
[[nodiscard]] std::array<float, Count> numbers(const QJsonValue& value,
                                               std::array<float, Count> fallback)
{
    readNumbers(value, fallback);
    return fallback;
}

} // namespace orbicard::gltf
