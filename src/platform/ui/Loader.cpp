/*
 * Passes addresses and images to the `Picture` item and holds the one fetched texture that a
 * derived class delivered. An address outside the packages also goes to `LoadExternal`, which
 * answers through `showExternal` or `showFailure`. Whatever replaces the picture, and the end of
 * the item, first gives the held texture back through `FreeExternal`.
 */
#include "platform/ui/Loader.h"

#include "platform/ui/UiPackages.h"
#include "platform/ui/quick/Picture.h"

namespace orbicard {
namespace {

Picture& pictureOf(const Loader& loader)
{
    return static_cast<Picture&>(loader.item());
}

} // namespace

QString Loader::url() const
{
    return pictureOf(*this).url();
}

void Loader::setUrl(const QString& url)
{
    if (url.isEmpty()) {
        setImage({});
    } else if (url != this->url() || hasFailed()) {
        // Must precede `LoadExternal`, which may deliver at once: releasing afterwards would give
        // back the new texture.
        releaseExternal();
        pictureOf(*this).setUrl(url);
        if (!UiPackages::isAddress(url))
            LoadExternal();
    }
}

QImage Loader::image() const
{
    return pictureOf(*this).image();
}

void Loader::setImage(const QImage& image)
{
    // Compares identity, not pixels: an equal picture decoded separately has another key and is
    // set again.
    if (url().isEmpty() && image.cacheKey() == this->image().cacheKey())
        return;
    releaseExternal();
    pictureOf(*this).setImage(image, {});
}

bool Loader::hasFailed() const
{
    return field("failed").toBool();
}

void Loader::LoadExternal()
{
    showFailure();
}

void Loader::FreeExternal(SharedTexture&) {}

void Loader::showExternal(std::shared_ptr<SharedTexture> texture)
{
    releaseExternal();
    m_external = std::move(texture);
    pictureOf(*this).setImage(m_external->image(), url());
}

void Loader::showFailure()
{
    setField("failed", true);
}

void Loader::onDestroyed()
{
    releaseExternal();
}

void Loader::releaseExternal()
{
    // The member is emptied before the hook runs, so a nested release finds nothing to free twice.
    if (const auto texture = std::exchange(m_external, nullptr))
        FreeExternal(*texture);
}

} // namespace orbicard
