// A large download from the demo service, against the curl command.

#include "ar/loading/HttpDownLoad.h"
#include "common/ResidentMemory.h"
#include "platform/core/Clock.h"
#include "support/demo/DemoSite.h"

#include <QFileInfo>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <thread>

namespace orbicard {
namespace {

constexpr qint64 fileBytes = 200'000'000;

void largeDownload(benchmark::State& state)
{
    demo::DemoSite site;
    site.writePicture("card.jpg", 1);
    site.write("large.bin", QByteArray(fileBytes, 'x'));
    site.write("catalog.json",
               R"({"albums": [{"num": "A", "name": "A", "cover": "card.jpg", "detail": [
        {"num": "c", "name": "c", "downloadLink": "card.jpg", "resource": {"key": "large.bin"}}]}]})");
    const demo::DemoService service(site.options());
    const QString url = service.settings().baseUrl + "/files/large.bin";
    const QTemporaryDir folder;
    const QString path = folder.filePath("copy");

    const auto timed = [&](const std::function<void()>& fetch) {
        // The copy from the fetch before must go first, or its size would let a failed fetch pass
        // the check below.
        QFile::remove(path);
        const Seconds start = Clock::elapsed();
        fetch();
        if (QFileInfo(path).size() != fileBytes)
            state.SkipWithError("the file did not arrive whole");
        return Clock::elapsed() - start;
    };
    const auto withCurl = [&] { QProcess::execute("curl", {"--silent", "--output", path, url}); };
    timed(withCurl); // Meanwhile the service settles.

    // Read after the warm-up, so that what the process already holds by then is not counted as the
    // download's.
    const double memoryBefore = residentMegabytes();
    double mostMemory = memoryBefore;
    const auto withOurs = [&] {
        HttpDownLoad download;
        download.DownLoad(url, folder.path(), "copy");
        // Polling ends the wait up to about a millisecond late and samples memory as it goes, so a
        // peak between two samples goes unseen.
        for (; !download.hasEnded(); std::this_thread::sleep_for(1ms))
            mostMemory = std::max(mostMemory, residentMegabytes());
    };

    Seconds ours{};
    Seconds curls{};
    for (auto _ : state) {
        // The two take turns within a round, so that a change in the machine's load falls on both
        // about alike.
        curls += timed(withCurl);
        const Seconds time = timed(withOurs);
        ours += time;
        // Manual time keeps curl's share out of the reported time.
        state.SetIterationTime(time.count());
    }
    // A ratio of sums over the rounds: 1.4 s against 0.7 s gives 2, and below 1 is faster than
    // curl.
    state.counters["times_curl"] = ours / curls;
    state.counters["megabytes_added"] = mostMemory - memoryBefore;
}

BENCHMARK(largeDownload)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orbicard
