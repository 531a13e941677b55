#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <QFuture>
#include <QPromise>

#include <functional>
#include <memory>
#include <type_traits>

namespace orbicard {

/// Sends requests without blocking, adding its default headers to each.
/// Once set up it may be used from any thread, and a request outlives the client that sent it.
class HttpClient {
public:
    /// A request's own header of the same name takes the place of a default one.
    void setDefaultHeader(const QString& name, const QString& value);

    /// The future holds the answer, whatever its status, or fails with `HttpError`.
    /// Cancelling the future aborts the request.
    QFuture<HttpResponse> send(HttpRequest request) const;

    /// As above, but the future holds what `read` makes of the answer, or fails with what it
    /// throws. `read` runs on the network thread.
    template <class Read, class Result = std::invoke_result_t<Read, HttpResponse>>
    QFuture<Result> send(HttpRequest request, Read read) const
    {
        auto promise = std::make_shared<QPromise<Result>>();
        promise->start();
        QFuture<Result> future = promise->future();
        start(
            std::move(request), [promise] { return promise->isCanceled(); },
            [promise, read = std::move(read)](HttpResponse response) {
                try {
                    response.throwIfFailed();
                    promise->addResult(read(std::move(response)));
                } catch (...) {
                    promise->setException(std::current_exception());
                }
                promise->finish();
            });
        return future;
    }

private:
    void start(HttpRequest request, std::function<bool()> isCancelled,
               std::function<void(HttpResponse)> onDone) const;

    HttpHeaders m_defaultHeaders;
};

} // namespace orbicard
