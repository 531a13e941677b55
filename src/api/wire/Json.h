#pragma once

#include "api/wire/Fields.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <vector>

namespace orbicard::Wire {

// Reading uses the sorted flavour, whose objects neither copy their values as they grow nor search
// them one by one; writing needs the flavour that keeps the order of keys.
using JsonIn = nlohmann::json;
using JsonOut = nlohmann::ordered_json;

/// A text is no JSON, or a value does not fit its field.
struct Mismatch : std::runtime_error {
    Mismatch() : std::runtime_error("the JSON does not fit the record") {}
};

/// Throws `Mismatch` unless `text` is one JSON object of a sane depth.
JsonIn parseObject(const QByteArray& text);

// Each `read` throws `Mismatch` when the value cannot mean what the field holds.

/// Never fails: a number or flag is taken as its text, and an object or array as none.
void read(const JsonIn& json, QString& field);
void read(const JsonIn& json, bool& field);
void read(const JsonIn& json, int& field);
void read(const JsonIn& json, qint64& field);
void read(const JsonIn& json, float& field);
inline void read(const JsonIn&, Unread&) {}
template <class T>
void read(const JsonIn& json, std::optional<T>& field);
template <class T>
void read(const JsonIn& json, std::vector<T>& field);

/// Leaves `field` as it is when the key is absent or null.
template <class T>
void readMember(const JsonIn& object, std::string_view key, T& field);

template <WireRecord Record>
void read(const JsonIn& json, Record& record)
{
    if (!json.is_object())
        throw Mismatch();
    forEachField(record,
                 [&json](std::string_view key, auto& field) { readMember(json, key, field); });
}

template <class T>
void readMember(const JsonIn& object, std::string_view key, T& field)
{
    if (const auto member = object.find(key); member != object.end() && !member->is_null())
        read(*member, field);
}

template <class T>
void read(const JsonIn& json, std::optional<T>& field)
{
    try {
        read(json, field.emplace());
    } catch (const Mismatch&) {
        if constexpr (requires { T::isDispensable; })
            field.reset();
        else
            throw;
    }
}

template <class T>
void read(const JsonIn& json, std::vector<T>& field)
{
    if (!json.is_array())
        throw Mismatch();
    for (const JsonIn& element : json) {
        if (!element.is_null())
            read(element, field.emplace_back());
    }
}

template <WireRecord Record>
Record fromJson(const QByteArray& text)
{
    Record record;
    read(parseObject(text), record);
    return record;
}

/// A text that is none is written as the empty text.
template <class T>
JsonOut written(const T& value)
{
    if constexpr (WireRecord<T>) {
        JsonOut object = JsonOut::object();
        forEachField(value, [&object](std::string_view key, const auto& field) {
            object[std::string(key)] = written(field);
        });
        return object;
    } else if constexpr (std::same_as<T, QString>) {
        return value.toStdString();
    } else if constexpr (std::same_as<T, float>) {
        return QString::number(value).toDouble(); // 0.3 rather than 0.30000001192092896.
    } else if constexpr (std::same_as<T, Unread>) {
        return nullptr;
    } else if constexpr (requires { value.has_value(); }) {
        return value ? written(*value) : JsonOut();
    } else if constexpr (std::ranges::range<T>) {
        JsonOut array = JsonOut::array();
        for (const auto& element : value)
            array.push_back(written(element));
        return array;
    } else {
        return value;
    }
}

enum class Charset { Utf8, Ascii };

/// Compact JSON. With `Charset::Ascii` every other character is written as a \u escape.
template <WireRecord Record>
QByteArray toJson(const Record& record, Charset charset = Charset::Utf8)
{
    constexpr int compact = -1;
    return QByteArray::fromStdString(written(record).dump(compact, ' ', charset == Charset::Ascii,
                                                          JsonOut::error_handler_t::replace));
}

} // namespace orbicard::Wire
