/*
 * Joins a host from the settings to a fixed path and hands the result to the device's URL opener.
 */
#include "frame/WebPages.h"

#include "frame/ScreenSettings.h"
#include "platform/device/Device.h"

namespace orbicard::WebPages {
namespace {

void open(const QString& host, const char* path)
{
    // One trailing slash is cut because each path brings its own: "host/" and "/q1" give
    // "host/q1".
    if (!host.isEmpty())
        Device::current().urlOpener().open((host.endsWith('/') ? host.chopped(1) : host) + path);
}

} // namespace

void openAgreement()
{
    open(ScreenSettings::shortLinkHost, "/q1");
}

void openHelp()
{
    open(ScreenSettings::shortLinkHost, "/q0");
}

void openIcpLookup()
{
    open(ScreenSettings::icpHost, "/#/home");
}

} // namespace orbicard::WebPages
