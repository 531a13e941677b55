/*
 * Wraps device services for the screens and adds helpers for folders, text and time. Most calls go
 * straight to the current device; folder deletion first resolves the name inside the data folder,
 * then reports the outcome to the log.
 */
#include "frame/PlatformUtils.h"

#include "frame/HalvoDebug.h"
#include "platform/device/Device.h"

#include <QDateTime>
#include <QDir>

namespace orbicard {

QString PlatformUtils::GetPath(const QString& fileName)
{
    return Device::current().dataFolder() + '/' + fileName;
}

QString PlatformUtils::GetPlatformPath(RuntimePlatform platform)
{
    switch (platform) {
    case RuntimePlatform::MacOSEditor:
    case RuntimePlatform::MacOS:
    case RuntimePlatform::IPhone:
        return "iOS";
    // Windows shares Android's assets, as macOS shares those of iOS.
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::Windows:
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::Linux:
        break;
    }
    return "";
}

bool PlatformUtils::GetNetworkState()
{
    return Device::current().system().isNetworkReachable();
}

bool PlatformUtils::IsPad()
{
    // A model such as "iPad13,4" matches after lower-casing, while "iPhone14,5" does not.
    return Device::current().system().facts().model.toLower().trimmed().startsWith("ipa");
}

void PlatformUtils::TDAA_CUSTOM(const QString& eventId, const QString& eventLabel)
{
    Device::current().analytics().event(eventId, eventLabel);
}

void PlatformUtils::TDAA_PAGE_TrackPageBegin(const QString& page)
{
    Device::current().analytics().beginPage(page);
}

void PlatformUtils::TDAA_PAGE_TrackPageEnd(const QString& page)
{
    Device::current().analytics().endPage(page);
}

void PlatformUtils::DeleteFolder(const QString& folderName)
{
    const QString path = GetPath(folderName);
    // A missing folder is logged as plain information; only a failed deletion is an error.
    if (!QDir(path).exists())
        HalvoDebug::Log("没有这个文件夹: " + path);
    else if (DeletDirectory(path))
        HalvoDebug::Log("删除: " + path);
    else
        HalvoDebug::LogError("删除失败: " + path);
}

bool PlatformUtils::DeletDirectory(const QString& path)
{
    // Not QDir::exists: to QDir an empty path is the working folder.
    if (!QFileInfo(path).isDir())
        return false;
    // Adds the owner's write permission to those already set, since entries cannot be removed from
    // a folder that is read-only.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    return QDir(path).removeRecursively();
}

float PlatformUtils::GetDirectoryLength(const QString& path)
{
    qint64 bytes = 0;
    if (QFileInfo(path).isDir()) {
        for (const QFileInfo& file : QDir(path).entryInfoList(QDir::Files | QDir::Hidden))
            bytes += file.size();
    }
    // A float holds whole numbers exactly only up to 16,777,216, so larger totals may be rounded.
    return static_cast<float>(bytes);
}

QString PlatformUtils::RemoveSpecialCharacter(QString text)
{
    // The replacement must come first, as upper case would turn "/n" into "/N". "a/nb" becomes
    // "A", a line break and "B".
    return text.replace("/n", "\n").toUpper();
}

qint64 PlatformUtils::DateTimeToLong(const QDateTime& time)
{
    // 1999 ms gives 1, and -1500 ms gives -1.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::milliseconds(time.toMSecsSinceEpoch()))
        .count();
}

} // namespace orbicard
