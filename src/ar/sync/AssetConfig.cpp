/*
 * Reads a version configuration in one pass, with a single flag that a failed check clears, so the
 * caller gets either the whole configuration or none.
 */
#include "ar/sync/AssetConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orbicard {

std::optional<AssetConfig> AssetConfig::parse(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    bool isValid = document.isObject();
    const auto field = [&](const QJsonValue& object, QStringView key, QJsonValue::Type type) {
        QJsonValue value = object[key];
        // A missing or null key passes and reads as an empty string or list, so {"Assets":[{}]}
        // gives one item with two empty names, while {"Assets":{}} is refused.
        isValid &= value.type() == type || value.isUndefined() || value.isNull();
        return value;
    };

    const QJsonValue root = document.object();
    AssetConfig config{.Platfrom = field(root, u"Platfrom", QJsonValue::String).toString()};
    for (const QJsonValue item : field(root, u"Assets", QJsonValue::Array).toArray()) {
        isValid &= item.isObject();
        config.Assets.push_back({field(item, u"HashName", QJsonValue::String).toString(),
                                 field(item, u"LocalPath", QJsonValue::String).toString()});
    }
    return isValid ? std::optional(config) : std::nullopt;
}

} // namespace orbicard
