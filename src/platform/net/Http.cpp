#include "platform/net/Http.h"

#include "platform/net/curl/Network.h"

namespace orbicard::Http {

HttpResponse fetch(HttpRequest request, const std::atomic<bool>* stop)
{
    return stream(std::move(request), {}, stop);
}

HttpResponse stream(HttpRequest request, HttpReceiver receiver, const std::atomic<bool>* stop)
{
    // An exception must not unwind through libcurl, so it waits here until the exchange is over.
    std::exception_ptr thrown;
    const auto guard = [&thrown](auto& step) {
        if (!step)
            return;
        step = [&thrown, step](const auto& piece) {
            try {
                return step(piece);
            } catch (...) {
                thrown = std::current_exception();
                return false;
            }
        };
    };
    guard(receiver.onHead);
    guard(receiver.onData);

    HttpResponse result;
    Network::instance().run(
        {.request = std::move(request),
         .receiver = std::move(receiver),
         .isCancelled = [stop] { return stop && *stop; },
         .onDone = [&](HttpResponse response) { result = std::move(response); }});
    if (thrown)
        std::rethrow_exception(thrown);
    return result;
}

void setCaFile(const QString& path)
{
    Network::instance().setCaFile(path);
}

void shutDown()
{
    Network::instance().shutDown();
}

void reset()
{
    Network::instance().reset();
}

} // namespace orbicard::Http
