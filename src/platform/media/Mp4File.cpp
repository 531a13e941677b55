#include "platform/media/Mp4File.h"

#include <QFile>
#include <QtEndian>

namespace orbicard {

bool isWholeMp4(const QString& path)
{
    constexpr qint64 headerSize = 8;
    constexpr qint64 longHeaderSize = 16;
    constexpr qint64 sizeIsRestOfFile = 0;
    constexpr qint64 sizeFollows = 1;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.peek(headerSize).mid(4) != "ftyp")
        return false;

    bool hasIndex = false;
    bool hasSamples = false;
    for (qint64 left = file.size(); left >= headerSize;) {
        file.seek(file.size() - left);
        const QByteArray header = file.read(longHeaderSize).leftJustified(longHeaderSize, '\0');
        qint64 size = qFromBigEndian<quint32>(header.data());
        if (size == sizeIsRestOfFile)
            size = left;
        else if (size == sizeFollows)
            size = qFromBigEndian<qint64>(header.data() + headerSize);
        if (size < headerSize || size > left)
            break; // Cut short, or a trailer that some cameras append.
        hasIndex |= header.mid(4, 4) == "moov";
        hasSamples |= header.mid(4, 4) == "mdat";
        left -= size;
    }
    return hasIndex && hasSamples;
}

} // namespace orbicard
