#include "util/Utils.h"
#include "util/detail/FileErrors.h"
#include "util/detail/Texts.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <bit>
#include <cmath>

namespace orbicard::Brisma::inline Utility {

namespace {

constexpr qint64 chunkBytes = 64 * 1024;

void requireFile(const QString& path, const QString& remark = {})
{
    if (!Utils::FileExists(path))
        throw FileNotFoundError((path + "文件不存在！" + remark).toStdString());
}

/// Copies `source` beside `copy`'s path; only `commit` puts it in place.
void stageCopy(const QString& source, QSaveFile& copy)
{
    QFile file(source);
    raiseUnless(file.open(QIODevice::ReadOnly), file);
    raiseUnless(copy.open(QIODevice::WriteOnly), copy);
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(chunkBytes);
        raiseUnless(file.error() == QFile::NoError, file);
        raiseUnless(copy.write(chunk) == chunk.size(), copy);
    }
}

} // namespace

QString Utils::FormatBytesStr(int bytes)
{
    constexpr std::pair<int, char16_t> units[] = {
        {1 << 30, u'G'}, {1 << 20, u'M'}, {1 << 10, u'K'}};
    for (const auto& [size, letter] : units) {
        if (bytes > size)
            return QString::number(bytes / size) + letter;
    }
    return QString::number(bytes) + "Bytes";
}

QString Utils::ConvertFileSize(qint64 bytes)
{
    // 64 bits end at 8 EB.
    constexpr std::array units{"Bytes", "KB", "MB", "GB", "TB", "PB", "EB"};
    constexpr double logOf1024 = 6.931471805599453;
    if (nonNegative(bytes) == 0)
        return "0 Bytes";
    const auto size = static_cast<double>(bytes);
    const auto unit = static_cast<int>(std::log(size) / logOf1024);
    return QLocale(QLocale::English).toString(size / std::pow(1024, unit), 'f', 2) + u' ' +
           units.at(unit);
}

QString Utils::GetFileExtName(const QString& filename)
{
    const QString name = required(filename).trimmed();
    return present(name.sliced(name.lastIndexOf(u'.') + 1));
}

QString Utils::AddFileLastStr(const QString& FileName, const QString& Tail)
{
    const qsizetype dot = required(FileName).lastIndexOf(u'.');
    return dot < 0 ? FileName : FileName.first(dot) + required(Tail) + FileName.sliced(dot);
}

QString Utils::GetFilename(const QString& url)
{
    return present(url.section(u'/', -1).section(u'?', 0, 0));
}

QString Utils::ConvertSimpleFileName(const QString& fullname, const QString& repstring, int leftnum,
                                     int rightnum, int charnum)
{
    const QString extension = GetFileExtName(fullname);
    if (extension.isEmpty())
        throw std::invalid_argument("字符串不含有扩展名信息");
    const QString base = slice(fullname, 0, fullname.lastIndexOf(u'.'));
    if (charnum >= base.size())
        return fullname;
    return slice(base, 0, leftnum) + repstring + slice(base, base.size() - rightnum, rightnum) +
           u'.' + extension;
}

bool Utils::FileExists(const QString& filename)
{
    return QFileInfo(required(filename)).isFile();
}

bool Utils::CreateDir(const QString& name)
{
    return MakeSureDirectoryPathExists(name);
}

bool Utils::MakeSureDirectoryPathExists(const QString& name)
{
    const QString path = QString(required(name)).replace(u'\\', u'/');
    const QString folder = path.first(path.lastIndexOf(u'/') + 1);
    return folder.isEmpty() || QDir().mkpath(folder);
}

bool Utils::BackupFile(const QString& sourceFileName, const QString& destFileName, bool overwrite)
{
    requireFile(sourceFileName);
    if (FileExists(destFileName) && !overwrite)
        return false;
    QSaveFile copy(destFileName);
    stageCopy(sourceFileName, copy);
    raiseUnless(copy.commit(), copy);
    return true;
}

bool Utils::RestoreFile(const QString& backupFileName, const QString& targetFileName,
                        const QString& backupTargetFileName)
{
    const bool keepsTarget = !backupTargetFileName.isNull();
    requireFile(backupFileName);
    if (keepsTarget)
        requireFile(targetFileName, "无法备份此文件！");

    // The backup is read first, as the target may be about to be saved under the backup's name.
    QSaveFile restored(required(targetFileName));
    stageCopy(backupFileName, restored);
    if (keepsTarget)
        BackupFile(targetFileName, backupTargetFileName);
    raiseUnless(restored.commit(), restored);
    return true;
}

QStringList Utils::FindNoUTF8File(const QString& Path)
{
    const QDir folder(required(Path));
    if (Path.isEmpty() || !folder.exists() || !folder.isReadable())
        throw std::runtime_error(Path.toStdString() + ": not a readable folder");

    QString failing;
    for (const QFileInfo& page : folder.entryInfoList({"*.htm"}, QDir::Files | QDir::Hidden)) {
        QFile file(page.absoluteFilePath());
        raiseUnless(file.open(QIODevice::ReadOnly), file);
        if (!IsUTF8(file))
            failing += file.fileName() + "\r\n";
    }
    return SplitString(failing, "\r\n");
}

bool Utils::IsUTF8(QIODevice& sbInputStream)
{
    int expected = 0;
    bool beyondAscii = false;
    for (QByteArray chunk; !(chunk = sbInputStream.read(chunkBytes)).isEmpty();) {
        for (const char byte : std::as_const(chunk)) {
            const int leadingOnes = std::countl_one(static_cast<uchar>(byte));
            const bool isContinuation = leadingOnes == 1;
            if (isContinuation != (expected > 0))
                return false;
            expected = isContinuation ? expected - 1 : std::max(leadingOnes - 1, 0);
            beyondAscii |= leadingOnes > 0;
        }
    }
    return beyondAscii && expected == 0;
}

} // namespace orbicard::Brisma::inline Utility
