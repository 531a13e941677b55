/*
 * Reads and replaces whole files and reports failure as an empty optional or false. Both writers
 * fill a separate file and put it in the target's place only once every byte is written. The two
 * name checks look at the text alone and do not touch the disk.
 */
#include "platform/core/Files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>

namespace orbicard::Files {

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // A read that fails midway still returns the bytes it got, so the error state is what reveals
    // a short result.
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

bool writeAtomically(const QString& path, QByteArrayView bytes, Access access)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // The order matters: permissions are narrowed before the first byte is written, and commit
    // replaces the target only if everything before it succeeded.
    return file.open(QIODevice::WriteOnly) &&
           (access == Access::Default ||
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
           file.write(bytes.data(), bytes.size()) == bytes.size() && file.commit();
}

bool replaceUnflushed(const QString& path, QByteArrayView bytes)
{
    QFile draft(path + unfinishedSuffix);
    const auto open = [&] { return draft.open(QIODevice::WriteOnly | QIODevice::Unbuffered); };
    // The folder is created only after a first open has failed, so repeated writes into an
    // existing folder skip that work.
    if (!open() && !(QDir().mkpath(QFileInfo(path).path()) && open()))
        return false;
    const bool isWhole = draft.write(bytes.data(), bytes.size()) == bytes.size();
    draft.close();

    // Unlike Qt's, the standard rename takes the place of an existing file in one step.
    std::error_code error;
    if (isWhole)
        std::filesystem::rename(draft.filesystemFileName(), path.toStdU16String(), error);
    if (isWhole && !error)
        return true;
    draft.remove();
    return false;
}

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains('\\') && !name.contains(QChar::Null);
}

bool staysInside(const QString& path)
{
    const QStringList steps = path.split('/');
    const auto isHarmless = [](const QString& step) {
        return isPlainName(step) || step.isEmpty() || step == ".";
    };
    // "a//b.png" and "./b.png" pass; "a/../b.png" fails on its ".." step, and "a/" fails because
    // its last step is empty.
    return !path.startsWith('/') && isPlainName(steps.last()) &&
           std::ranges::all_of(steps, isHarmless);
}

} // namespace orbicard::Files
