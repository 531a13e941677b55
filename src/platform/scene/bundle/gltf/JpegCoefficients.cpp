#include "platform/scene/bundle/gltf/JpegCoefficients.h"

#include <QtEndian>

#include <algorithm>
#include <optional>
#include <vector>

namespace orbicard::gltf {
namespace {

constexpr int blockSide = 8;
/// Sixty-four coefficients of two bytes each.
constexpr qint64 blockBytes = 128;
constexpr qint64 mostChannels = 4;

struct Channel {
    int across = 1;
    int down = 1;
};

/// Of the frame, from its start-of-frame segment.
struct Frame {
    bool isProgressive = false;
    int width = 0;
    int height = 0;
    std::vector<Channel> channels;
};

/// Markers that start a frame: every SOFn but DHT (C4), JPG (C8) and DAC (CC).
bool isStartOfFrame(quint8 marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isProgressiveFrame(quint8 marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

std::optional<Frame> readFrame(quint8 marker, QByteArrayView body)
{
    if (body.size() < 6)
        return std::nullopt;
    Frame frame{.isProgressive = isProgressiveFrame(marker),
                .width = qFromBigEndian<quint16>(body.data() + 3),
                .height = qFromBigEndian<quint16>(body.data() + 1)};
    const int count = quint8(body[5]);
    if (count < 1 || body.size() < 6 + 3 * count)
        return std::nullopt;
    for (int at = 0; at < count; ++at) {
        const auto sampling = quint8(body[6 + 3 * at + 1]);
        frame.channels.push_back({std::max(1, sampling >> 4), std::max(1, sampling & 0xF)});
    }
    return frame;
}

qint64 divideUp(qint64 value, qint64 by)
{
    return (value + by - 1) / by;
}

/// As libjpeg sizes each channel's array of blocks: its samples in blocks, padded to its sampling.
qint64 coefficientsOf(const Frame& frame)
{
    int mostAcross = 1;
    int mostDown = 1;
    for (const Channel& channel : frame.channels) {
        mostAcross = std::max(mostAcross, channel.across);
        mostDown = std::max(mostDown, channel.down);
    }
    qint64 bytes = 0;
    for (const Channel& channel : frame.channels) {
        const qint64 across =
            divideUp(divideUp(qint64(frame.width) * channel.across, mostAcross), blockSide);
        const qint64 down =
            divideUp(divideUp(qint64(frame.height) * channel.down, mostDown), blockSide);
        bytes += divideUp(across, channel.across) * channel.across * divideUp(down, channel.down) *
                 channel.down * blockBytes;
    }
    return bytes;
}

} // namespace

qint64 jpegCoefficientBytes(QByteArrayView bytes, QSize size)
{
    std::optional<Frame> frame;
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (quint8(bytes[at]) != 0xFF)
            break;
        const auto marker = quint8(bytes[at + 1]);
        // A marker may be preceded by any number of fill bytes.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const qsizetype length = qFromBigEndian<quint16>(bytes.data() + at + 2);
        if (length < 2 || at + 2 + length > bytes.size())
            break;
        const QByteArrayView body = bytes.sliced(at + 4, length - 2);
        if (isStartOfFrame(marker)) {
            frame = readFrame(marker, body);
            if (!frame)
                break;
            if (frame->isProgressive)
                return coefficientsOf(*frame);
        } else if (marker == 0xDA) {
            // A first scan that holds only some of the channels is followed by others, which
            // libjpeg gathers in the whole array of coefficients.
            if (!frame || body.isEmpty())
                break;
            return quint8(body[0]) < std::ssize(frame->channels) ? coefficientsOf(*frame) : 0;
        }
        at += 2 + length;
    }
    return mostChannels * 2 * qint64(size.width()) * size.height();
}

} // namespace orbicard::gltf
