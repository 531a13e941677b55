/*
 * Turns the photo search's JSON into plain structs. Small lookup helpers supply defaults for
 * absent fields, and wrong types throw, which `fromJson` turns into an empty optional for the
 * whole answer.
 */
#include "samples/ImageInfo.h"

#include <nlohmann/json.hpp>

namespace orbicard::samples {
namespace {

using Json = nlohmann::json;

template <class Value>
Value valueAt(const Json& object, const char* key)
{
    // Throws when `object` is not a JSON object, so a list entry such as 5 rejects the answer.
    const auto& fields = object.get_ref<const Json::object_t&>();
    const auto field = fields.find(key);
    return field == fields.end() || field->second.is_null() ? Value() : field->second.get<Value>();
}

QString textAt(const Json& object, const char* key)
{
    return QString::fromStdString(valueAt<std::string>(object, key));
}

ImageInfo readImage(const Json& image)
{
    // Without "urls" this is an empty object, so the three addresses come out empty instead of
    // failing.
    const Json urls = valueAt<Json::object_t>(image, "urls");
    return {.id = textAt(image, "id"),
            .description = textAt(image, "description"),
            .urls = {textAt(urls, "thumb"), textAt(urls, "small"), textAt(urls, "regular")},
            .likes = valueAt<int>(image, "likes"),
            .width = valueAt<int>(image, "width"),
            .height = valueAt<int>(image, "height")};
}

} // namespace

std::optional<ImageListInfo> ImageListInfo::fromJson(const QString& text)
{
    // Text that is not JSON gives none, whereas "{}" gives a valid list with no results.
    try {
        const Json json = Json::parse(text.toStdString());
        ImageListInfo list{valueAt<int>(json, "total"), valueAt<int>(json, "total_pages")};
        for (const Json& image : valueAt<Json::array_t>(json, "results"))
            list.results.push_back(readImage(image));
        return list;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace orbicard::samples
