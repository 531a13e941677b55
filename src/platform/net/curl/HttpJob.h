#pragma once

#include "platform/net/Http.h"

namespace orbicard {

/// A request together with whoever waits for it. The steps run on the thread that drives the
/// exchange and must not throw; `onDone` runs exactly once, and last.
struct HttpJob {
    HttpRequest request;
    HttpReceiver receiver;
    std::function<bool()> isCancelled;
    std::function<void(float share)> onProgress;
    std::function<void(HttpResponse)> onDone;
    QString caFile;
};

} // namespace orbicard
