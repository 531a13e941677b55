#include "app/CommandLine.h"
#include "app/OrbicardApp.h"
#include "app/Settings.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Memory.h"
#include "platform/core/TerminalText.h"
#include "platform/core/Workers.h"
#include "platform/device/DesktopDevice.h"
#include "platform/media/MediaBackend.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <iostream>

namespace orbicard {
namespace {

constexpr int usageFailure = 2;

int run(int argc, char** argv)
{
    // Mistakes in the arguments and settings are reported before a display is needed.
    const CommandLine given = CommandLine::parse({argv, argv + argc});
    if (given.wantsHelp) {
        std::cout << CommandLine::help().toStdString();
        return EXIT_SUCCESS;
    }
    // A launch that only hands its link to the running app needs no settings.
    const QString defaultFile = CommandLine::defaultSettingsFile();
    std::optional<Settings> settings;
    if (!given.settingsFile.isEmpty())
        settings = Settings::load(given.settingsFile);
    else if (given.link.isEmpty() || QFile::exists(defaultFile))
        settings = Settings::load(defaultFile);

    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("orbicard");
    QGuiApplication::setApplicationVersion(ORBICARD_VERSION);
    QGuiApplication::setDesktopFileName("com.sarvek.orbicard");

    FrameLoop loop;
    const std::unique_ptr<Device> device =
        openDesktopDevice({.dataFolder = given.dataFolder,
                           .launchUrl = given.link,
                           .platform = settings.value_or(Settings()).platform});
    if (!device)
        return EXIT_SUCCESS;

    // Nothing needs the machine's fonts until the catalogue is built, and reading them takes some
    // milliseconds: they are read while the window is made.
    Workers::start([] { (void)QFontDatabase::families(); });

    const OrbicardApp app(settings ? *settings : Settings::load(defaultFile),
                          [&given] { return findCameras(given.cameras); });
    loop.start();
    return QGuiApplication::exec();
}

/// A failure may quote the settings, a link or a file, which the terminal shows and does not obey.
std::string terminalLine(const std::exception& error)
{
    return terminalText(QString::fromUtf8(error.what())).toStdString();
}

} // namespace
} // namespace orbicard

int main(int argc, char** argv)
{
    orbicard::selectMediaBackend();
    orbicard::tuneAllocator();
    try {
        return orbicard::run(argc, argv);
    } catch (const orbicard::SettingsError& error) {
        std::cerr << "orbicard: " << orbicard::terminalLine(error) << '\n';
        return orbicard::usageFailure;
    } catch (const std::exception& error) {
        std::cerr << "orbicard: " << orbicard::terminalLine(error) << '\n';
        return EXIT_FAILURE;
    }
}
