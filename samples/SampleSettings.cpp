/*
 * Works out the samples' addresses in two layers: `ofDemoService` derives a full set from one base
 * address, and `load` then lets the settings file override single fields.
 */
#include "samples/SampleSettings.h"

#include "platform/core/Files.h"

#include <nlohmann/json.hpp>

namespace orbicard::samples {

// A reference to storage obtained from `ProcessState`, so all users of `current` see the same
// settings.
SampleSettings& SampleSettings::current = ProcessState::variable<SampleSettings>();

SampleSettings SampleSettings::ofDemoService(const QString& baseUrl)
{
    const QString host = baseUrl.endsWith('/') ? baseUrl.chopped(1) : baseUrl;
    const QString photo = host + "/photos/short-lived.jpg";
    return {.photoService = host,
            .homePage = host + "/search/{0}",
            .thumbnailUrl = photo + "!w256",
            .photoUrl = photo,
            .testUrl = photo + "!w800",
            .testThumbnailUrl = photo + "!w512"};
}

SampleSettings SampleSettings::load(const QString& path)
{
    using Json = nlohmann::json;
    const auto file = Files::read(path);
    if (!file)
        throw std::runtime_error("cannot read " + path.toStdString());
    const Json json = Json::parse(file->toStdString());

    // A missing entry gives an empty base address rather than an error here.
    const std::string baseUrl = json.value(Json::json_pointer("/api/baseUrl"), "");
    SampleSettings settings = ofDemoService(QString::fromStdString(baseUrl));
    const Json own = json.value("samples", Json::object());
    // Each field's present value serves as the default, so names absent from "samples" keep the
    // derived address.
    for (const auto& [name, field] : {std::pair("photoService", &settings.photoService),
                                      {"homePage", &settings.homePage},
                                      {"thumbnailUrl", &settings.thumbnailUrl},
                                      {"photoUrl", &settings.photoUrl},
                                      {"testUrl", &settings.testUrl},
                                      {"testThumbnailUrl", &settings.testThumbnailUrl}})
        *field = QString::fromStdString(own.value(name, field->toStdString()));
    // Checked after the overrides, because "samples" may name the service when "api.baseUrl" does
    // not.
    if (settings.photoService.isEmpty())
        throw std::runtime_error(path.toStdString() + " names no service");
    return settings;
}

} // namespace orbicard::samples
