#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <functional>
#include <memory>

namespace orbicard {

/// One request that runs in the background while its owner polls it, usually once a frame.
/// It starts when it is made, and destroying it aborts it.
class HttpTransfer {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    /// `onFinished` runs on the network thread just before `isDone` turns true, even after the
    /// transfer was destroyed. It holds up every other request, so it only hands work on.
    explicit HttpTransfer(HttpRequest request, Completion onFinished = {});
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    [[nodiscard]] const QString& url() const { return m_url; }
    [[nodiscard]] bool isDone() const;
    /// The share of the body received, 0 to 1. It stays 0 while the length is unknown, and is 1
    /// once the transfer is done.
    [[nodiscard]] float progress() const;
    /// Empty until the transfer is done; unchanged from then on.
    [[nodiscard]] const HttpResponse& response() const;

    /// Ends a running transfer shortly afterwards with the failure `Aborted`.
    void abort();

private:
    struct State;

    QString m_url;
    std::shared_ptr<State> m_state;
};

} // namespace orbicard
