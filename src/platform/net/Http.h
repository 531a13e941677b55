#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <QByteArrayView>

#include <atomic>
#include <functional>

namespace orbicard {

/// Takes an answer piece by piece. Both steps are optional, and answering false aborts the call.
struct HttpReceiver {
    /// Runs once, before any of the body, with the status and headers of the last answer.
    std::function<bool(const HttpResponse& head)> onHead;
    /// Without this step the body is collected in the response.
    std::function<bool(QByteArrayView chunk)> onData;
};

/// The blocking calls and the process-wide settings of the HTTP layer; all usable from any thread.
/// `HttpClient` and `HttpTransfer` are the forms that do not block. Every form reuses connections
/// and verifies certificates.
namespace Http {

/// Sends the request and waits for the whole answer. A failure is reported in the response, not
/// thrown. Setting `*stop` aborts the call within about 50 ms, even while the server is silent.
HttpResponse fetch(HttpRequest request, const std::atomic<bool>* stop = nullptr);

/// As `fetch`, but hands the answer to `receiver`, on the calling thread, as it arrives. What the
/// receiver throws ends the exchange and reaches the caller.
HttpResponse stream(HttpRequest request, HttpReceiver receiver,
                    const std::atomic<bool>* stop = nullptr);

/// Trusts the authorities in a PEM file besides the system's; the empty text takes that back.
void setCaFile(const QString& path);

/// For the app's exit: aborts whatever is in flight, and every later request at once. When it
/// returns, no completion of the network thread is running or still to come.
void shutDown();

/// Aborts whatever is in flight, closes idle connections and returns to the state at start.
void reset();

} // namespace Http
} // namespace orbicard
