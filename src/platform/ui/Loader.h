#pragma once

#include "platform/ui/SharedTexture.h"
#include "platform/ui/Widget.h"

#include <memory>

namespace orbicard {

/// Shows a picture (`Picture` in a package): one of a package, one that it is given, or one from
/// any other address, which a derived class fetches. See `UiPackages::setLoaderClass`.
class Loader : public Widget {
public:
    /// Empty while it shows nothing or a picture that it was given.
    [[nodiscard]] QString url() const;

    /// "ui://Package/Item" is shown at once, "" clears, and anything else goes to `LoadExternal`.
    /// Setting the address that it already has does nothing, unless that address failed.
    void setUrl(const QString& url);

    /// The picture that it was given or that `LoadExternal` delivered; null otherwise.
    [[nodiscard]] QImage image() const;

    /// Shows `image` in place of any address; a null image clears.
    void setImage(const QImage& image);

    /// The picture at the present address could not be had.
    [[nodiscard]] bool hasFailed() const;

protected:
    /// Fetches `url()` and answers, now or later, with `showExternal` or `showFailure`.
    /// This class fetches nothing and fails.
    virtual void LoadExternal();

    /// The loader no longer shows `texture`.
    virtual void FreeExternal(SharedTexture& texture);

    void showExternal(std::shared_ptr<SharedTexture> texture);
    void showFailure();

    void onDestroyed() override;

private:
    void releaseExternal();

    std::shared_ptr<SharedTexture> m_external;
};

} // namespace orbicard
