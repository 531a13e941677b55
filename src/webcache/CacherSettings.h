#pragma once

#include "platform/core/Clock.h"
#include "platform/core/ProcessState.h"

#include <QByteArray>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// The web cache's settings. They are read at each use, so a change takes effect at the next
/// collection or request. Main thread only.
struct CacherSettings {
    CacherSettings() = delete;

    static constexpr qint64 mebibyte = 1024 * 1024;

    /// Logs collections, transfers, cancellations and failed deliveries.
    static inline bool& ShowDebugInfo = ProcessState::variable(false);
    /// Name of the encoding of a `TextRequest` that is made without one.
    static inline QByteArray& DefaultEncoding = ProcessState::variable(QByteArray("UTF-8"));

    /// Seconds between the memory tier's collections; negative for none.
    static inline float& MemoryAutoGCTime = ProcessState::variable(10.0F);
    /// Bytes of estimated decoded size; negative for no limit.
    static inline qint64& MaxMemoryCacheSize = ProcessState::variable(15 * mebibyte);

    /// Seconds between the disk tier's collections; negative for none.
    static inline float& DiskAutoGCTime = ProcessState::variable(590.0F);
    /// Bytes of bodies; negative for no limit.
    static inline qint64& MaxDiskCacheSize = ProcessState::variable(50 * mebibyte);

    /// A transfer without a time-out fails once nothing has moved for this long, in real time.
    static inline std::chrono::milliseconds& stallLimit =
        ProcessState::variable<std::chrono::milliseconds>(30s);
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
