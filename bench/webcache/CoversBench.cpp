#include "platform/core/FrameLoop.h"
#include "support/device/TestDevice.h"
#include "support/net/TestServer.h"
#include "webcache/Texture2DRequest.h"
#include "webcache/Utils.h"
#include "webcache/WebCacher.h"

#include <QBuffer>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <ctime>
#include <random>

namespace orbicard {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;
using Steady = std::chrono::steady_clock;

constexpr int coverCount = 1000;

/// On a busy machine the time that passes includes waiting for a processor.
struct Cost {
    Milliseconds passed;
    Milliseconds processor;
};

Milliseconds threadProcessorTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

template <class Work>
Cost timed(Work work)
{
    const auto start = Steady::now();
    const Milliseconds usedBefore = threadProcessorTime();
    work();
    return {Steady::now() - start, threadProcessorTime() - usedBefore};
}

double percentile99(std::vector<Cost> frames, Milliseconds Cost::*measure)
{
    std::ranges::sort(frames, {}, measure);
    return (frames[frames.size() * 99 / 100].*measure).count();
}

/// 256 pixels square, with grain enough to weigh what a photograph does.
QByteArray coverFile()
{
    QImage picture(256, 256, QImage::Format_RGB32);
    std::minstd_rand grain;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y, 0) / 2 + qRgb(1, 1, 1) * (grain() % 64));
    }
    QBuffer file;
    picture.save(&file, "JPEG", 85);
    return file.data();
}

/// Starts the app's cache, asks for every cover in one frame as a list does, and runs at 60 frames
/// a second until all have arrived. Only those busy frames count towards the percentile.
void fillList(benchmark::State& state, const std::string& run, FrameLoop& loop, TestServer& server)
{
    const Scene scene;
    const int askedBefore = server.requestCount();
    int arrived = 0;
    const auto hold = [&](Request& cover, bool success, qint64, const QString&) {
        if (success) {
            cover.Data->Ref();
            ++arrived;
        }
    };

    const Cost startUp = timed([] { (void)WebCacher::Instance(); });
    const Cost fill = timed([&] {
        for (int i = 0; i < coverCount; ++i) {
            std::make_shared<Texture2DRequest>(server.url("/covers/%1.jpg!thumb").arg(i))
                ->SetCallback(hold)
                .Load(true, true, 30, true);
        }
    });
    std::vector<Cost> frames{fill};
    for (auto due = Steady::now(); !WebCacher::Instance()->isIdle();) {
        std::this_thread::sleep_until(due += 16667us);
        frames.push_back(timed([&] { loop.step(); }));
    }

    if (arrived != coverCount)
        state.SkipWithError("not every cover arrived");
    state.counters[run + "_asked"] = server.requestCount() - askedBefore;
    state.counters[run + "_frames"] = static_cast<double>(frames.size());
    state.counters[run + "_start_ms"] = startUp.passed.count();
    state.counters[run + "_fill_ms"] = fill.passed.count();
    state.counters[run + "_p99_ms"] = percentile99(frames, &Cost::passed);
    state.counters[run + "_p99_cpu_ms"] = percentile99(frames, &Cost::processor);
}

/// Aims: `cold_asked` 1000, `restart_asked` 0, and both `p99_ms` under 4.
void thousandCovers(benchmark::State& state)
{
    for (auto _ : state) {
        FrameLoop loop;
        const TestDevice device;
        TestServer server;
        server.on("*", {.headers = {{"ETag", "\"1\""}, {"Cache-Control", "max-age=3600"}},
                        .body = coverFile()});
        fillList(state, "cold", loop, server);
        fillList(state, "restart", loop, server);
    }
}
BENCHMARK(thousandCovers)->Iterations(1)->Unit(benchmark::kSecond);

/// Nanoseconds for a whole memory hit and for a disk lookup, spread over all `entries`.
std::pair<double, double> lookupCosts(int entries)
{
    constexpr int lookups = 20'000;
    const TestDevice device;
    const Scene scene;
    WebCacher& cacher = *WebCacher::Instance();

    std::vector<std::pair<QString, QString>> cached;
    for (int i = 0; i < entries; ++i) {
        const QString url = QString("http://host/covers/%1.jpg!thumb").arg(i, 5, 10, QChar('0'));
        const QString key = Request::GetKey(url, "GET");
        const auto data = std::make_shared<RequestData>();
        data->CacheInfo->expires = Utils::unixNow(1h);
        cacher.MemoryCacher().Cache(key, data);
        cacher.DiskCacher().addCacheFile(key, "body", data->CacheInfo);
        cached.emplace_back(url, key);
    }
    std::ranges::shuffle(cached, std::minstd_rand());

    // The best of several rounds, so that a busy machine does not decide the ratio.
    const auto costOf = [&](auto lookUp) {
        Milliseconds best = Milliseconds::max();
        for (int round = 0; round < 7; ++round) {
            best = std::min(best, timed([&] {
                                      for (int i = 0; i < lookups; ++i)
                                          lookUp(cached[i % entries].first,
                                                 cached[i % entries].second);
                                  }).processor);
        }
        return std::chrono::duration<double, std::nano>(best).count() / lookups;
    };
    DiskCacher& disk = cacher.DiskCacher();
    return {costOf([](auto& url, auto&) { std::make_shared<Texture2DRequest>(url)->Load(); }),
            costOf([&](auto&, auto& key) {
                benchmark::DoNotOptimize(disk.HasKey(key) && disk.IsInTime(key));
            })};
}

/// Aims: both ratios, of 10,000 entries to 100, at most 2.
void lookupAsTheCacheGrows(benchmark::State& state)
{
    for (auto _ : state) {
        const FrameLoop loop;
        const auto [memoryOfFew, diskOfFew] = lookupCosts(100);
        const auto [memoryOfMany, diskOfMany] = lookupCosts(10'000);
        state.counters["memory_ns"] = memoryOfMany;
        state.counters["memory_ratio"] = memoryOfMany / memoryOfFew;
        state.counters["disk_ns"] = diskOfMany;
        state.counters["disk_ratio"] = diskOfMany / diskOfFew;
    }
}
BENCHMARK(lookupAsTheCacheGrows)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace orbicard

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
