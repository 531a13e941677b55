/*
 * Keeps the launch settings and sets up preferences inside the data folder.
 */
#include "platform/device/Device.h"

namespace orbicard {

// The preferences path uses the member, because the parameter has been moved from; `m_dataFolder`
// must therefore be declared before `m_preferences`.
Device::Device(QString dataFolder, RuntimePlatform platform, QString launchUrl)
    : m_dataFolder(std::move(dataFolder)),
      m_platform(platform),
      m_launchUrl(std::move(launchUrl)),
      m_preferences(m_dataFolder + "/preferences.json")
{
}

} // namespace orbicard
