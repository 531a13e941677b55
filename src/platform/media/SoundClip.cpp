/*
 * Checks encoded sound bytes and works out how long they play, without decoding them. `fromBytes`
 * keeps data that begins with RIFF whole and has `wavDuration` measure it; from the rest,
 * `readMp3` skips leading tags and collects only the frames that `mp3Frame` recognises. Both
 * report unusable data as a duration of zero, which `fromBytes` turns into a `MediaError`.
 */
#include "platform/media/SoundClip.h"

#include "platform/core/Files.h"

#include <QtEndian>

#include <array>
#include <optional>

namespace orbicard {
namespace {

struct Stretch {
    QByteArrayView bytes;
    Seconds duration{};
};

/// The MPEG layer III frame at the start of `bytes`, if a whole one is there.
std::optional<Stretch> mp3Frame(QByteArrayView bytes)
{
    static constexpr std::array mpeg1Kbits{0,   32,  40,  48,  56,  64,  80,  96,
                                           112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr std::array mpeg2Kbits{0,  8,  16, 24,  32,  40,  48,  56,
                                           64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr std::array mpeg1Rates{44100, 48000, 32000, 0};
    // Indexed by the header's two version bits: MPEG 2.5 runs at a quarter of the MPEG-1 rates,
    // MPEG 2 at half. The zero is the reserved version, refused below like the zeros in the other
    // tables.
    static constexpr std::array rateDivisorByVersion{4, 0, 2, 1};
    constexpr quint32 syncAndLayerMask = 0xFFE60000;
    constexpr quint32 syncAndLayer3 = 0xFFE20000;

    if (bytes.size() < 4)
        return {};
    const auto header = qFromBigEndian<quint32>(bytes.data());
    const int divisor = rateDivisorByVersion[(header >> 19) & 3];
    const bool isMpeg1 = divisor == 1;
    const int kbits = (isMpeg1 ? mpeg1Kbits : mpeg2Kbits)[(header >> 12) & 15];
    const int fullRate = mpeg1Rates[(header >> 10) & 3];
    // Has to come before the divisions below, which a zero divisor or rate would break.
    if ((header & syncAndLayerMask) != syncAndLayer3 || !divisor || !kbits || !fullRate)
        return {};

    const int rate = fullRate / divisor;
    const int samples = isMpeg1 ? 1152 : 576;
    const int padding = static_cast<int>((header >> 9) & 1);
    // Example: MPEG-1 at 128 kbit/s and 44100 Hz gives 1152 / 8 × 128 × 1000 / 44100 = 417 bytes,
    // or 418 with padding, and lasts 1152 / 44100 s, about 26 ms.
    const int size = samples / 8 * kbits * 1000 / rate + padding;
    if (size > bytes.size())
        return {};
    return Stretch{bytes.first(size), Seconds(double(samples) / rate)};
}

// Skips ID3 tags, of which several may follow one another. A tag longer than the data leaves an
// empty view.
QByteArrayView withoutLeadingTags(QByteArrayView bytes)
{
    constexpr qsizetype headerSize = 10;
    while (bytes.size() >= headerSize && bytes.startsWith("ID3")) {
        qsizetype size = 0;
        // Each size byte carries seven bits, the highest first: 0, 0, 2, 1 means 2 × 128 + 1 = 257
        // bytes, not counting the tag's own header.
        for (const char sevenBits : bytes.sliced(6, 4))
            size = size << 7 | (sevenBits & 0x7F);
        bytes = bytes.sliced(std::min(headerSize + size, bytes.size()));
    }
    return bytes;
}

/// Gathers the frames of an MP3 and drops whatever lies around and between them.
std::pair<QByteArray, Seconds> readMp3(QByteArrayView bytes)
{
    bytes = withoutLeadingTags(bytes);
    const qsizetype size = bytes.size();
    // The frames are never more than the bytes, and growing to them step by step would hold two
    // copies at a time.
    QByteArray frames;
    frames.reserve(size);
    Seconds duration{};
    bool followsAFrame = false;
    while (!bytes.empty()) {
        // Four bytes look like a header by chance often enough; two frames in a row do not.
        const auto frame = mp3Frame(bytes);
        // After a gap, a frame counts only if another follows it directly. Within a run one frame
        // is enough, or the last of each run would be lost.
        followsAFrame = frame && (followsAFrame || mp3Frame(bytes.sliced(frame->bytes.size())));
        if (followsAFrame) {
            frames += frame->bytes;
            duration += frame->duration;
        }
        // Without a frame here, the search goes on one byte further, so it finds the next run
        // wherever that starts.
        bytes = bytes.sliced(followsAFrame ? frame->bytes.size() : 1);
    }
    // Measured against the data after its leading tags. Exactly half is not enough, and empty data
    // fails as well.
    const bool isMostlySound = frames.size() > size / 2;
    return {frames, isMostlySound ? duration : 0s};
}

/// Length of an uncompressed WAV; zero for anything else.
Seconds wavDuration(QByteArrayView bytes)
{
    constexpr qsizetype fileHeaderSize = 12;
    constexpr qsizetype chunkHeaderSize = 8;
    constexpr qsizetype formatSize = 16;
    enum Encoding : quint16 { Integer = 1, Float = 3, Extensible = 0xFFFE };

    if (bytes.size() < fileHeaderSize || !bytes.sliced(8).startsWith("WAVE"))
        return 0s;
    // Stays zero until a format chunk with an accepted encoding has been read, so a data chunk
    // that comes before it is passed over.
    quint32 bytesPerSecond = 0;
    for (qsizetype at = fileHeaderSize; at + chunkHeaderSize <= bytes.size();) {
        const auto chunk = bytes.sliced(at);
        // Writers that stream leave the size open.
        const auto size = std::min<qsizetype>(qFromLittleEndian<quint32>(chunk.data() + 4),
                                              chunk.size() - chunkHeaderSize);
        const char* body = chunk.data() + chunkHeaderSize;
        if (chunk.startsWith("fmt ") && size >= formatSize) {
            const auto encoding = qFromLittleEndian<quint16>(body);
            if (encoding == Integer || encoding == Float || encoding == Extensible)
                bytesPerSecond = qFromLittleEndian<quint32>(body + 8);
        }
        if (chunk.startsWith("data") && bytesPerSecond > 0)
            return Seconds(double(size) / bytesPerSecond);
        // Chunks are padded to an even length: one of 5 bytes is followed by a padding byte that
        // its size leaves out.
        at += chunkHeaderSize + size + size % 2;
    }
    return 0s;
}

} // namespace

SoundClip::SoundClip(QByteArray bytes, Seconds duration)
    : m_bytes(std::move(bytes)), m_duration(duration)
{
}

SoundClipPtr SoundClip::fromBytes(const QByteArray& bytes)
{
    auto [sound, duration] =
        bytes.startsWith("RIFF") ? std::pair(bytes, wavDuration(bytes)) : readMp3(bytes);
    if (duration <= 0s)
        throw MediaError("The data is not an MP3 or WAV sound.");
    return SoundClipPtr(new SoundClip(std::move(sound), duration));
}

SoundClipPtr SoundClip::fromFile(const QString& path)
{
    const auto bytes = Files::read(path);
    if (!bytes)
        throw MediaError("Cannot read the sound " + path.toStdString());
    return fromBytes(*bytes);
}

} // namespace orbicard
