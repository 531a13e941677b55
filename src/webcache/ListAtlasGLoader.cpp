/*
 * Connects a UI loader to the shared picture pool. `LoadExternal` queues the address and returns;
 * the answer comes back through one of two handlers, which show the texture or the failure and set
 * the flags in `PlatformUtils`. `ClientHttp` bypasses that path and blocks.
 */
#include "webcache/ListAtlasGLoader.h"

#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/device/Device.h"
#include "webcache/HttpTexture.h"
#include "webcache/IconManagerHttp.h"
#include "webcache/Pictures.h"

#include <QScopeGuard>

namespace orbicard {

void ListAtlasGLoader::LoadExternal()
{
    const QString wanted = url();
    // The address is captured by value and compared on arrival, since the loader may have moved
    // on. A late texture still carries a count, which has to be given back, or trimming would pass
    // it over.
    const auto show = [this, wanted](const std::shared_ptr<SharedTexture>& texture) {
        if (url() == wanted)
            OnLoadSuccess(texture);
        else
            FreeExternal(*texture);
    };
    const auto fail = [this, wanted](const QString& error) {
        if (url() == wanted)
            OnLoadFail(error);
    };
    // The pool fetches by address, so a plain path needs the file scheme in front.
    const bool isLocal = wanted.startsWith(Device::current().dataFolder());
    IconManagerHttp::inst().LoadIcon(isLocal ? "file:///" + wanted : wanted, {this, show},
                                     {this, fail});
}

void ListAtlasGLoader::FreeExternal(SharedTexture& texture)
{
    --texture.refCount;
}

void ListAtlasGLoader::OnLoadSuccess(const std::shared_ptr<SharedTexture>& texture)
{
    showExternal(texture);
    PlatformUtils::IsImageDisplay = true;
}

void ListAtlasGLoader::OnLoadFail(const QString& error)
{
    showFailure();
    HalvoDebug::Log("load " + url() + " failed: " + error);
    PlatformUtils::IsOnLoadFail = true;
    PlatformUtils::IsImageDisplay = false;
}

void ListAtlasGLoader::ClientHttp(const QString& url)
{
    PlatformUtils::Downloading = true;
    // The download can throw, and the flag must be cleared then too.
    const auto whenOver = qScopeGuard([] { PlatformUtils::Downloading = false; });
    const QImage picture = decodePicture(HttpTexture::HttpTexture().GetBytes(url), true);
    if (picture.isNull())
        showFailure();
    else
        setImage(picture);
}

} // namespace orbicard
