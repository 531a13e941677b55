#pragma once

#include <functional>
#include <memory>

namespace orbicard {

/// Puts static state back to how a new process finds it, so that one process can run the app
/// again and again, as the tests do. Beside the state, at namespace scope, write:
///
///     const ProcessState resetOnRestart([] { counter = 0; });
class ProcessState {
public:
    explicit ProcessState(std::function<void()> reset);

    /// A variable that lives as long as the process and goes back to `initial` at each reset.
    ///
    ///     static inline bool& Downloading = ProcessState::variable(false);
    template <class T>
    [[nodiscard]] static T& variable(T initial = {})
    {
        const auto value = std::make_shared<T>(initial);
        const ProcessState owner([value, initial] { *value = initial; });
        return *value;
    }

    /// Called when the app ends, after its windows and scene and before the loop and the device.
    static void resetAll();
};

} // namespace orbicard
