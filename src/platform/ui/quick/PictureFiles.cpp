/*
 * Reads pictures through a cache shared by all callers. The lock is held while reading too, so two
 * threads never decode the same picture side by side.
 */
#include "platform/ui/quick/PictureFiles.h"

#include "platform/core/TerminalText.h"

#include <QCache>
#include <QImageReader>

#include <mutex>

namespace orbicard {

QImage readPictureFile(const QString& file, QSize pixels)
{
    constexpr qsizetype bytesKept = 16 << 20;
    static QCache<QString, QImage> recent(bytesKept);
    static std::mutex mutex;

    const bool isDrawing = file.endsWith(u".svg");
    // A drawing's pixels depend on the size asked for, so each size has its own entry.
    const QString key =
        isDrawing ? QString("%1x%2").arg(pixels.width()).arg(pixels.height()) + file : file;

    const std::scoped_lock lock(mutex);
    if (const QImage* known = recent.object(key))
        return *known;

    QImageReader reader(file);
    if (isDrawing)
        reader.setScaledSize(reader.size().scaled(pixels, Qt::KeepAspectRatioByExpanding));
    QImage image = reader.read();
    if (image.isNull())
        qWarning("Cannot read %s: %s", qUtf8Printable(terminalText(file)),
                 qUtf8Printable(terminalText(reader.errorString())));
    // The cache owns the copy and may drop it at once if it is too large, hence the separate
    // return value. A failed read is stored too, at no cost.
    recent.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace orbicard
