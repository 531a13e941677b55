#pragma once

#include <QSocketNotifier>

#include <functional>

namespace orbicard {

/// Turns SIGTERM and SIGINT into a call from Qt's event loop, for as long as it exists.
/// A second signal of the same kind ends the process at once.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals();

private:
    QSocketNotifier m_notifier;
};

} // namespace orbicard
