#pragma once

#include "platform/net/curl/HttpJob.h"

#include <memory>
#include <unordered_map>

namespace orbicard {

class Exchange;

/// Drives any number of exchanges side by side and keeps their connections for later ones.
/// One thread at a time may use it; only `wake` is safe from any other.
class ExchangeLoop {
public:
    ExchangeLoop();
    ~ExchangeLoop();

    void add(HttpJob job);
    /// Moves every exchange on as far as it can go without waiting, and finishes those that end.
    void advance();
    /// Sleeps until there may be something to do.
    void wait();
    void wake();
    void abortAll();
    [[nodiscard]] bool isIdle() const { return m_exchanges.empty(); }

private:
    void launch(std::unique_ptr<Exchange> exchange);
    std::unique_ptr<Exchange> take(void* handle);

    std::unique_ptr<void, void (*)(void*)> m_multi;
    /// By libcurl handle.
    std::unordered_map<void*, std::unique_ptr<Exchange>> m_exchanges;
};

} // namespace orbicard
