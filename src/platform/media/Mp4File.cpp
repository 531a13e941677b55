#include "platform/media/Mp4File.h"

#include <QFile>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace orbicard {
namespace {

constexpr qint64 headerSize = 8;
constexpr qint64 longHeaderSize = 16;
constexpr qint64 typeSize = 4;

/// A box of the file; `start` and `end` are offsets from the file's beginning.
struct Box {
    QByteArray type;
    /// Where what it holds begins, after its header.
    qint64 start = 0;
    qint64 end = 0;
};

/// The boxes that lie one after another in a stretch of the file.
struct Boxes {
    [[nodiscard]] const Box* find(const char* type) const
    {
        for (const Box& box : list) {
            if (box.type == type)
                return &box;
        }
        return nullptr;
    }

    [[nodiscard]] bool hasAll(std::initializer_list<const char*> types) const
    {
        return std::ranges::all_of(types,
                                   [this](const char* type) { return find(type) != nullptr; });
    }

    /// Up to the first that does not lie whole in the stretch.
    QList<Box> list;
    /// Each lies whole in the stretch. Fewer than a header's bytes at its end are padding.
    bool isWhole = true;
};

/// The boxes from `start` to `end`, read header by header: what they hold stays on the disk.
Boxes boxesIn(QFile& file, qint64 start, qint64 end)
{
    constexpr qint64 sizeIsRest = 0;
    constexpr qint64 sizeFollows = 1;

    Boxes boxes;
    for (qint64 at = start; end - at >= headerSize;) {
        file.seek(at);
        const QByteArray header = file.read(longHeaderSize).leftJustified(longHeaderSize, '\0');
        qint64 size = qFromBigEndian<quint32>(header.data());
        qint64 headerLength = headerSize;
        if (size == sizeIsRest) {
            size = end - at;
        } else if (size == sizeFollows) {
            size = qFromBigEndian<qint64>(header.data() + headerSize);
            headerLength = longHeaderSize;
        }
        if (size < headerLength || size > end - at) {
            boxes.isWhole = false;
            break;
        }
        boxes.list.append({header.mid(typeSize, typeSize), at + headerLength, at + size});
        at += size;
    }
    return boxes;
}

Boxes boxesIn(QFile& file, const Box& container)
{
    return boxesIn(file, container.start, container.end);
}

/// The kind of media that a track holds ("vide", "soun", …); nothing when its index is damaged,
/// which is when a box does not lie whole, or one is missing that a decoder needs to find the
/// track's samples.
std::optional<QByteArray> trackKind(QFile& file, const Box& track)
{
    // A full box: a version and flags, then a word that is always zero.
    constexpr qint64 kindOffset = 8;

    const Boxes trak = boxesIn(file, track);
    const Box* const media = trak.find("mdia");
    if (!trak.isWhole || !trak.find("tkhd") || !media)
        return {};
    const Boxes mdia = boxesIn(file, *media);
    const Box* const handler = mdia.find("hdlr");
    const Box* const information = mdia.find("minf");
    if (!mdia.isWhole || !mdia.find("mdhd") || !handler || !information ||
        handler->end - handler->start < kindOffset + typeSize)
        return {};
    const Boxes minf = boxesIn(file, *information);
    const Box* const sampleTable = minf.find("stbl");
    if (!minf.isWhole || !sampleTable)
        return {};
    const Boxes stbl = boxesIn(file, *sampleTable);
    if (!stbl.isWhole || !stbl.hasAll({"stsd", "stts", "stsc"}) ||
        !(stbl.find("stsz") || stbl.find("stz2")) || !(stbl.find("stco") || stbl.find("co64")))
        return {};

    file.seek(handler->start + kindOffset);
    return file.read(typeSize);
}

} // namespace

QString mp4Fault(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.peek(headerSize).mid(typeSize) != "ftyp")
        return "it is missing, cut short or not an MP4";

    // A box that does not lie whole at the top ends the file: it is cut short there, or it is a
    // trailer that some cameras append.
    const Boxes top = boxesIn(file, 0, file.size());
    const Box* const index = top.find("moov");
    if (!index || !top.find("mdat"))
        return "it is missing, cut short or not an MP4";

    const Boxes movie = boxesIn(file, *index);
    if (!movie.isWhole || !movie.find("mvhd"))
        return "its index is damaged";
    bool hasVideo = false;
    for (const Box& box : movie.list) {
        if (box.type != "trak")
            continue;
        const std::optional<QByteArray> kind = trackKind(file, box);
        if (!kind)
            return "its index is damaged";
        hasVideo |= *kind == "vide";
    }
    return hasVideo ? QString() : "it has no pictures";
}

} // namespace orbicard
