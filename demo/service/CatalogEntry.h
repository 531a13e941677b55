#pragma once

#include "demo/service/Json.h"

#include <QString>

#include <optional>
#include <vector>

namespace orbicard::demo {

/// One object of catalog.json that knows its place, so that every complaint can name it.
/// It refers to the parsed document. A null counts as a missing key. Throws `DemoError`.
class CatalogEntry {
public:
    CatalogEntry(const Json& value, QString file, QString place = {});

    [[nodiscard]] bool has(const std::string& key) const;
    /// Empty when missing.
    [[nodiscard]] std::string text(const std::string& key) const;
    /// `defaults`, with the entry's value for each key that it has. The types must agree.
    [[nodiscard]] Json over(Json defaults) const;

    [[nodiscard]] std::optional<CatalogEntry> child(const std::string& key) const;
    [[nodiscard]] std::vector<CatalogEntry> children(const std::string& key) const;

    [[noreturn]] void reject(const std::string& key, const std::string& problem) const;

private:
    [[nodiscard]] QString placeOf(const std::string& key) const;

    const Json* m_value;
    QString m_file;
    QString m_place;
};

} // namespace orbicard::demo
