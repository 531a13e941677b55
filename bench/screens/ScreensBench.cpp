// The two screens that must keep up, in real time: a catalogue of 1000 albums beside a bare grid,
// and scanning with a model beside the camera picture alone. Run it under
// scripts/on-virtual-display.

#include "app/OrbicardApp.h"
#include "app/Settings.h"
#include "ar/Current.h"
#include "ar/recognition/ImageCloudRecognizerController.h"
#include "frame/BasePanel.h"
#include "platform/core/Files.h"
#include "platform/core/Late.h"
#include "platform/scene/ViewCamera.h"
#include "platform/ui/List.h"
#include "support/demo/DemoSite.h"
#include "support/device/TestDevice.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace orbicard {
namespace {

// The bare grid's QML below repeats this number as a literal, so the two must change together.
constexpr int albumCount = 1000;

/// The app against a demo service on `content`.
struct Running {
    // The order matters: the service yields the settings, which the app loads when it is made, and
    // the loop starts last. `content` may lie outside `site`, which still holds the settings.
    Running(demo::DemoSite& site, const QString& content)
    {
        auto options = site.options();
        options.contentFolder = content;
        site.write("settings.json", service.emplace(options).settings().toJson());
        device.preferences().setInteger("HideTips", 1);
        app.emplace(Settings::load(site.path("settings.json")),
                    [] { return findCameras({DEMO_CONTENT "/cameras/01-vase.mp4"}); });
        loop.start();
    }

    [[nodiscard]] BasePanel& catalogue() const
    {
        return app->panels().panel(UIPanelType::ListAtlasPanel);
    }

    // Members are destroyed in reverse, so the app goes first, while the service, device and loop
    // that it ran with still exist.
    FrameLoop loop;
    TestDevice device;
    std::optional<demo::DemoService> service;
    Late<OrbicardApp> app;
};

void runFor(Seconds time)
{
    QEventLoop events;
    QTimer::singleShot(std::chrono::round<std::chrono::milliseconds>(time), &events,
                       &QEventLoop::quit);
    events.exec();
}

// Looks every 5 ms with events handled in between. There is no time limit, so the condition must
// be one that those events bring about.
void runUntil(const std::function<bool()>& condition)
{
    while (!condition())
        runFor(5ms);
}

/// Frames a second while `view` is moved down as fast as the window can draw it.
double scrollRate(QQuickItem& view)
{
    // At 40 units a frame the bare grid, 500 rows or 162,984 units high, lasts for over 4,000
    // frames, far more than three seconds need.
    constexpr Seconds time = 3s;
    constexpr double unitsPerFrame = 40;
    int frames = 0;
    const QObject listener;
    const auto scroll = [&] {
        ++frames;
        view.setProperty("contentY", frames * unitsPerFrame);
    };
    // Each swapped frame moves the view, which in turn asks for another frame. The queued
    // connection runs the move on the main thread, where items may be changed, and ends with
    // `listener` on return.
    QObject::connect(view.window(), &QQuickWindow::frameSwapped, &listener, scroll,
                     Qt::QueuedConnection);
    // The first move starts the chain. It is counted too: 180 moves in 3 s give 60 a second.
    scroll();
    runFor(time);
    return frames / time.count();
}

void thousandAlbums(benchmark::State& state)
{
    demo::DemoSite site;
    QByteArrayList albums;
    QImage(DEMO_CONTENT "/covers/sky.jpg").scaledToWidth(480).save(site.stateFolder() + ".jpg");
    // Catches a failure of any step before: a picture that could not be loaded or saved leaves
    // nothing to read.
    const auto cover = Files::read(site.stateFolder() + ".jpg");
    if (!cover) {
        state.SkipWithError("The cover could not be made");
        return;
    }
    for (int i = 0; i < albumCount; ++i) {
        // Each album gets a file of its own, so that one cover loaded once cannot serve them all.
        site.write(QString("%1.jpg").arg(i), *cover);
        albums << QString(R"({"num": "A%1", "name": "图录 %1", "slogen": "把博物馆捧在手心",
                              "cover": "%1.jpg"})")
                      .arg(i)
                      .toUtf8();
    }
    site.write("catalog.json", "{\"albums\": [" + albums.join(',') + "]}");

    for (auto _ : state) {
        Running running(site, site.path());
        runUntil([&] { return running.catalogue().child("MainGroup").isVisible(); });
        runFor(0.5s);

        // The frame that holds the main thread longest, from the tap to the filled list.
        const List& list = running.catalogue().child<List>("ListVertical");
        Seconds fill{};
        const Tracked watcher;
        // Keeps the longest of the frames: 4, 90 and 6 ms give 90.
        running.loop.on(FrameLoop::Phase::Destruction).add({&watcher, [&] {
                                                                fill = std::max(
                                                                    fill, Clock::elapsed() -
                                                                              running.loop.time());
                                                            }});
        running.catalogue().child<Button>("ButtonWenBo").click();
        runUntil([&] { return list.count() == albumCount; });
        // Copied at once, because the hook stays connected and later, longer frames would still
        // raise `fill`.
        const Seconds ourFill = fill;
        runUntil([&] { return list.isOnScreen(); });
        runFor(1s);
        const double ourRate = scrollRate(list.item());

        // Hidden so that the app's list is not drawn along with the bare grid.
        running.catalogue().hide();
        QQmlComponent bare(&UiRoot::current().engine());
        bare.setData(R"(import QtQuick
            Flickable { anchors.fill: parent; contentHeight: grid.height
                Grid { id: grid; columns: 2; spacing: 16
                    Repeater { model: 1000
                        Rectangle { width: 250; height: 310; color: "teal"
                            Text { y: 260; text: "图录 " + index } } } } })",
                     {});
        // Taken after the QML is compiled, so that only making and placing the items counts.
        const Seconds start = Clock::elapsed();
        // Setting the parent item places the grid in the window but does not own it, so the
        // pointer deletes it, before `running` ends.
        const std::unique_ptr<QQuickItem> grid(qobject_cast<QQuickItem*>(bare.create()));
        grid->setParentItem(UiRoot::current().backdrop());
        const Seconds bareFill = Clock::elapsed() - start;
        runFor(1s);
        const double bareRate = scrollRate(*grid);

        state.counters["fill_ms"] = ourFill / 1ms;
        state.counters["bare_fill_ms"] = bareFill / 1ms;
        state.counters["fill_times_bare"] = ourFill / bareFill;
        state.counters["scroll_fps"] = ourRate;
        state.counters["scroll_share_of_bare"] = ourRate / bareRate;
    }
}

/// New camera pictures that reach the screen, a second.
double pictureRate(Seconds time)
{
    std::atomic<int> pictures = 0;
    qint64 last = 0;
    // The main thread is blocked while the window takes over its items, so the scene may be read.
    const auto counting =
        QObject::connect(&UiRoot::current().systemWindow(), &QQuickWindow::afterSynchronizing, [&] {
            const qint64 key = Scene::current().mainCamera().backdrop().cacheKey();
            // Adds one when the key differs from the last seen: keys 5, 5, 8, 8, 9 count as 3. An
            // empty picture has key 0, which equals the starting value and adds nothing.
            pictures += std::exchange(last, key) != key;
        });
    runFor(time);
    // The lambda refers to local variables, so it must be disconnected before they go.
    QObject::disconnect(counting);
    return pictures / time.count();
}

// Measures the same scanning screen twice in one run, first with recognition stopped, so that no
// model appears, then with a recognised card in view.
void scanningWithAModel(benchmark::State& state)
{
    demo::DemoSite site;
    for (auto _ : state) {
        const Running running(site, DEMO_CONTENT);
        running.catalogue().child<Button>("ButtonScanIt").click();
        ImageCloudRecognizerController::inScene()->StopResolve();
        runFor(2s);
        const double alone = pictureRate(5s);

        // From the clip's next lap on: its card is then in view for longer than is measured.
        ImageCloudRecognizerController::inScene()->StartAutoResolve();
        runUntil([] { return Current::TrackerObject != nullptr; });
        // Waits for the card to leave and come back, since a card already in view might leave
        // before the five seconds are over.
        for (const auto type : {TargetTrackerType::OffTarget, TargetTrackerType::AtTarget})
            runUntil([type] { return Current::TrackerType == type; });
        const double withModel = pictureRate(5s);

        state.counters["picture_alone_fps"] = alone;
        state.counters["with_model_fps"] = withModel;
        // 1 means that the model costs no camera pictures; 27 against 30 a second gives 0.9.
        state.counters["share"] = withModel / alone;
    }
}

// Both mostly wait on timers and frames, which processor time would leave out, hence real time.
BENCHMARK(thousandAlbums)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(scanningWithAModel)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace orbicard
