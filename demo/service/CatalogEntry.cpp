/*
 * Wraps one object of the parsed document together with the path that led to it. `text` reads
 * through `over`, so both make the same type checks against a default; `child` and `children`
 * extend the path, and `reject` puts it in front of the message.
 */
#include "demo/service/CatalogEntry.h"

#include "demo/service/DemoError.h"

#include <nlohmann/json.hpp>

namespace orbicard::demo {
namespace {

/// Far enough below the wire's 32 bits for a counter to grow.
constexpr double largestCount = 1e9;

} // namespace

CatalogEntry::CatalogEntry(const Json& value, QString file, QString place)
    : m_value(&value), m_file(std::move(file)), m_place(std::move(place))
{
    if (!value.is_object()) {
        throw DemoError(QString("%1: %2: must be an object")
                            .arg(m_file, m_place.isEmpty() ? "the top level" : m_place));
    }
    // Entries below inherit this longer place, so an error may read "albums[0] (A1).detail[2]".
    if (const std::string num = textAt(value, "num"); !num.empty())
        m_place += " (" + QString::fromStdString(num) + ')';
}

bool CatalogEntry::has(const std::string& key) const
{
    return m_value->contains(key) && !m_value->at(key).is_null();
}

std::string CatalogEntry::text(const std::string& key) const
{
    // The empty default demands a string: a number under the key is rejected, not converted.
    return over({{key, ""}})[key];
}

Json CatalogEntry::over(Json defaults) const
{
    for (auto& [key, value] : defaults.items()) {
        if (!has(key))
            continue;
        const Json& given = m_value->at(key);
        // Whole numbers and fractions share the type name "number", so 1 is accepted where the
        // default is 1.0.
        if (std::string_view(given.type_name()) != value.type_name())
            reject(key, std::string("must be a ") + value.type_name());
        // The parser stores whole numbers without a sign as unsigned, so 5 passes while -1 and 5.0
        // fail.
        if (value.is_number_integer() &&
            !(given.is_number_unsigned() && given.get<double>() <= largestCount))
            reject(key, "must be a whole number from 0 to 1000000000");
        value = given;
    }
    return defaults;
}

std::optional<CatalogEntry> CatalogEntry::child(const std::string& key) const
{
    if (!has(key))
        return std::nullopt;
    return CatalogEntry(m_value->at(key), m_file, placeOf(key));
}

std::vector<CatalogEntry> CatalogEntry::children(const std::string& key) const
{
    std::vector<CatalogEntry> entries;
    if (!has(key))
        return entries;
    if (!m_value->at(key).is_array())
        reject(key, "must be a list");
    // The size before the insertion is the index of the new entry, counted from 0.
    for (const Json& value : m_value->at(key))
        entries.emplace_back(value, m_file, placeOf(key) + QString("[%1]").arg(entries.size()));
    return entries;
}

void CatalogEntry::reject(const std::string& key, const std::string& problem) const
{
    throw DemoError(m_file + ": " + placeOf(key) + ": " + QString::fromStdString(problem));
}

QString CatalogEntry::placeOf(const std::string& key) const
{
    return (m_place.isEmpty() ? "" : m_place + '.') + QString::fromStdString(key);
}

} // namespace orbicard::demo
