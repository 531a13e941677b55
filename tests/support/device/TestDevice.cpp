/*
 * Creates the data folder and points the picture library at a DCIM folder, which it does not
 * create.
 */
#include "support/device/TestDevice.h"

#include <QDir>

namespace orbicard {

TestDevice::TestDevice(Storage storage)
    : TestStorageHolder{storage}, Device(storage->filePath("data"), RuntimePlatform::Linux, "")
{
    QDir().mkpath(dataFolder());
    m_pictures.path = storage->filePath("DCIM");
}

} // namespace orbicard
