// The whole app in real time, with its tracker on its own thread, while the demo's cards are
// swapped in front of a camera. Run it under scripts/on-virtual-display.

#include "api/ArService.h"
#include "app/OrbicardApp.h"
#include "app/Settings.h"
#include "ar/Current.h"
#include "common/ResidentMemory.h"
#include "frame/BasePanel.h"
#include "platform/scene/content/MeshView.h"
#include "platform/vision/CameraSource.h"
#include "support/demo/DemoSite.h"
#include "support/device/TestDevice.h"
#include "support/vision/TestCamera.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace orbicard {
namespace {

constexpr Seconds cameraFrame{1.0 / 30};

/// Delivers 30 frames a second.
class PacedCamera : public TestCamera {
public:
    std::optional<CameraFrame> takeFrame() override
    {
        const auto due = static_cast<qint64>(Clock::elapsed() / cameraFrame);
        if (std::exchange(m_delivered, due) == due)
            return std::nullopt;
        return TestCamera::takeFrame();
    }

private:
    qint64 m_delivered = 0;
};

class Scanner : public Tracked {
public:
    /// Every card is known, and its content stored, when this returns.
    explicit Scanner(const QStringList& cards)
    {
        demo::DemoService::Options options = m_site.options();
        options.contentFolder = DEMO_CONTENT;
        options.recordRequests = false;
        m_service.emplace(std::move(options));
        m_site.write("settings.json", m_service->settings().toJson());
        m_app.emplace(Settings::load(m_site.path("settings.json")),
                      [this] { return CameraFeeds{m_camera}; });
        m_app->panels().panel(UIPanelType::ListAtlasPanel).hideAtOnce();
        ArService::CameraDevice()->setEnabled(true);
        ArService::CameraDevice()->frameArrived.add(
            {this, [this] { m_inViewSince = m_inViewSince.value_or(Clock::elapsed()); }});
        m_loop.start();

        for (const QString& card : cards)
            m_views.push_back(m_studio.photograph(QImage(DEMO_CONTENT "/cards/" + card + ".jpg")));
        for (qsizetype i = 0; i < cards.size(); ++i)
            showNextCard();
    }

    /// Returns the time from the card's first frame in view until its content was on the screen.
    Seconds showNextCard()
    {
        m_camera->show(m_studio.expose({}, {}));
        runUntil([] { return Current::TrackerType != TargetTrackerType::AtTarget; });

        const Weak<SceneObject> previous = Current::TrackerObject;
        m_camera->show(m_views[m_shown++ % m_views.size()]);
        m_inViewSince.reset();
        runUntil([&] {
            if (previous || !Current::TrackerObject)
                return false;
            return std::ranges::any_of(Current::TrackerObject->componentsBelow<MeshView>(),
                                       &MeshView::isRunning);
        });

        // The frame that is being drawn just now may be older than the content.
        auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().first());
        for (const auto signal : {&QQuickWindow::afterAnimating, &QQuickWindow::frameSwapped}) {
            QEventLoop wait;
            QObject::connect(window, signal, &wait, &QEventLoop::quit);
            wait.exec();
        }
        return Clock::elapsed() - *m_inViewSince;
    }

private:
    static void runUntil(const std::function<bool()>& condition)
    {
        while (!condition()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    FrameLoop m_loop;
    TestDevice m_device;
    demo::DemoSite m_site;
    std::optional<demo::DemoService> m_service;
    Studio m_studio{.size = {540, 960}};
    std::shared_ptr<PacedCamera> m_camera = std::make_shared<PacedCamera>();
    std::vector<QImage> m_views;
    std::size_t m_shown = 0;
    std::optional<Seconds> m_inViewSince;
    std::optional<OrbicardApp> m_app;
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Memory depends on the content that shows, so a whole round of the cards is compared: the one
/// that ends with the 20th swap and the last.
void swappingCards(benchmark::State& state, const QStringList& cards)
{
    Scanner scanner(cards);
    std::vector<double> frames;
    std::vector<double> memory;
    for (auto _ : state) {
        const Seconds time = scanner.showNextCard();
        state.SetIterationTime(time.count());
        frames.push_back(time / cameraFrame);
        memory.push_back(residentMegabytes());
    }
    const auto memoryAfter = [&](qsizetype swaps) {
        return median({memory.begin() + swaps - cards.size(), memory.begin() + swaps});
    };
    state.counters["median_camera_frames"] = median(frames);
    state.counters["megabytes_after_20"] = memoryAfter(20);
    state.counters["memory_growth_percent"] =
        100 * (memoryAfter(std::ssize(memory)) / memoryAfter(20) - 1);
}

BENCHMARK_CAPTURE(swappingCards, everyKind,
                  QStringList{"vase", "planets", "koi", "moon", "jellyfish"})
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orbicard
