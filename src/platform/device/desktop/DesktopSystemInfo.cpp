/*
 * Gathers a snapshot of the machine from Qt, sysconf and the small text files under the device
 * class folder. The basic facts are filled in first, then the graphics and battery steps overwrite
 * their defaults if they find a matching device. Nothing is cached between snapshots, so each one
 * reads the files again. Reachability is a separate question, answered by Qt's network backend.
 */
#include "platform/device/desktop/DesktopSystemInfo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QNetworkInformation>
#include <QSysInfo>

#include <unistd.h>

namespace orbicard {
namespace {

constexpr qint64 bytesPerMegabyte = 1024 * 1024;

/// These files misstate their size, so they are read by the line.
QString attribute(const QString& folder, const QString& name)
{
    QFile file(folder + '/' + name);
    // A missing file gives an empty text, which callers turn into a fallback or, for numbers, into
    // 0.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed() : "";
}

QStringList devices(const QString& folder, const QString& pattern)
{
    // Entries come sorted by name, so a caller that takes the first one gets the same device each
    // time the set is the same.
    QStringList paths = QDir(folder).entryList({pattern}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (QString& path : paths)
        path.prepend(folder + '/');
    return paths;
}

/// The machine's id is confidential, so it goes out only hashed together with the app's name.
QString appSpecificIdentifier()
{
    // Changing these parts or their order would give every machine a new identifier.
    const QByteArray source =
        "orbicard" + QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8();
    // SHA-256 makes 64 hex digits, of which the first 32 (128 bits) are kept.
    return QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex().left(32);
}

} // namespace

DesktopSystemInfo::DesktopSystemInfo(QString deviceClasses)
    : m_deviceClasses(std::move(deviceClasses))
{
}

DeviceFacts DesktopSystemInfo::facts() const
{
    const QString model = attribute(m_deviceClasses, "dmi/id/product_name");
    // The page count is widened to 64 bits before it is multiplied: 4194304 pages of 4096 bytes
    // are 17179869184 bytes, or 16384 megabytes. Fields not named here keep the defaults of
    // DeviceFacts.
    DeviceFacts facts{.operatingSystem = "Linux " + QSysInfo::kernelVersion() + ' ' +
                                         QSysInfo::prettyProductName(),
                      .systemMemoryMegabytes = int(qint64{sysconf(_SC_PHYS_PAGES)} *
                                                   sysconf(_SC_PAGESIZE) / bytesPerMegabyte),
                      .graphicsName = "Software renderer",
                      // The 3D renderer does not start on anything that lacks these two.
                      .supportsShadows = true,
                      .supportsRenderTextures = true,
                      .uniqueIdentifier = appSpecificIdentifier(),
                      .name = QSysInfo::machineHostName(),
                      .model = model.isEmpty() ? "PC" : model,
                      .kind = DeviceKind::Desktop,
                      .appVersion = ORBICARD_VERSION,
                      .locale = QLocale::system()};
    addGraphics(facts);
    addBattery(facts);
    return facts;
}

bool DesktopSystemInfo::isNetworkReachable() const
{
    // Loaded at the first question, which follows a failed request, to keep it out of start-up.
    static const bool isKnown =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    // The first test also guards the second, since there may be no instance without a backend. An
    // unknown or merely local reachability counts as reachable.
    return !isKnown || QNetworkInformation::instance()->reachability() !=
                           QNetworkInformation::Reachability::Disconnected;
}

void DesktopSystemInfo::addGraphics(DeviceFacts& facts) const
{
    // The "?" stands for exactly one character: "card0" matches, but a connector such as
    // "card0-DP-1" does not.
    const QStringList cards = devices(m_deviceClasses + "/drm", "card?");
    if (cards.isEmpty())
        return;
    const QString card = cards.first() + "/device";
    // The link leads to the driver's folder, whose last part is the name: "drivers/amdgpu" gives
    // "amdgpu".
    facts.graphicsName = QFileInfo(QFile::symLinkTarget(card + "/driver")).fileName();
    // Base 16 accepts the "0x" prefix, so "0x10" becomes 16.
    facts.graphicsId = attribute(card, "device").toInt(nullptr, 16);
    facts.graphicsMemoryMegabytes =
        int(attribute(card, "mem_info_vram_total").toLongLong() / bytesPerMegabyte);
}

void DesktopSystemInfo::addBattery(DeviceFacts& facts) const
{
    static const QHash<QString, BatteryState> states{{"Charging", BatteryState::Charging},
                                                     {"Discharging", BatteryState::Discharging},
                                                     {"Not charging", BatteryState::NotCharging},
                                                     {"Full", BatteryState::Full}};
    for (const QString& supply : devices(m_deviceClasses + "/power_supply", "*")) {
        // The batteries of mice and keyboards have the scope "Device".
        if (attribute(supply, "type") == "Battery" && attribute(supply, "scope") != "Device") {
            // A status outside the table, or a missing one, becomes Unknown.
            facts.batteryState = states.value(attribute(supply, "status"), BatteryState::Unknown);
            // The kernel gives a percentage, so "87" becomes 0.87. The first battery that matches
            // is the one reported.
            facts.batteryLevel = attribute(supply, "capacity").toFloat() / 100;
            return;
        }
    }
}

} // namespace orbicard
