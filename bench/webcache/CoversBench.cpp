#include "platform/core/Files.h"
#include "platform/core/FrameLoop.h"
#include "support/device/TestDevice.h"
#include "support/net/TestServer.h"
#include "webcache/Texture2DRequest.h"
#include "webcache/Utils.h"
#include "webcache/WebCacher.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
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
    Milliseconds work{};
    for (const Cost& frame : frames)
        work += frame.processor;
    state.counters[run + "_cpu_ms"] = work.count();
}

QString indexFile()
{
    return Utils::GetDataPath() + "caches/caches.json";
}

/// As an index that an earlier build wrote, which vouches for its bodies by their sizes alone.
QByteArray withSizesOnly(const QByteArray& index)
{
    return QString(index).remove(QRegularExpression(R"(,"crc32":\d+)")).toLatin1();
}

/// Aims: `cold_asked` 1000, `restart_asked` 0, and both `p99_ms` under 4. `check_ratio` is the
/// main thread's work for a restart whose bodies are checked against their CRC-32, against one
/// whose index has their sizes only; aim: at most 1.1.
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

        // By turns, the least of three each, so that neither gains from going first.
        const QByteArray checked = Files::read(indexFile()).value();
        std::map<std::string, double> least;
        for (int round = 0; round < 6; ++round) {
            const bool isChecked = round % 2 == 0;
            if (!Files::writeAtomically(indexFile(), isChecked ? checked : withSizesOnly(checked)))
                std::abort();
            const std::string run = isChecked ? "checked" : "unchecked";
            fillList(state, run, loop, server);
            const double work = state.counters[run + "_cpu_ms"];
            least[run] = round < 2 ? work : std::min(least[run], work);
        }
        for (const auto& [run, work] : least)
            state.counters[run + "_cpu_ms"] = work;
        state.counters["check_ratio"] = least["checked"] / least["unchecked"];
    }
}
BENCHMARK(thousandCovers)->Iterations(1)->Unit(benchmark::kSecond);

/// What surviving a power cut would cost if each body waited for the disk: the file before it is
/// renamed into place, and the folder after.
void writeDurably(const QString& path, const QByteArray& bytes)
{
    const QByteArray draft = QFile::encodeName(path + Files::unfinishedSuffix);
    const int file = open(draft.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool isWhole = file >= 0 &&
                         write(file, bytes.constData(), bytes.size()) == bytes.size() &&
                         fsync(file) == 0;
    const int folder = open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY);
    const bool isDurable =
        file >= 0 && close(file) == 0 && isWhole &&
        std::rename(draft.constData(), QFile::encodeName(path).constData()) == 0 && folder >= 0 &&
        fsync(folder) == 0;
    if (folder >= 0)
        close(folder);
    if (!isDurable)
        std::abort();
}

/// Milliseconds to store one cover, against the bare replacement of its file that the tier does:
/// through the tier, which also keeps the cover's entry; its CRC-32 alone, which the entry holds;
/// and waiting for the disk, the other way to outlast a power cut. Aim: `crc_ratio` at most 0.2.
void storingACover(benchmark::State& state)
{
    constexpr int covers = 200;
    constexpr int rounds = 7;
    for (auto _ : state) {
        const FrameLoop loop;
        const TestDevice device;
        const Scene scene;
        DiskCacher& disk = WebCacher::Instance()->DiskCacher();
        const QByteArray cover = coverFile();
        const QString folder = Utils::GetDataPath() + "bare/";
        QDir().mkpath(folder);

        const std::map<std::string, std::function<void(const QString&)>> ways{
            {"bare",
             [&](const QString& name) {
                 if (!Files::replaceUnflushed(folder + name, cover))
                     std::abort();
             }},
            {"tier",
             [&](const QString& key) {
                 disk.addCacheFile(key, cover, std::make_shared<CacheInfo>(), true);
             }},
            {"crc",
             [&](const QString&) {
                 benchmark::DoNotOptimize(crc32_z(0,
                                                  reinterpret_cast<const Bytef*>(cover.constData()),
                                                  static_cast<std::size_t>(cover.size())));
             }},
            {"durable",
             [&](const QString& name) { writeDurably(folder + "durable" + name, cover); }},
        };
        // By turns, the best of several rounds each, so that a busy machine does not decide.
        std::map<std::string, Milliseconds> best;
        for (int round = 0; round < rounds; ++round) {
            for (const auto& [way, store] : ways) {
                const Milliseconds passed = timed([&] {
                                                for (int i = 0; i < covers; ++i)
                                                    store(QString::number(i));
                                            }).passed;
                best[way] = round == 0 ? passed : std::min(best[way], passed);
            }
        }
        const auto perCover = [&](const std::string& way) { return best[way].count() / covers; };
        state.counters["cover_kb"] = cover.size() / 1024.0;
        for (const auto& [way, store] : ways)
            state.counters[way + "_ms"] = perCover(way);
        for (const char* way : {"tier", "crc", "durable"})
            state.counters[way + std::string("_ratio")] = perCover(way) / perCover("bare");
    }
}
BENCHMARK(storingACover)->Iterations(1)->Unit(benchmark::kSecond);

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
