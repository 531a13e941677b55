#pragma once

#include "platform/core/Event.h"
#include "platform/core/Service.h"
#include "platform/device/Analytics.h"
#include "platform/device/DisplayControl.h"
#include "platform/device/KeyStore.h"
#include "platform/device/Permissions.h"
#include "platform/device/PictureLibrary.h"
#include "platform/device/Preferences.h"
#include "platform/device/RuntimePlatform.h"
#include "platform/device/SystemInfo.h"
#include "platform/device/UrlOpener.h"

#include <memory>

namespace orbicard {

/// Everything that the app asks of the machine it runs on, reached as `Device::current()`.
/// `openDesktopDevice` makes the real one; tests have `TestDevice`. Main thread only, except for
/// the data folder, the platform and the facts.
class Device : public Service<Device> {
public:
    virtual ~Device() = default;

    /// An absolute path without a final "/"; the folder exists.
    [[nodiscard]] const QString& dataFolder() const { return m_dataFolder; }
    Preferences& preferences() { return m_preferences; }
    [[nodiscard]] RuntimePlatform platform() const { return m_platform; }
    /// The link that the app was started with; empty when there was none.
    [[nodiscard]] const QString& launchUrl() const { return m_launchUrl; }

    virtual SystemInfo& system() = 0;
    virtual KeyStore& keyStore() = 0;
    virtual UrlOpener& urlOpener() = 0;
    virtual Analytics& analytics() = 0;
    virtual Permissions& permissions() = 0;
    virtual DisplayControl& display() = 0;
    virtual PictureLibrary& pictures() = 0;

    /// Ends the app once the present frame is over.
    virtual void quit() = 0;

    /// The app gained (true) or lost the input focus.
    Event<bool> onFocusChanged;
    /// The app went out of sight (true) or came back.
    Event<bool> onPauseChanged;
    /// A link was opened while the app runs.
    Event<const QString&> onLinkOpened;
    /// The user started the app again, with or without a link: its window should come forward.
    Event<> onRelaunched;

protected:
    Device(QString dataFolder, RuntimePlatform platform, QString launchUrl);

    void setPlatform(RuntimePlatform platform) { m_platform = platform; }
    void setLaunchUrl(QString url) { m_launchUrl = std::move(url); }

private:
    QString m_dataFolder;
    RuntimePlatform m_platform;
    QString m_launchUrl;
    Preferences m_preferences;
};

} // namespace orbicard
