#pragma once

#include "demo/service/Json.h"

#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace orbicard::demo {

class CatalogEntry;
class ContentFolder;

/// The albums of catalog.json as complete wire records. Never changes once it is read.
class Catalog {
public:
    struct Card {
        Json record;
        std::string album;   ///< Its album's number.
        std::string picture; ///< The name of the file that it is recognised by, if any.
        std::string model;   ///< The name of its bundle, if it shows a model or frames.
    };

    /// Throws `DemoError`, naming the file and the entry at fault.
    explicit Catalog(const ContentFolder& content);

    /// In the catalogue's order, each with its cards.
    [[nodiscard]] const std::vector<Json>& albums() const { return m_albums; }
    [[nodiscard]] const std::map<std::string, Card>& cards() const { return m_cards; }
    /// The update on offer, or null.
    [[nodiscard]] const Json& update() const { return m_update; }

    [[nodiscard]] const Json* findAlbum(const std::string& num) const;
    [[nodiscard]] const Card* findCard(const std::string& num) const;
    /// The resource record with `value` under `key`. Every file has one.
    [[nodiscard]] const Json* findResource(const char* key, const std::string& value) const;
    [[nodiscard]] bool namesFile(const std::string& name) const { return m_files.contains(name); }

private:
    Json readAlbum(const CatalogEntry& entry);
    Json readCard(const CatalogEntry& entry, const std::string& album);
    Json readResource(const CatalogEntry& entry);
    /// Takes in the file named under `key`, and gives its name; empty when there is none.
    std::string readFile(const CatalogEntry& entry, const std::string& key);
    [[nodiscard]] std::string addressOf(const std::string& name) const;

    const ContentFolder& m_content;
    std::vector<Json> m_albums;
    std::map<std::string, Card> m_cards;
    std::vector<Json> m_resources;       ///< Those of the cards.
    std::map<std::string, Json> m_files; ///< A resource record for each file name.
    Json m_update;
};

} // namespace orbicard::demo
