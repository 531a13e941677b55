/*
 * Loads a picture and, if wanted, a smaller one to show until it arrives. `LoadThumbnail` and
 * `SetThumbnail` both build the thumbnail as a separate request through `makeThumbnail`; an
 * attached one waits for `Load`. The picture owns its attached thumbnail, while the thumbnail's
 * callback holds the picture only weakly, so the two do not keep each other alive.
 */
#include "webcache/Texture2DRequest.h"

#include "platform/core/Log.h"
#include "webcache/Transfer.h"
#include "webcache/Utils.h"
#include "webcache/WebCacher.h"

#include <bit>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

Texture2DRequest::Texture2DRequest(QString url, std::any tag, QString method, bool readable)
    : Request(std::move(url), ResultKind::Texture, std::move(tag), std::move(method)),
      _readable(readable)
{
}

Texture2DRequest& Texture2DRequest::LoadThumbnail(const QString& url,
                                                  RequestThumbnailEventHanlder handler,
                                                  const QString& method)
{
    // This pointer is the only owner here; once loading, the thumbnail is kept by the cache.
    if (const auto thumbnail = makeThumbnail(url, method, std::move(handler)))
        thumbnail->Load();
    return *this;
}

std::shared_ptr<Texture2DRequest>
Texture2DRequest::SetThumbnail(const QString& url, RequestThumbnailEventHanlder handler,
                               const QString& method)
{
    _onloadThumbnail = std::move(handler);
    // Looks the handler up on arrival, so a thumbnail attached earlier also reports to the latest
    // one. `this` is valid then, because the callback made in `makeThumbnail` locks the main
    // request first.
    const auto callLatestHandler = [this](Request& main, const QImage& picture) {
        // Calls a copy, since the handler may itself call `SetThumbnail` and replace the member
        // while it runs.
        RequestThumbnailEventHanlder{_onloadThumbnail}(main, picture);
    };
    if (auto thumbnail = makeThumbnail(url, method, callLatestHandler))
        _thumbRequest = std::move(thumbnail);
    return _thumbRequest;
}

std::shared_ptr<Texture2DRequest>
Texture2DRequest::makeThumbnail(const QString& url, const QString& method,
                                RequestThumbnailEventHanlder handler)
{
    if (!Utils::CheckUrl(url)) {
        Log::error("invaild url:" + url);
        return nullptr;
    }
    auto thumbnail = std::make_shared<Texture2DRequest>(url, std::any(), method);
    // `weak_from_this` is empty until a `shared_ptr` owns this request; a thumbnail made before
    // that would never reach its handler.
    thumbnail->SetCallback([owner = weak_from_this(), handler = std::move(handler)](
                               Request& arrived, bool, qint64, const QString&) {
        // A failed thumbnail has no `Data`, and one that arrives after the picture is dropped, so
        // it cannot replace the picture on screen.
        if (const RequestPtr main = owner.lock(); main && !main->Data && arrived.Data)
            handler(*main, arrived.Data->texture());
    });
    return thumbnail;
}

Request& Texture2DRequest::Load(bool memoryCache, bool diskCache, int timeout, bool diskCacheAsResp)
{
    // A thumbnail found in memory calls its handler inside `Load`, and that handler may drop the
    // last outside pointer to this request.
    const RequestPtr keptAlive = shared_from_this();
    if (_thumbRequest) {
        // Worked out afresh, because `Key()` still belongs to the load before until
        // `Request::Load` runs.
        const QString key = GetKey(GetFullUrl(Url(), Query()), Method(), KeyGeneratePatten());
        WebCacher* cacher = WebCacher::Instance();
        if (cacher && !cacher->MemoryCacher().HasKey(key))
            _thumbRequest->Load(memoryCache, diskCache, timeout, diskCache);
    }
    return Request::Load(memoryCache, diskCache, timeout, diskCacheAsResp);
}

std::unique_ptr<Transfer> Texture2DRequest::CreateWebRequest(const QString& url) const
{
    return Transfer::ofPicture(url, _readable);
}

void Texture2DRequest::CalculateMemorySize()
{
    const QImage picture = Data ? Data->texture() : QImage();
    if (picture.isNull())
        return;
    // Each side is rounded up to a power of two: an opaque 300 x 200 picture counts as 512 * 256 *
    // 3 = 393216 bytes. The product is 64-bit, so large sides do not overflow.
    const auto padded = [](int side) { return qint64{std::bit_ceil(static_cast<quint32>(side))}; };
    const int bytesPerPixel = picture.hasAlphaChannel() ? 4 : 3;
    Data->MemorySize = padded(picture.width()) * padded(picture.height()) * bytesPerPixel;
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
