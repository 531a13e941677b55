/*
 * Turns the shared background name into a package address, letting four listed names through
 * unchanged.
 */
#include "screens/scan/controls/Backgrounds.h"

#include "frame/PlatformUtils.h"

#include <QStringList>

namespace orbicard {

QString backgroundAddress()
{
    static const QStringList known{"黑色渐变", "金属", "砖墙", "白色渐变"};
    const QString& name = PlatformUtils::VRBackground;
    return "ui://Panel_ShowModel/" + (known.contains(name) ? name : "灰色渐变");
}

} // namespace orbicard
