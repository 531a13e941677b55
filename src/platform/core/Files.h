#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Whole-file reading and writing, and checks on names that come from outside. Any thread.
namespace orbicard::Files {

enum class Access { Default, OwnerOnly };

/// None when the file cannot be read to its end.
[[nodiscard]] std::optional<QByteArray> read(const QString& path);

/// Replaces the file, creating its folder when missing. A reader finds the old file or the new
/// one, never a part, even if the process is killed meanwhile.
[[nodiscard]] bool writeAtomically(const QString& path, QByteArrayView bytes,
                                   Access access = Access::Default);

/// As `writeAtomically`, but it does not wait for the disk, so a power cut may leave the file
/// short. It is quick enough to do many times in a frame, for files that can be fetched again. A
/// process that is killed meanwhile leaves a file whose name ends in `unfinishedSuffix`.
[[nodiscard]] bool replaceUnflushed(const QString& path, QByteArrayView bytes);
inline constexpr QLatin1StringView unfinishedSuffix(".unfinished");

/// `name` names a file directly inside whatever folder it is joined to.
[[nodiscard]] bool isPlainName(const QString& name);

/// `path`, which may have sub-folders, names a file inside whatever folder it is joined to.
[[nodiscard]] bool staysInside(const QString& path);

} // namespace orbicard::Files
