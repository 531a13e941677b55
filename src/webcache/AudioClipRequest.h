#pragma once

#include "webcache/Request.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

enum class AudioType { MPEG = 13, WAV = 20 };

/// Asks for a sound, read as `Data->audioClip()`. A sound of another type is a failure.
class AudioClipRequest : public Request {
public:
    explicit AudioClipRequest(QString url, std::any tag = {}, QString method = "GET",
                              AudioType audioType = AudioType::MPEG);

    [[nodiscard]] std::unique_ptr<Transfer> CreateWebRequest(const QString& url) const override;

private:
    AudioType m_audioType;
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
