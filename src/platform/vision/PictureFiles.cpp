/*
 * Lists a folder's pictures by asking Qt's image reader for the format of each file, and decodes a
 * single picture on request.
 */
#include "platform/vision/PictureFiles.h"

#include <QDir>
#include <QImageReader>

namespace orbicard {

QStringList picturesIn(const QString& folder)
{
    QStringList paths;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        if (!QImageReader::imageFormat(file.filePath()).isEmpty())
            paths.append(file.filePath());
    }
    return paths;
}

QImage readPicture(const QString& path)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file's metadata, which the reader ignores by default.
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace orbicard
