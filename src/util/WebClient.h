#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <atomic>
#include <functional>

class QSaveFile;

namespace orbicard::Brisma::inline Utility {

/// Blocking HTTP calls that raise std::runtime_error unless they get a whole, successful answer.
/// Each gives up after 100 s of silence.
class WebClient {
public:
    /// Bytes so far, and the announced total or -1.
    using Progress = std::function<void(qint64 received, qint64 total)>;

    /// A POST of a form that is already encoded.
    static HttpRequest formPost(const QString& url, const QString& form);

    /// A redirect counts as a success for a request that follows none.
    HttpResponse send(HttpRequest request);

    /// Streams the resource into an open file, and commits the file only when it is whole.
    void download(const QString& url, QSaveFile& file, const Progress& onProgress = {});

    /// Aborts the call in flight and every later one. Any thread.
    void cancel() { m_cancelled = true; }
    [[nodiscard]] bool isCancelled() const { return m_cancelled; }

private:
    std::atomic<bool> m_cancelled = false;
};

} // namespace orbicard::Brisma::inline Utility
