#include "util/DeviveInfo.h"

#include "platform/device/Device.h"

#include <QStringList>

namespace orbicard::Brisma::inline Entity {

QString DeviveInfo::ToJson()
{
    const DeviceFacts facts = Device::current().system().facts();
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    const std::pair<QString, QString> fields[] = {
        {"OperatingSystem", facts.operatingSystem},
        {"SystemMemorySize", QString::number(facts.systemMemoryMegabytes)},
        {"GraphicsMemorySize", QString::number(facts.graphicsMemoryMegabytes)},
        {"GraphicsDeviceName", facts.graphicsName},
        {"GraphicsShaderLevel", QString::number(facts.shaderLevel)},
        {"GraphicsPixelFillrate", QString::number(facts.pixelFillRate)},
        {"SupportsShadows", flag(facts.supportsShadows)},
        {"SupportsRenderTextures", flag(facts.supportsRenderTextures)},
        {"DeviceUniqueIdentifier", ""},
        {"DeviceName", QString(facts.name).remove(u'&')},
        {"DeviceModel", facts.model},
    };
    QStringList written;
    for (const auto& [key, value] : fields)
        written << key + ": \"" + value + '"';
    return '{' + written.join(", ") + '}';
}

} // namespace orbicard::Brisma::inline Entity
