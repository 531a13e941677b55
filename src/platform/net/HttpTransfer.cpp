#include "platform/net/HttpTransfer.h"

#include "platform/net/curl/Network.h"

#include <atomic>

namespace orbicard {

/// Shared with the network thread, which writes `response` before it sets `done`.
struct HttpTransfer::State {
    std::atomic<bool> aborted = false;
    std::atomic<bool> done = false;
    std::atomic<float> progress = 0;
    HttpResponse response;
};

HttpTransfer::HttpTransfer(HttpRequest request, Completion onFinished)
    : m_url(request.url), m_state(std::make_shared<State>())
{
    const auto finish = [state = m_state, onFinished](HttpResponse response) {
        if (onFinished)
            onFinished(response);
        state->response = std::move(response);
        state->progress = 1;
        state->done = true;
    };
    Network::instance().start(
        {.request = std::move(request),
         .isCancelled = [state = m_state] { return state->aborted.load(); },
         .onProgress = [state = m_state](float share) { state->progress = share; },
         .onDone = finish});
}

HttpTransfer::~HttpTransfer()
{
    abort();
}

bool HttpTransfer::isDone() const
{
    return m_state->done;
}

float HttpTransfer::progress() const
{
    return m_state->progress;
}

const HttpResponse& HttpTransfer::response() const
{
    static const HttpResponse pending;
    return isDone() ? m_state->response : pending;
}

void HttpTransfer::abort()
{
    if (!isDone() && !m_state->aborted.exchange(true))
        Network::instance().wake();
}

} // namespace orbicard
