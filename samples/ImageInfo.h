#pragma once

#include <QString>

#include <optional>
#include <vector>

/// The photo search's answer; field names are the JSON keys.
namespace orbicard::samples {

struct ImageUrls {
    QString thumb;
    QString small;
    QString regular;
};

struct ImageInfo {
    QString id;
    QString description;
    ImageUrls urls;
    int likes = 0;
    int width = 0;
    int height = 0;
};

struct ImageListInfo {
    int total = 0;
    int total_pages = 0;
    std::vector<ImageInfo> results;

    /// None when the text is no such answer. A field that is missing or null keeps its default.
    [[nodiscard]] static std::optional<ImageListInfo> fromJson(const QString& text);
};

} // namespace orbicard::samples
