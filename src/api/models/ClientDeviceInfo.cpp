/*
 * Fills the client description from one snapshot of the running device's facts. Most values are
 * copied as they are, while the battery state, device kind and locale are turned into words
 * through the tables and the language helper, so those words must stay in the form the backend
 * reads.
 */
#include "api/models/ClientDeviceInfo.h"

#include "platform/device/Device.h"

#include <QStringList>

#include <array>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models {
namespace {

// The position in each table is the enumerator's number, so the order must match the platform's
// enums.
constexpr std::array batteryStateNames{"Unknown", "Charging", "Discharging", "NotCharging", "Full"};
constexpr std::array deviceKindNames{"Unknown", "Handheld", "Console", "Desktop"};

QString languageWord(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        // Chinese is split by script: zh_CN gives "ChineseSimplified", zh_TW "ChineseTraditional",
        // and any other script plain "Chinese".
        if (locale.script() == QLocale::SimplifiedHanScript)
            return "ChineseSimplified";
        return locale.script() == QLocale::TraditionalHanScript ? "ChineseTraditional" : "Chinese";
    case QLocale::NorwegianBokmal:
    // Several Qt languages share one word here, so they are caught before the lookup by Qt's own
    // name.
    case QLocale::NorwegianNynorsk:
        return "Norwegian";
    case QLocale::Bosnian:
    case QLocale::Croatian:
    case QLocale::Serbian:
        return "SerboCroatian";
    default:
        break;
    }
    static const QStringList knownToBackend{
        "Afrikaans", "Arabic",    "Basque",    "Belarusian", "Bulgarian", "Catalan",    "Czech",
        "Danish",    "Dutch",     "English",   "Estonian",   "Faroese",   "Finnish",    "French",
        "German",    "Greek",     "Hebrew",    "Hungarian",  "Icelandic", "Indonesian", "Italian",
        "Japanese",  "Korean",    "Latvian",   "Lithuanian", "Polish",    "Portuguese", "Romanian",
        "Russian",   "Slovak",    "Slovenian", "Spanish",    "Swedish",   "Thai",       "Turkish",
        "Ukrainian", "Vietnamese"};
    const QString word = QLocale::languageToString(locale.language());
    // Qt's English name passes only if it is listed: French stays "French", Hindi becomes
    // "Unknown".
    return knownToBackend.contains(word) ? word : "Unknown";
}

} // namespace

ClientDeviceInfo::ClientDeviceInfo()
{
    const DeviceFacts facts = Device::current().system().facts();
    operatingSystem = facts.operatingSystem;
    systemMemorySize = facts.systemMemoryMegabytes;
    graphicsMemorySize = facts.graphicsMemoryMegabytes;
    graphicsDeviceName = facts.graphicsName;
    graphicsShaderLevel = facts.shaderLevel;
    supportsShadows = facts.supportsShadows;
    deviceName = facts.name;
    deviceModel = facts.model;
    graphicsDeviceID = facts.graphicsId;
    // An enumerator beyond the table makes at() throw instead of reading past its end.
    batterStatus = batteryStateNames.at(size_t(facts.batteryState));
    batteryLevel = facts.batteryLevel;
    deviceType = deviceKindNames.at(size_t(facts.kind));
    appVersion = facts.appVersion;
    systemLanguage = languageWord(facts.locale);
}

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models
