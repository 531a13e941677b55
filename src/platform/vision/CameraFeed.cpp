/*
 * Turns source names into feeds, in the order given: a folder, then a regular file, and otherwise
 * whatever cameras match the name. With no sources it takes every camera. One name can yield
 * several feeds or none.
 */
#include "platform/vision/CameraFeed.h"

#include "platform/core/Log.h"
#include "platform/vision/feeds/DeviceFeed.h"
#include "platform/vision/feeds/FolderFeed.h"
#include "platform/vision/feeds/VideoFeed.h"

#include <QFileInfo>
#include <QMediaDevices>

#include <algorithm>

namespace orbicard {
namespace {

const QString everyDevice = "system";

bool isNamedBy(const QCameraDevice& device, const QString& source)
{
    const QString id = QString::fromUtf8(device.id());
    // Resolving the path lets a symbolic link to a device match its id. A path that does not exist
    // resolves to an empty string, which must not match an empty id.
    return source == everyDevice || source == device.description() || source == id ||
           (!id.isEmpty() && QFileInfo(source).canonicalFilePath() == id);
}

/// Cards are scanned with the back camera, so that comes first.
QList<QCameraDevice> devicesNamedBy(const QString& source)
{
    QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    devices.removeIf([&](const QCameraDevice& device) { return !isNamedBy(device, source); });
    // False sorts before true, so back cameras lead and the default device comes first within each
    // group.
    std::ranges::stable_sort(devices, {}, [](const QCameraDevice& device) {
        return std::pair(device.position() != QCameraDevice::BackFace, !device.isDefault());
    });
    if (devices.isEmpty() && source != everyDevice)
        Log::warning("There is no camera, video or folder \"" + source + "\".");
    return devices;
}

} // namespace

CameraFeeds findCameras(const QStringList& sources)
{
    CameraFeeds feeds;
    for (const QString& source : sources.isEmpty() ? QStringList(everyDevice) : sources) {
        // The keyword is kept from the file check, so a folder called "system" does not hide the
        // cameras.
        const QFileInfo file(source == everyDevice ? QString() : source);
        if (file.isDir()) {
            feeds.push_back(std::make_shared<FolderFeed>(source));
        } else if (file.isFile()) {
            feeds.push_back(std::make_shared<VideoFeed>(source));
        } else {
            for (const QCameraDevice& device : devicesNamedBy(source))
                feeds.push_back(std::make_shared<DeviceFeed>(device));
        }
    }
    return feeds;
}

} // namespace orbicard
