#pragma once

#include "webcache/CacheInfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>

#include <chrono>
#include <vector>

namespace orbicard {
struct HttpResponse;
}

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// The web cache's rules on dates, freshness, failures and paths.
class Utils {
public:
    Utils() = delete;

    /// How long an answer stays fresh when it does not say, and beyond its "Expires".
    static constexpr std::chrono::days defaultLifetime{7};

    // Dates

    /// Unix seconds, truncated toward zero and saturated. An invalid date is the earliest.
    [[nodiscard]] static qint32 ConvertDateTimeInt(const QDateTime& time);
    /// The date of that Unix second plus 8 hours, the grace that the disk tier's purge allows.
    [[nodiscard]] static QDateTime ConvertIntDatetime(double seconds);
    /// The Unix second that lies `ahead` of now.
    [[nodiscard]] static qint32 unixNow(std::chrono::seconds ahead = {});

    // Finished transfers

    [[nodiscard]] static CacheInfoPtr GetCacheInfo(const HttpResponse& answer);
    /// From "max-age", else 7 days after "Expires", else 7 days from now.
    [[nodiscard]] static qint32 GetExpires(const HttpResponse& answer);
    /// True unless the transfer ended without an error and with status 0, 200 or 300 to 399.
    [[nodiscard]] static bool CheckError(const HttpResponse& answer);
    /// False when "Cache-Control" asks that no copy be kept, or used unchecked.
    [[nodiscard]] static bool mayStore(const HttpResponse& answer);

    /// The text begins with "http" or "file".
    [[nodiscard]] static bool CheckUrl(const QString& url);

    // Paths; each folder ends in "/"

    /// The folder under which the cache keeps its files.
    [[nodiscard]] static QString GetDataPath();
    [[nodiscard]] static QString StreamAssetsPath();
    [[nodiscard]] static QString WWWStreamAssetsPath();
    /// Where the program is installed, without a final "/".
    [[nodiscard]] static QString applicationDataPath();

    // Files and bytes

    [[nodiscard]] static float ByteToM(qint64 bytes);
    /// Null when the file is missing or no picture.
    [[nodiscard]] static QImage LoadPNGFromDisk(const QString& path);
    /// 32 uppercase hex digits, of the trimmed text in UTF-8.
    [[nodiscard]] static QString StringMD5(const QString& text);
    /// The file's MD5 with each byte in lowercase hex and no leading zero; empty when unreadable.
    [[nodiscard]] static QString GetFileHash(const QString& path);
    /// Reads big-endian floats, and leaves `bytes` in this machine's order.
    [[nodiscard]] static std::vector<float> ConvertByteToFloat(QByteArray& bytes);
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
