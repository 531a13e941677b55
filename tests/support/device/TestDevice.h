#pragma once

#include "support/device/Fakes.h"

#include <QTemporaryDir>

#include <memory>

namespace orbicard {

/// A base of `TestDevice`, so that the folder outlasts the last save of the preferences.
struct TestStorageHolder {
    std::shared_ptr<QTemporaryDir> temporaryFolder;
};

/// A device that touches nothing of the user's: real preferences in a temporary folder, and fakes
/// for the rest. Its accessors return the fakes, as in `device.analytics().calls`.
///
/// To restart the app, keep `storage()`, destroy the device and make another on that storage.
class TestDevice final : private TestStorageHolder, public Device {
public:
    using Storage = std::shared_ptr<QTemporaryDir>;

    explicit TestDevice(Storage storage = std::make_shared<QTemporaryDir>());

    /// Holds the data folder and the picture folder; it is removed with its last holder.
    Storage storage() const { return temporaryFolder; }

    using Device::setLaunchUrl;
    using Device::setPlatform;

    FakeSystemInfo& system() override { return m_system; }
    FakeKeyStore& keyStore() override { return m_keyStore; }
    FakeUrlOpener& urlOpener() override { return m_urlOpener; }
    FakeAnalytics& analytics() override { return m_analytics; }
    FakePermissions& permissions() override { return m_permissions; }
    FakeDisplay& display() override { return m_display; }
    FakePictureLibrary& pictures() override { return m_pictures; }

    void quit() override { m_hasQuit = true; }
    bool hasQuit() const { return m_hasQuit; }

private:
    FakeSystemInfo m_system;
    FakeKeyStore m_keyStore;
    FakeUrlOpener m_urlOpener;
    FakeAnalytics m_analytics;
    FakePermissions m_permissions;
    FakeDisplay m_display;
    FakePictureLibrary m_pictures;
    bool m_hasQuit = false;
};

} // namespace orbicard
