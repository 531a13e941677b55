/*
 * Keeps the disk tier's index in memory and converts it from and to JSON. Reading passes each
 * element through readEntry and then add; one bad field throws, and fromJson then gives up the
 * whole index rather than keep a part of it. A list holds the order and a hash finds by key, and
 * both share the same entry objects, so add and remove must change them together.
 */
#include "webcache/DiskCacheInfo.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {
namespace {

using Json = nlohmann::json;

/// The readers leave `value` alone when the field is missing or null, and throw when it is bad.
const Json* fieldOf(const Json& object, const char* name)
{
    // In an array or a plain value, find would report the field as missing, and bad input would
    // pass for defaults.
    if (!object.is_object())
        throw std::invalid_argument("not an object");
    const auto field = object.find(name);
    return field == object.end() || field->is_null() ? nullptr : &*field;
}

void read(const Json& object, const char* name, QString& value)
{
    if (const Json* field = fieldOf(object, name))
        value = QString::fromStdString(field->get<std::string>());
}

template <std::integral Number>
void read(const Json& object, const char* name, Number& value)
{
    if (const Json* field = fieldOf(object, name)) {
        // The range is checked before the narrowing, which would otherwise turn 4294967297 into 1
        // for a 32-bit field. Fractions such as 1.5 are refused too.
        if (!field->is_number_integer() || !std::in_range<Number>(field->get<qint64>()))
            throw std::out_of_range(name);
        value = field->get<Number>();
    }
}

DiskCacheFileInfo readEntry(const Json& object)
{
    // No body comes near this, and below it the sizes can be added up without overflow.
    constexpr qint64 largestSize = qint64{1} << 40;

    DiskCacheFileInfo entry;
    // A missing key stays empty here, and isKey refuses it in fromJson.
    read(object, "key", entry.key);
    read(object, "utime", entry.utime);
    read(object, "size", entry.size);
    if (entry.size < 0 || entry.size > largestSize)
        throw std::out_of_range("size");
    if (const Json* record = fieldOf(object, "cacheinfo")) {
        read(*record, "expires", entry.cacheinfo->expires);
        read(*record, "etag", entry.cacheinfo->etag);
        read(*record, "lastmodified", entry.cacheinfo->lastmodified);
    }
    // Read through a local, so that an absent checksum stays distinct from a checksum of 0.
    if (fieldOf(object, "crc32")) {
        quint32 crc32 = 0;
        read(object, "crc32", crc32);
        entry.crc32 = crc32;
    }
    return entry;
}

// Escapes as well as quotes, which an ETag needs because its value normally contains quotation
// marks.
QByteArray quoted(const QString& text)
{
    return QByteArray::fromStdString(Json(text.toStdString()).dump());
}

} // namespace

bool DiskCacheInfo::isKey(QStringView text)
{
    // One leading minus sign is allowed, so "-12" is a key, while "-", "" and "1-2" are not.
    const QStringView digits = text.startsWith('-') ? text.sliced(1) : text;
    return !digits.isEmpty() &&
           std::ranges::all_of(digits, [](QChar each) { return each >= '0' && each <= '9'; });
}

std::optional<DiskCacheInfo> DiskCacheInfo::fromJson(const QByteArray& json)
{
    try {
        const Json document = Json::parse(json.begin(), json.end());
        DiskCacheInfo index;
        // A document without "files" gives an empty index, but "files" that is not an array makes
        // get_ref throw.
        if (const Json* files = fieldOf(document, "files")) {
            for (const Json& each : files->get_ref<const Json::array_t&>()) {
                DiskCacheFileInfo entry = readEntry(each);
                // With a repeated key the list would hold both entries and the hash only the later
                // one.
                if (!isKey(entry.key) || index.find(entry.key))
                    return std::nullopt;
                index.add(std::move(entry));
            }
        }
        return index;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Written straight out: this runs inside a frame, and building a document first costs several
// times as much.
QByteArray DiskCacheInfo::toJson() const
{
    QByteArray json = R"({"files":[)";
    for (const Entry& entry : m_list) {
        const CacheInfo& record = *entry->cacheinfo;
        if (entry != m_list.front())
            json.append(',');
        // The key goes in unescaped, which relies on isKey's digits and minus sign. add does not
        // check this, so its callers must.
        json.append(R"({"key":")").append(entry->key.toLatin1());
        json.append(R"(","utime":)").append(QByteArray::number(entry->utime));
        json.append(R"(,"size":)").append(QByteArray::number(entry->size));
        json.append(R"(,"cacheinfo":{"expires":)").append(QByteArray::number(record.expires));
        json.append(R"(,"etag":)").append(quoted(record.etag));
        json.append(R"(,"lastmodified":)").append(quoted(record.lastmodified)).append('}');
        if (entry->crc32)
            json.append(R"(,"crc32":)").append(QByteArray::number(*entry->crc32));
        json.append('}');
    }
    return json.append("]}");
}

void DiskCacheInfo::add(DiskCacheFileInfo entry)
{
    // The list and the hash point to one object, so a change made through find also shows in
    // files() and toJson.
    const Entry& added = m_list.emplace_back(std::make_shared<DiskCacheFileInfo>(std::move(entry)));
    _files.insert(added->key, added);
}

void DiskCacheInfo::remove(const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries)
        _files.remove(entry->key);
    // The hash is already up to date and decides what stays, so one pass over the list is enough
    // for any number of entries, and the rest keep their order: 1, 2, 3 without 2 leaves 1, 3.
    std::erase_if(m_list, [this](const Entry& entry) { return !_files.contains(entry->key); });
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
