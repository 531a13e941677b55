#pragma once

#include "platform/ui/Loader.h"

namespace orbicard {

/// The class of every loader in the app. It fetches web addresses, and paths in the data folder,
/// through `IconManagerHttp`, and reports in `PlatformUtils::IsImageDisplay` and `IsOnLoadFail`.
/// An answer for an address that the loader has left is ignored.
class ListAtlasGLoader : public Loader {
public:
    /// Downloads and shows a picture while the caller waits, outside the pool. Throws `HttpError`.
    void ClientHttp(const QString& url);

protected:
    void LoadExternal() override;
    void FreeExternal(SharedTexture& texture) override;

private:
    void OnLoadSuccess(const std::shared_ptr<SharedTexture>& texture);
    void OnLoadFail(const QString& error);
};

} // namespace orbicard
