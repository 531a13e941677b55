#pragma once

namespace orbicard {

/// Puts static state back to how a new process finds it, so that one process can run the app
/// again and again, as the tests do. Beside the state, at namespace scope, write:
///
///     const ProcessState resetOnRestart([] { counter = 0; });
class ProcessState {
public:
    explicit ProcessState(void (*reset)());

    /// Called when the app ends, after its windows and scene and before the loop and the device.
    static void resetAll();
};

} // namespace orbicard
