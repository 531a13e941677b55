/*
 * Runs HTTP exchanges side by side on one libcurl multi handle. An exchange enters through
 * `launch`, which puts it into the map and the multi handle together, and `take` removes it from
 * both. `advance` moves the transfers on, launches again those that a redirect sends further, and
 * finishes the ones that end; `wait` sleeps between two such rounds.
 */
#include "platform/net/curl/ExchangeLoop.h"

#include "platform/net/curl/Exchange.h"

namespace orbicard {
namespace {

using namespace std::chrono_literals;

/// How late a stop flag or a time-out can be noticed.
constexpr std::chrono::milliseconds busyWait = 40ms;
constexpr std::chrono::milliseconds idleWait = 1h;
constexpr long keptConnections = 16;

} // namespace

ExchangeLoop::ExchangeLoop()
    : m_multi(curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); })
{
    curl_multi_setopt(m_multi.get(), CURLMOPT_MAXCONNECTS, keptConnections);
}

ExchangeLoop::~ExchangeLoop()
{
    abortAll();
}

void ExchangeLoop::add(HttpJob job)
{
    launch(std::make_unique<Exchange>(std::move(job)));
}

void ExchangeLoop::advance()
{
    int count = 0;
    curl_multi_perform(m_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count)) {
        // Read before `take`, because removing a handle from the multi handle invalidates its
        // message.
        const CURLcode result = message->data.result;
        std::unique_ptr<Exchange> exchange = take(message->easy_handle);
        if (exchange->endHop(result))
            launch(std::move(exchange));
        else
            exchange->finish();
    }
    for (auto next = m_exchanges.begin(); next != m_exchanges.end();) {
        // The iterator steps on before `take` extracts the entry, since extraction invalidates the
        // iterators to that element.
        const auto& [handle, exchange] = *next++;
        if (exchange->mustStop())
            take(handle)->finish();
    }
}

void ExchangeLoop::wait()
{
    // With no exchange held the limit is an hour, 3600000 ms, and `wake` is what cuts it short
    // when a job arrives.
    const int limit = int((isIdle() ? idleWait : busyWait).count());
    curl_multi_poll(m_multi.get(), nullptr, 0, limit, nullptr);
}

void ExchangeLoop::wake()
{
    curl_multi_wakeup(m_multi.get());
}

void ExchangeLoop::abortAll()
{
    while (!isIdle()) {
        const std::unique_ptr<Exchange> exchange = take(m_exchanges.begin()->first);
        exchange->abort();
        exchange->finish();
    }
}

void ExchangeLoop::launch(std::unique_ptr<Exchange> exchange)
{
    if (exchange->mustStop() || !exchange->beginHop()) {
        exchange->finish();
        return;
    }
    // Fetched first, because the move into the map leaves `exchange` empty.
    CURL* handle = exchange->handle();
    m_exchanges.emplace(handle, std::move(exchange));
    curl_multi_add_handle(m_multi.get(), handle);
}

std::unique_ptr<Exchange> ExchangeLoop::take(void* handle)
{
    curl_multi_remove_handle(m_multi.get(), handle);
    return std::move(m_exchanges.extract(handle).mapped());
}

} // namespace orbicard
