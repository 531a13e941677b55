// The real program from outside, beside a bare Qt Quick window: how soon it has drawn the
// catalogue, what it costs while idle, and its memory while scanning. Run it under
// scripts/on-virtual-display.

#include "support/demo/DemoSite.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <thread>

namespace orbicard {
namespace {

using namespace std::chrono_literals;

/// A program of this build, running for as long as the object lives. With no window manager about,
/// its window lies at the screen's top left.
class Program {
public:
    Program(const QString& name, const QStringList& arguments)
    {
        m_process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    }
    ~Program()
    {
        m_process.terminate();
        m_process.waitForFinished();
        awaitPixel({5, 5}, [](QColor colour) { return colour == Qt::black; });
    }

    static void awaitPixel(QPoint at, const std::function<bool(QColor)>& isExpected)
    {
        const QDeadlineTimer patience(30s);
        while (!isExpected(QGuiApplication::primaryScreen()
                               ->grabWindow(0, at.x(), at.y(), 1, 1)
                               .toImage()
                               .pixelColor(0, 0))) {
            if (patience.hasExpired())
                qFatal("The screen never showed what was expected.");
            std::this_thread::sleep_for(2ms);
        }
    }

    static void tap(QPoint at)
    {
        QProcess::execute("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()),
                                      "click", "1"});
        std::this_thread::sleep_for(1s);
    }

    [[nodiscard]] double residentMegabytes() const
    {
        return figure("statm", 1) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
    }

    [[nodiscard]] double processorSeconds() const
    {
        constexpr int userTicks = 13;
        constexpr int systemTicks = 14;
        return (figure("stat", userTicks) + figure("stat", systemTicks)) /
               static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    [[nodiscard]] double figure(const QString& file, int column) const
    {
        QFile figures(QString("/proc/%1/%2").arg(m_process.processId()).arg(file));
        figures.open(QIODevice::ReadOnly);
        return figures.readAll().split(' ').value(column).toDouble();
    }

    QProcess m_process;
};

/// The clip that is filmed in front of the first card of the demo content.
constexpr auto clip = DEMO_CONTENT "/cameras/01-vase.mp4";

/// The frames of `clip` as a folder of pictures. A camera hands over one frame at a time from a few
/// buffers of its own, and so does a folder; a video file brings a decoder that keeps dozens of
/// frames in flight, some for each of the machine's cores.
QString picturesOfClip(const QString& folder)
{
    if (!QDir().mkpath(folder) ||
        QProcess::execute("ffmpeg", {"-v", "error", "-nostdin", "-i", clip, "-q:v", "2",
                                     folder + "/%04d.jpg"}) != 0)
        qFatal("The camera's clip could not be split into pictures.");
    return folder;
}

/// The demo service, and the arguments that start the app against it.
struct Backend {
    enum class Camera { Clip, Pictures };

    explicit Backend(Camera camera = Camera::Clip)
    {
        auto options = site.options();
        options.contentFolder = DEMO_CONTENT;
        site.write("settings.json", service.emplace(options).settings().toJson());
        arguments << "--camera"
                  << (camera == Camera::Clip ? clip : picturesOfClip(site.path("camera")));
    }

    demo::DemoSite site;
    std::optional<demo::DemoService> service;
    QStringList arguments{"--config", site.path("settings.json"), "--data-dir", site.path("data")};
};

/// Waits for the dark green of the first album's cover, or of the bare window.
void awaitDrawn()
{
    Program::awaitPixel({60, 300}, [](QColor colour) {
        return colour.red() < 100 && colour.green() > colour.red();
    });
}

double millisecondsToDraw(const QString& name, const QStringList& arguments)
{
    QElapsedTimer timer;
    timer.start();
    const Program program(name, arguments);
    awaitDrawn();
    return static_cast<double>(timer.elapsed());
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void launch(benchmark::State& state)
{
    const Backend backend;
    std::vector<double> bare;
    std::vector<double> app;
    for (auto _ : state) {
        bare.push_back(millisecondsToDraw("bare_window", {}));
        app.push_back(millisecondsToDraw("orbicard", backend.arguments));
    }
    state.counters["bare_ms"] = median(bare);
    state.counters["catalogue_ms"] = median(app);
    state.counters["first_launch_ms"] = app.front();
    state.counters["times_bare"] = median(app) / median(bare);
}

/// What a bare window with an empty 3D view holds in memory once it has been drawn.
double bareMegabytes()
{
    const Program window("bare_window", {"3d"});
    awaitDrawn();
    std::this_thread::sleep_for(1s);
    return window.residentMegabytes();
}

/// Opens the scanner from the drawn catalogue and holds the camera on the card until its content
/// has flown in.
void scan()
{
    Program::tap({270, 880}); // 扫一扫
    Program::tap({270, 745}); // The tips' button.
    std::this_thread::sleep_for(6s);
}

void idleAndScanning(benchmark::State& state)
{
    constexpr auto idleTime = 5s;
    const Backend backend(Backend::Camera::Pictures);
    double bare = 0;
    for (auto _ : state) {
        bare = bareMegabytes();
        const Program app("orbicard", backend.arguments);
        awaitDrawn();
        std::this_thread::sleep_for(3s);
        const double before = app.processorSeconds();
        std::this_thread::sleep_for(idleTime);
        state.counters["idle_percent_of_a_core"] =
            100 * (app.processorSeconds() - before) / idleTime.count();
        state.counters["catalogue_megabytes"] = app.residentMegabytes();

        scan();
        state.counters["scanning_megabytes"] = app.residentMegabytes();
        state.counters["bare_3d_megabytes"] = bare;
        state.counters["times_bare"] = app.residentMegabytes() / bare;
    }
}

/// The same scan with the clip itself for a camera, which adds the video decoder's frames.
void scanningWithAVideoFile(benchmark::State& state)
{
    const Backend backend;
    for (auto _ : state) {
        const double bare = bareMegabytes();
        const Program app("orbicard", backend.arguments);
        awaitDrawn();
        scan();
        state.counters["scanning_megabytes"] = app.residentMegabytes();
        state.counters["bare_3d_megabytes"] = bare;
        state.counters["times_bare"] = app.residentMegabytes() / bare;
    }
}

BENCHMARK(launch)->Iterations(9)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(idleAndScanning)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(scanningWithAVideoFile)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace orbicard

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
