#pragma once

#include "platform/core/Clock.h"
#include "platform/media/MediaError.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace orbicard {

class SoundClip;
using SoundClipPtr = std::shared_ptr<const SoundClip>;

/// An MP3 or WAV sound, held in memory as encoded. It never changes, and any thread may make one.
///
/// Only bytes that really are such a sound become a clip. The decoder picks its format by content,
/// so a playlist in a sound's place would otherwise make it open other files and addresses.
class SoundClip {
public:
    /// Both throw `MediaError`.
    [[nodiscard]] static SoundClipPtr fromBytes(const QByteArray& bytes);
    [[nodiscard]] static SoundClipPtr fromFile(const QString& path);

    /// The encoded sound, without tags.
    [[nodiscard]] const QByteArray& bytes() const { return m_bytes; }
    [[nodiscard]] Seconds duration() const { return m_duration; }

private:
    SoundClip(QByteArray bytes, Seconds duration);

    QByteArray m_bytes;
    Seconds m_duration;
};

} // namespace orbicard
