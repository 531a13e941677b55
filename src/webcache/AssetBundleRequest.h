#pragma once

#include "webcache/Request.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// Asks for a content bundle, read as `Data->assetBundle()`. A bundle that cannot be shown, or is
/// shown without a picture, is told on the terminal as `Bundle::load` tells it, under the name
/// that ends the address.
class AssetBundleRequest : public Request {
public:
    explicit AssetBundleRequest(QString url, std::any tag = {}, QString method = "GET");

    [[nodiscard]] std::unique_ptr<Transfer> CreateWebRequest(const QString& url) const override;
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
