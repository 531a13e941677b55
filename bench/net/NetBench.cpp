#include "api/models/Wrappers.h"
#include "api/wire/Json.h"
#include "platform/net/Http.h"
#include "platform/net/HttpClient.h"
#include "support/net/TestServer.h"

#include <benchmark/benchmark.h>

namespace orbicard {
namespace {

// Each benchmark times two things in turn and reports their ratio, which a busy machine leaves
// much as it is.

template <class Work>
double secondsFor(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// What keeping a connection saves an HTTPS request.
void keptConnection(benchmark::State& state)
{
    const TestAuthority authority;
    const TestServer server(authority.issue());
    const auto fetch = [&] { Http::fetch({.url = server.url()}).throwIfFailed(); };
    double fresh = 0;
    double kept = 0;
    for (auto _ : state) {
        Http::reset();
        Http::setCaFile(authority.caFile());
        fresh += secondsFor(fetch);
        kept += secondsFor(fetch);
    }
    state.counters["fresh/kept"] = fresh / kept;
}
BENCHMARK(keptConnection)->Iterations(200);

/// How much of a download its caller spends inside the call that starts it.
void callersShare(benchmark::State& state)
{
    TestServer server;
    server.on("/", {.body = QByteArray(4'000'000, 'x')});
    double starting = 0;
    double waiting = 0;
    for (auto _ : state) {
        QFuture<HttpResponse> future;
        starting += secondsFor([&] { future = HttpClient().send({.url = server.url()}); });
        waiting += secondsFor([&] { future.waitForFinished(); });
    }
    state.counters["start/whole"] = starting / (starting + waiting);
}
BENCHMARK(callersShare)->Iterations(200);

/// What checking a page of a thousand albums and filling the records adds to parsing it.
void readingRecords(benchmark::State& state)
{
    const ArAlbum album{.num = "A1B2C3D4E5F6", .name = "青花瓷", .intro = QString(200, u'瓷')};
    const QByteArray json = Wire::toJson(ArAlbumListInfo{std::vector(1000, album)});
    double parsing = 0;
    double reading = 0;
    for (auto _ : state) {
        parsing += secondsFor(
            [&] { benchmark::DoNotOptimize(Wire::JsonIn::parse(json.cbegin(), json.cend())); });
        reading +=
            secondsFor([&] { benchmark::DoNotOptimize(Wire::fromJson<ArAlbumListInfo>(json)); });
    }
    state.counters["records/parse"] = reading / parsing;
}
BENCHMARK(readingRecords)->Iterations(50);

} // namespace
} // namespace orbicard

BENCHMARK_MAIN();
