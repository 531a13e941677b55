#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace orbicard::inline VersionContrller {

struct AssetItem {
    /// The file's name in the server's folder.
    QString HashName;
    /// Its path in the local folder; it may have sub-folders.
    QString LocalPath;

    bool operator==(const AssetItem&) const = default;
};

/// A version configuration: the assets of one platform, in download order.
struct AssetConfig {
    QString Platfrom;
    std::vector<AssetItem> Assets;

    /// None unless `json` is an object whose keys, where present, have values of the right kind.
    [[nodiscard]] static std::optional<AssetConfig> parse(const QByteArray& json);
};

} // namespace orbicard::inline VersionContrller
