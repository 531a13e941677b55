#pragma once

#include "demo/service/State.h"

#include <QString>

#include <mutex>

namespace orbicard::demo {

/// Keeps the `State` in "state.json". Nothing is held in memory, so a change that could not be
/// saved never happened, and several services can share a folder. Thread-safe; throws `DemoError`.
class StateFile {
public:
    /// Makes the folder, and the keys, at the first start.
    explicit StateFile(const QString& folder);

    [[nodiscard]] State read() const;
    /// Saves what `edit` makes of the state, unless it throws.
    void change(const std::function<void(State&)>& edit);

private:
    QString m_path;
    std::mutex m_mutex;
};

/// Replaces a file in one step by one that only its owner can read. Throws `DemoError`.
void writePrivateFile(const QString& path, const QByteArray& bytes);

} // namespace orbicard::demo
