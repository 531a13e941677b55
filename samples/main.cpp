/*
 * Starts the samples program: it reads the command line, loads the settings, opens the device and
 * puts the chosen sample's components on one scene object before it enters the event loop.
 * Failures during start-up travel as exceptions to the entry point, which prints them and returns
 * a failure code. The order of the steps matters, since components copy the settings when they are
 * built and the scene and UI must outlive them.
 */
#include "platform/device/DesktopDevice.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiRoot.h"
#include "samples/PullToRefreshMainTarnstore.h"
#include "samples/SelfTestView.h"
#include "samples/Thumbnail.h"
#include "samples/test.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QStandardPaths>

#include <iostream>

namespace orbicard::samples {
namespace {

constexpr QSize windowSize{1280, 800};

void addSample(const QString& name, SceneObject& holder)
{
    if (name == "photos") {
        // The inner call runs first, so the viewer exists before the list that receives it.
        holder.addComponent<PullToRefreshMainTarnstore>(holder.addComponent<Thumbnail>(false));
    } else if (name == "viewer") {
        holder.addComponent<Thumbnail>(true);
    } else if (name == "self-test") {
        holder.addComponent<test>();
        holder.addComponent<SelfTestView>();
    } else {
        throw std::runtime_error("there is no sample '" + name.toStdString() + "'; see --help");
    }
}

int run(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("orbicard-samples");

    QCommandLineParser parser;
    parser.setApplicationDescription("Shows the web cache at work.");
    parser.addHelpOption();
    parser.addOptions({{"config", "The settings that orbicard-demo wrote.", "FILE"},
                       {"data-dir", "Where the cache is kept.", "DIR",
                        QStandardPaths::writableLocation(QStandardPaths::CacheLocation)}});
    parser.addPositionalArgument("sample", "photos (the default), viewer or self-test.");
    parser.process(application);
    // Parsing comes first because `process` answers --help itself and exits; help therefore works
    // without a settings file.
    if (!parser.isSet("config"))
        throw std::runtime_error("--config is needed; see --help");
    // This must precede `addSample`: a `Thumbnail` copies its default addresses from these
    // settings when it is constructed.
    SampleSettings::current = SampleSettings::load(parser.value("config"));

    FrameLoop loop;
    const auto device = openDesktopDevice({.dataFolder = parser.value("data-dir")});
    if (!device)
        throw std::runtime_error("another program is running on that data folder");
    Scene scene;
    UiRoot ui;
    SceneObject& holder = scene.create("Sample");
    // Declared after the loop, device, scene and UI, the guard runs before any of them is
    // destroyed. It also runs when `addSample` throws on an unknown name, since the exception is
    // caught in `main` and the stack unwinds.
    const auto atExit = qScopeGuard([&] {
        Http::shutDown();
        holder.destroy(); // Its windows must go before the UI does.
        loop.step();
    });

    addSample(parser.positionalArguments().value(0, "photos"), holder);
    ui.setDefaultFont("SimSun");
    ui.onClosed().add([&] { device->quit(); });
    ui.showOnScreen(windowSize);
    loop.start();
    return QGuiApplication::exec();
}

} // namespace
} // namespace orbicard::samples

int main(int argc, char** argv)
{
    try {
        return orbicard::samples::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "orbicard-samples: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
