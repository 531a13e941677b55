/*
 * Turns the program's arguments into a CommandLine and supplies the help text. Bad options and
 * surplus links end in SettingsError, while a request for help is merely reported as a flag,
 * leaving the caller to print it.
 */
#include "app/CommandLine.h"

#include "app/Settings.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace orbicard {

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions({{"config", {}, "FILE"}, {"data-dir", {}, "DIR"}, {"camera", {}, "SOURCE"}});
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    // Unlike process(), parse() neither prints nor exits on an error, so it can be thrown instead.
    if (!parser.parse(arguments))
        throw SettingsError(parser.errorText() + " See --help.");
    const QStringList links = parser.positionalArguments();
    if (links.size() > 1)
        throw SettingsError("Unexpected argument '" + links[1] + "'. See --help.");

    // For a repeated option, value() takes the last one and values() keeps them all: "--camera a
    // --camera b" gives both cameras, but of two "--config" files the second wins.
    return {.settingsFile = parser.value("config"),
            .dataFolder = parser.value("data-dir"),
            .cameras = parser.values("camera"),
            .link = links.value(0),
            .wantsHelp = parser.isSet("help")};
}

QString CommandLine::help()
{
    return QString(R"(Usage: orbicard [--config FILE] [--data-dir DIR] [--camera SOURCE]... [LINK]

  --config FILE    the settings; by default %1
  --data-dir DIR   where downloads, caches and preferences are kept
  --camera SOURCE  a device, a video file, a folder of frames, or "system" for all of the
                   machine's cameras, which is the default; give several for several cameras
  LINK             an album to open, such as orbicard://album?num=NUMBER&card=NUMBER
)")
        .arg(defaultSettingsFile());
}

QString CommandLine::defaultSettingsFile()
{
    // The generic location does not include the program's name, so the folder is added here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/orbicard/settings.json";
}

} // namespace orbicard
