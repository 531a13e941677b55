#pragma once

#include <string_view>
#include <tuple>

namespace orbicard::Wire {

/// A value that travels but is never looked at.
struct Unread {};

template <class T>
concept WireRecord = requires
{
    T::wireKeys;
};

/// Calls `visit(key, field)` for each field of a record, in wire order.
template <class Record, class Visit>
void forEachField(Record& record, Visit visit)
{
    Record::checkWireKeys(record);
    std::string_view keys = Record::wireKeys;
    const auto nextKey = [&keys] {
        keys.remove_prefix(keys.find_first_not_of(", "));
        const std::string_view key = keys.substr(0, keys.find(','));
        keys.remove_prefix(key.size());
        return key;
    };
    std::apply([&](auto&... field) { (visit(nextKey(), field), ...); }, record.wireFields());
}

} // namespace orbicard::Wire

/// Ends a record with the list of its fields. Their names are the wire keys and their order is the
/// wire order: JSON in both directions and query strings all come from this one list. A list that
/// leaves a field out does not compile.
#define ORBICARD_WIRE_FIELDS(...)                                                                  \
    static constexpr std::string_view wireKeys = #__VA_ARGS__;                                     \
    auto wireFields()                                                                              \
    {                                                                                              \
        return std::tie(__VA_ARGS__);                                                              \
    }                                                                                              \
    [[nodiscard]] auto wireFields() const                                                          \
    {                                                                                              \
        return std::tie(__VA_ARGS__);                                                              \
    }                                                                                              \
    static void checkWireKeys(const auto& record)                                                  \
    {                                                                                              \
        [[maybe_unused]] const auto& [__VA_ARGS__] = record;                                       \
    }
