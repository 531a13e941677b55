#pragma once

#include "webcache/Request.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// (the main request, the thumbnail; null when its address holds a result of another kind)
using RequestThumbnailEventHanlder = Callback<Request&, const QImage&>;

/// Asks for a picture, read as `Data->texture()`, perhaps with a thumbnail to show meanwhile.
class Texture2DRequest : public Request {
public:
    /// A `readable` picture keeps its exact pixels; any other is made ready for drawing.
    explicit Texture2DRequest(QString url, std::any tag = {}, QString method = "GET",
                              bool readable = false);

    /// Starts loading a thumbnail now, for good. `handler` is called only if it arrives while this
    /// request has no `Data`.
    Texture2DRequest& LoadThumbnail(const QString& url, RequestThumbnailEventHanlder handler,
                                    const QString& method = "GET");

    /// Attaches a thumbnail, which `Load` starts unless the picture itself is in memory. Returns
    /// the attached request: after an invalid address that is the one before, or none.
    std::shared_ptr<Texture2DRequest> SetThumbnail(const QString& url,
                                                   RequestThumbnailEventHanlder handler,
                                                   const QString& method = "GET");

    Request& Load(bool memoryCache = true, bool diskCache = true, int timeout = defaultTimeout,
                  bool diskCacheAsResp = true) override;
    [[nodiscard]] std::unique_ptr<Transfer> CreateWebRequest(const QString& url) const override;

protected:
    void CalculateMemorySize() override;

private:
    /// None, and a line in the log, for an invalid address.
    std::shared_ptr<Texture2DRequest> makeThumbnail(const QString& url, const QString& method,
                                                    RequestThumbnailEventHanlder handler);

    std::shared_ptr<Texture2DRequest> _thumbRequest;
    RequestThumbnailEventHanlder _onloadThumbnail;
    bool _readable;
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
