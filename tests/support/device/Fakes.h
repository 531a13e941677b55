/*
 * Implements the device's facilities as plain structs whose public fields serve both as settings
 * and as a record. Answers are read from the fields at the time of the call, so a test can change
 * them midway. The fields have no lock, so calls and checks belong on one thread.
 */
#pragma once

#include "platform/device/Device.h"

#include <QMap>
#include <QStringList>

#include <vector>

namespace orbicard {

// Stand-ins for the device's facilities. Tests set their answers and read what was asked of them.

struct FakeSystemInfo final : SystemInfo {
    DeviceFacts values{.operatingSystem = "Test OS 1.0",
                       .systemMemoryMegabytes = 4096,
                       .graphicsName = "Test Graphics",
                       .graphicsId = 7,
                       .graphicsMemoryMegabytes = 512,
                       .shaderLevel = 45,
                       .supportsShadows = true,
                       .supportsRenderTextures = true,
                       .uniqueIdentifier = "test-identifier",
                       .name = "Test Phone",
                       .model = "Test Model",
                       .kind = DeviceKind::Handheld,
                       .batteryState = BatteryState::Charging,
                       .batteryLevel = 0.5F,
                       .appVersion = "1.0.0",
                       .locale = QLocale(QLocale::Chinese, QLocale::China)};
    bool isOnline = true;

    DeviceFacts facts() const override { return values; }
    bool isNetworkReachable() const override { return isOnline; }
};

struct FakeKeyStore final : KeyStore {
    // The same bytes in every instance, so a device made again on the same storage finds the same
    // key. When this is emptied, both calls return nothing, and `key()` does not make a new one.
    std::optional<QByteArray> value = QByteArray(keyBytes, 'k');

    std::optional<QByteArray> existingKey() override { return value; }
    std::optional<QByteArray> key() override { return value; }
};

struct FakeUrlOpener final : UrlOpener {
    QStringList opened;

    bool open(const QString& url) override
    {
        // Noted before the check, so an empty address is listed too, although the call reports
        // failure.
        opened << url;
        return !url.isEmpty();
    }
};

/// Notes every call, also outside a session: "start ID CHANNEL", "stop", "begin PAGE", "end PAGE"
/// and "event ID LABEL".
struct FakeAnalytics final : Analytics {
    QStringList calls;
    // The two switches keep their latest value and add nothing to `calls`.
    bool reportsInBackground = false;
    bool reportsExceptions = false;

    void startSession(const QString& appId, const QString& channel) override
    {
        calls << "start " + appId + ' ' + channel;
    }
    void stopSession() override { calls << "stop"; }
    void setBackgroundReporting(bool on) override { reportsInBackground = on; }
    void setExceptionReporting(bool on) override { reportsExceptions = on; }
    void beginPage(const QString& name) override { calls << "begin " + name; }
    void endPage(const QString& name) override { calls << "end " + name; }
    void event(const QString& id, const QString& label) override
    {
        // An empty label leaves the space at the end: "event login ".
        calls << "event " + id + ' ' + label;
    }
};

struct FakePermissions final : Permissions {
    /// A permission that is not listed is granted.
    QMap<QString, Answer> answers;
    // In order of the calls, with repeated requests listed again.
    QStringList requested;
    int settingsOpened = 0;

    Answer request(const QString& permission) override
    {
        requested << permission;
        return answers.value(permission, Answer::Granted);
    }
    void openAppSettings() override { ++settingsOpened; }
};

struct FakeDisplay final : DisplayControl {
    // Empty until the first call, so a test can tell "never set" from "set to false".
    std::optional<bool> isStatusBarDimmed;
    std::optional<StatusBarState> statusBarState;
    // Keeps each write in order and as given, where the other fields here keep only the latest.
    std::vector<float> brightnessWrites;
    bool keepsAwake = false;

    void setStatusBarDimmed(bool dimmed) override { isStatusBarDimmed = dimmed; }
    void setStatusBarState(StatusBarState state) override { statusBarState = state; }
    void setBrightness(float level) override { brightnessWrites.push_back(level); }
    void setKeepAwake(bool on) override { keepsAwake = on; }
};

struct FakePictureLibrary final : PictureLibrary {
    // Empty until a test or the `TestDevice` constructor sets it.
    QString path;
    QStringList scanned;
    /// So many of the next scans report failure.
    int failingScans = 0;

    QString folder() const override { return path; }
    bool scan(const QString& file) override
    {
        scanned << file;
        // The count is compared before it drops: from 2, two scans fail and the third succeeds. It
        // goes on falling below zero, so assign a new count rather than add to it.
        return failingScans-- <= 0;
    }
};

} // namespace orbicard
