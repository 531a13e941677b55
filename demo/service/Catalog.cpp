/*
 * Reads catalog.json into complete JSON records, all within the constructor; afterwards the
 * lookups only search what it stored. Reading goes down from album to card to resource to file.
 * Each level lays the entry's values over defaults or over the file's own record, and fails with a
 * `DemoError` when a rule is broken. The duplicate checks use the same members that the reading
 * fills, so every record must be stored before the next one of its kind is read. Inside this class
 * files go by their cleaned names, while the records hold addresses.
 */
#include "demo/service/Catalog.h"

#include "demo/service/CatalogEntry.h"
#include "demo/service/ContentFolder.h"
#include "demo/service/DemoError.h"
#include "demo/service/FileKind.h"
#include "demo/service/Secrets.h"
#include "platform/core/Files.h"

#include <QDateTime>
#include <QDir>
#include <QImageReader>

namespace orbicard::demo {
namespace {

/// The app keeps a download only if it was made in a later second than the resource was added,
/// so a file that is fetched the moment it was written must seem a little older.
constexpr std::chrono::seconds addTimeMargin{5};
/// A model stands out of its card, which the 3D preview must lay flat to show it upright. A little
/// short of that, the preview looks down on it, so that flat models and top faces show.
constexpr double uprightInPreviewDegrees = 70;
constexpr size_t resourceNumLength = 12;
constexpr std::array<std::string_view, 7> resourceCategories = {
    "IMAGE", "VIDEO", "TRANSPARENCY_VIDEO", "AR_MODEL", "AUDIO", "ATTACHMENT", "SEQUENCE_FRAME"};

Json parseFile(const QString& path)
{
    const auto bytes = Files::read(path);
    if (!bytes)
        throw DemoError(path + ": cannot be read");
    try {
        return Json::parse(bytes->toStdString());
    } catch (const Json::exception& error) {
        // The parser's own exception does not name the file, so it is turned into one that does.
        throw DemoError(path + ": " + error.what());
    }
}

Json describeFile(const std::string& name, const QString& path, const std::string& address)
{
    const QFileInfo file(path);
    const FileKind kind = FileKind::of(name);
    // The reader gives -1 by -1 for a picture that it cannot make out, and `expandedTo` lifts that
    // to 0 by 0, the same as for files that are no pictures.
    const QSize size =
        kind.isPicture() ? QImageReader(path).size().expandedTo({0, 0}) : QSize(0, 0);
    // A file dated in the future counts as written now, so `addTime` lies at least 5 seconds in
    // the past. One written at second 1000 gets 995.
    const QDateTime written = std::min(file.lastModified(), QDateTime::currentDateTime());
    // The app stores downloads side by side under this name, so the folders stay part of it.
    std::string flatName = name;
    std::ranges::replace(flatName, '/', '_');
    // The number is derived from the name, not the content, so editing a file keeps its number
    // while moving it to another folder gives it a new one.
    return {{"num", "R" + fingerprint(name).substr(0, resourceNumLength)},
            {"name", flatName},
            {"key", address},
            {"cate", kind.category},
            {"suffix", QFileInfo(QString::fromStdString(name)).suffix().toStdString()},
            {"addTime", written.toSecsSinceEpoch() - addTimeMargin.count()},
            {"width", size.width()},
            {"height", size.height()},
            {"size", file.size()},
            {"config", ""},
            {"description", ""}};
}

Json readPlacement(const std::optional<CatalogEntry>& entry, bool isModel)
{
    Json placement;
    for (const std::string axis : {"X", "Y", "Z"}) {
        placement["arScale" + axis] = 1.0;
        for (const char* zeroed : {"arRotate", "arPos", "vrRotate"})
            placement[zeroed + axis] = 0.0;
    }
    // Set before the entry is laid over, so that a `vrRotateX` in the catalogue still wins. As the
    // defaults are floating-point numbers, negative values and fractions are accepted here, which
    // `over` refuses for integer defaults.
    if (isModel)
        placement["vrRotateX"] = uprightInPreviewDegrees;
    return entry ? entry->over(placement) : placement;
}

std::string readNum(const CatalogEntry& entry)
{
    std::string num = entry.text("num");
    // Catches a missing number as well as an empty one, since `text` gives an empty string for
    // both.
    if (num.empty())
        entry.reject("num", "is missing");
    return num;
}

// Searches in order and gives the first match. The pointer leads into `records`, so it holds only
// until that vector grows or goes.
const Json* findBy(const std::vector<Json>& records, const char* key, const std::string& value)
{
    const auto found = std::ranges::find(records, value,
                                         [key](const Json& record) { return textAt(record, key); });
    return found == records.end() ? nullptr : &*found;
}

} // namespace

Catalog::Catalog(const ContentFolder& content) : m_content(content)
{
    // The entries only point into this document, so it must outlive them all. What the members
    // keep are copies.
    const Json document = parseFile(content.catalogPath());
    const CatalogEntry root(document, content.catalogPath());
    // An empty list is accepted. A missing one has to be caught here, because `children` would
    // treat it as empty.
    if (!root.has("albums"))
        root.reject("albums", "is missing");
    for (const CatalogEntry& album : root.children("albums"))
        m_albums.push_back(readAlbum(album));

    if (const auto update = root.child("update")) {
        m_update = update->over({{"newVersion", ""}, {"newUpdateText", ""}, {"newUpdateLink", ""}});
        // The `true` only sets the expected type: `over` replaces it with the given value, so
        // `false` stays `false`. A missing key stays out of the record instead of getting a
        // default.
        if (update->has("shouldUpdate"))
            m_update.update(update->over({{"shouldUpdate", true}}));
    }
}

const Json* Catalog::findAlbum(const std::string& num) const
{
    return findBy(m_albums, "num", num);
}

const Catalog::Card* Catalog::findCard(const std::string& num) const
{
    const auto found = m_cards.find(num);
    return found == m_cards.end() ? nullptr : &found->second;
}

const Json* Catalog::findResource(const char* key, const std::string& value) const
{
    // The cards' records come first because `readResource` may have changed their fields. If a
    // card gives its resource the number "A1", that finds the card's record, while the number
    // derived from the file name still finds the plain one below.
    if (const Json* resource = findBy(m_resources, key, value))
        return resource;
    for (const auto& [name, file] : m_files) {
        if (textAt(file, key) == value)
            return &file;
    }
    return nullptr;
}

Json Catalog::readAlbum(const CatalogEntry& entry)
{
    const std::string num = readNum(entry);
    if (findAlbum(num))
        entry.reject("num", "is also that of an earlier album");

    // `over` returns just the keys listed here and drops others in the entry, so a new field needs
    // a default to get through. The name falls back to the number.
    Json album = entry.over({{"num", num},
                             {"name", num},
                             {"cateName", "文博"},
                             {"identify", ""},
                             {"slogen", ""},
                             {"intro", ""},
                             {"copyright", ""},
                             {"viewCount", 0},
                             {"favCount", 0},
                             {"buyLink", ""},
                             {"albumLink", ""},
                             {"recommend", false}});
    // The cards are read before the cover is settled, since an album without a cover borrows that
    // of its first card. With no cards either, it stays empty.
    Json cards = Json::array();
    for (const CatalogEntry& card : entry.children("detail"))
        cards.push_back(readCard(card, num));

    const std::string cover = addressOf(readFile(entry, "cover"));
    album["cover"] = cover.empty() && !cards.empty() ? textAt(cards.front(), "cover") : cover;
    // Must come before the move below, which empties `cards`.
    album["arCount"] = cards.size();
    album["detail"] = std::move(cards);
    return album;
}

Json Catalog::readCard(const CatalogEntry& entry, const std::string& album)
{
    const std::string num = readNum(entry);
    // `m_cards` spans the whole catalogue, so a card number may not recur in another album either.
    if (findCard(num))
        entry.reject("num", "is also that of an earlier card");

    const auto resourceEntry = entry.child("resource");
    // A card without a resource carries null here.
    const Json resource = resourceEntry ? readResource(*resourceEntry) : Json();
    const bool isModel = textAt(resource, "cate") == "AR_MODEL";
    // `isVr` follows the resource's category unless the entry sets it.
    Json card = entry.over({{"num", num},
                            {"type", ""},
                            {"name", num},
                            {"description", ""},
                            {"intro", ""},
                            {"download", true},
                            {"isVr", isModel},
                            {"outOfCard", true},
                            {"vrBackground", ""},
                            {"isArVideoLoop", true}});
    const std::string cover = readFile(entry, "cover");
    std::string picture = readFile(entry, "downloadLink");
    // Cover and picture stand in for each other: with only one of them given, both addresses lead
    // to that file; with neither, both are empty.
    if (picture.empty())
        picture = cover;
    card["cover"] = addressOf(cover.empty() ? picture : cover);
    card["downloadLink"] = addressOf(picture);
    card["audio"] = addressOf(readFile(entry, "audio"));
    card["resource"] = resource;
    card["arConfig"] = readPlacement(entry.child("arConfig"), isModel);
    const bool isBundle = isModel || textAt(resource, "cate") == "SEQUENCE_FRAME";
    // The resource's own `key` already holds an address, so the name is read from the entry again.
    // The file is in `m_files` by now and is not described twice.
    const std::string model = resourceEntry && isBundle ? readFile(*resourceEntry, "key") : "";
    m_cards[num] = {card, album, picture, model};
    return card;
}

Json Catalog::readResource(const CatalogEntry& entry)
{
    const std::string file = readFile(entry, "key");
    if (file.empty())
        entry.reject("key", "is missing");

    // `readFile` has just put the record there, so `at` finds it. Working on a copy keeps the
    // changes below out of the file's own record.
    Json resource = m_files.at(file);
    // Just these fields can be overridden; size, dimensions, time and address stay those of the
    // file.
    for (const char* key : {"num", "name", "cate", "suffix", "config", "description"}) {
        if (entry.has(key))
            resource[key] = entry.text(key);
    }
    // Checked after the overrides, so a category that comes from the file's kind is held to the
    // list too.
    if (const std::string cate = resource["cate"]; !std::ranges::count(resourceCategories, cate))
        entry.reject("cate", '"' + cate + "\" is not a resource category");
    m_resources.push_back(resource);
    return resource;
}

std::string Catalog::readFile(const CatalogEntry& entry, const std::string& key)
{
    const std::string given = entry.text(key);
    if (given.empty())
        return {};
    // Clients resolve "." and ".." in an address before they send it.
    std::string name = QDir::cleanPath(QString::fromStdString(given)).toStdString();
    const auto path = m_content.path(name);
    // A name such as "../content/a.jpg" may lead back into the folder on disk, but a client would
    // shorten its address to one outside "/files/", so it is refused as well.
    if (!path || name.starts_with("../"))
        entry.reject(key, '"' + given + "\" is not a file in the content folder");
    // The cleaned name is the key, so "photos/./a.jpg" and "photos/a.jpg" share one record.
    if (!namesFile(name))
        m_files[name] = describeFile(name, *path, addressOf(name));
    return name;
}

std::string Catalog::addressOf(const std::string& name) const
{
    // An empty name must stay empty, or a missing file would get the address of the folder.
    return name.empty() ? name : m_content.address(name);
}

} // namespace orbicard::demo
