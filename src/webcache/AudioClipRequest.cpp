/*
 * Requests a sound and decodes the body once it is there, then compares the type found in the
 * bytes with the one asked for.
 */
#include "webcache/AudioClipRequest.h"

#include "platform/media/SoundClip.h"
#include "webcache/Transfer.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

AudioClipRequest::AudioClipRequest(QString url, std::any tag, QString method, AudioType audioType)
    : Request(std::move(url), ResultKind::AudioClip, std::move(tag), std::move(method)),
      m_audioType(audioType)
{
}

std::unique_ptr<Transfer> AudioClipRequest::CreateWebRequest(const QString& url) const
{
    // The type is captured by value, so the decoder does not depend on this request staying alive.
    return std::make_unique<Transfer>(url, [wanted = m_audioType](const QByteArray& body) {
        SoundClipPtr clip = SoundClip::fromBytes(body);
        // Only a leading "RIFF" makes a sound WAV; whatever else could be decoded counts as MPEG.
        if ((body.startsWith("RIFF") ? AudioType::WAV : AudioType::MPEG) != wanted)
            throw MediaError("The sound is not of the type that was asked for.");
        return clip;
    });
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
