/*
 * Decides whether a downloaded file can be used again or has to be fetched anew. The two public
 * tests differ in how they find out that a file is whole, by its length or by reading it as sound;
 * `judge` then compares dates, logs the finding and deletes what cannot be reused.
 */
#include "ar/loading/StoredFile.h"

#include "api/models/Enums.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/media/SoundClip.h"

#include <QDateTime>
#include <QDir>

namespace orbicard::StoredFile {
namespace {

/// In Unix seconds. Not every file system keeps a birth time.
qint64 creationTime(const QFileInfo& file)
{
    const QDateTime birth = file.birthTime();
    return PlatformUtils::DateTimeToLong(birth.isValid() ? birth : file.lastModified());
}

// Reads the file on the calling thread. A null clip and a `MediaError` both count as no sound.
bool isSound(const QString& path)
{
    try {
        return SoundClip::fromFile(path) != nullptr;
    } catch (const MediaError&) {
        return false;
    }
}

void logSizes(const QFileInfo& file, const ArResource& resource)
{
    HalvoDebug::Log(QString("服务器文件大小：%1").arg(resource.size));
    HalvoDebug::Log(QString("本地文件大小%1").arg(file.size()));
}

// With an upload at second 1000, a whole file made at 1001 is reusable, while one made at 1000 is
// outdated and deleted. An unknown category changes nothing but the log.
Verdict judge(const QFileInfo& file, bool isWhole, const ArResource& resource)
{
    const std::optional<ResourceCate> cate = resourceCateNamed(resource.cate);
    const qint64 created = isWhole ? creationTime(file) : 0;

    // A file made in the very second of the upload may still be the version before it.
    if (isWhole && resource.addTime < created) {
        const bool isBundle =
            cate == ResourceCate::AR_MODEL || cate == ResourceCate::SEQUENCE_FRAME;
        HalvoDebug::Log(isBundle ? QString("本地加载 服务器上传时间：%1本地新建时间：%2")
                                       .arg(resource.addTime)
                                       .arg(created)
                                 : QString("本地加载"));
        return Verdict::Reusable;
    }

    HalvoDebug::Log("网络下载");
    if (isWhole && cate != ResourceCate::IMAGE) {
        HalvoDebug::Log(QString("服务器文件创建时间：%1").arg(resource.addTime));
        HalvoDebug::Log(QString("本地文件创建时间：%1").arg(created));
    } else if (file.exists()) {
        logSizes(file, resource);
    }
    QFile::remove(file.filePath());
    return isWhole ? Verdict::Outdated : Verdict::Incomplete;
}

} // namespace

QString folder()
{
    QString path = PlatformUtils::GetPath("AssetBundle/");
    QDir().mkpath(path);
    return path;
}

Verdict reuseOrDelete(const QString& path, const ArResource& resource)
{
    // A missing file has size 0, so without `isFile` it would match a resource whose size is 0.
    const QFileInfo file(path);
    return judge(file, file.isFile() && file.size() == resource.size, resource);
}

Verdict reuseOrDeleteSound(const QString& path, const ArResource& picture)
{
    return judge(QFileInfo(path), isSound(path), picture);
}

} // namespace orbicard::StoredFile
