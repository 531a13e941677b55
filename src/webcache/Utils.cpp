/*
 * Stateless helpers that turn HTTP answers into cache records and supply paths, hashes and
 * conversions. `GetCacheInfo` takes the expiry from `GetExpires`, which tries "Cache-Control",
 * then "Expires", then a default lifetime. Times end up as 32-bit Unix seconds, clamped at both
 * ends. `CheckError` and `mayStore` are separate questions: an answer can be usable and still be
 * barred from storage.
 */
#include "webcache/Utils.h"

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/net/HttpResponse.h"
#include "webcache/CacherSettings.h"
#include "webcache/Pictures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <optional>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {
namespace {

using Int32Limits = std::numeric_limits<qint32>;

qint32 saturatedSeconds(std::chrono::milliseconds sinceEpoch)
{
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
    // A plain cast would wrap: a time after January 2038 becomes 2147483647 here instead of a
    // negative number.
    return static_cast<qint32>(std::clamp<qint64>(seconds, Int32Limits::min(), Int32Limits::max()));
}

/// None unless the header gives exactly one age, and that fits 32 bits.
std::optional<std::chrono::seconds> maxAge(const QString& cacheControl)
{
    static const QRegularExpression pattern(R"(max-age=(\d+))");
    auto matches = pattern.globalMatch(cacheControl);
    if (!matches.hasNext())
        return std::nullopt;
    bool isNumber = false;
    // "max-age=60" gives 60 seconds. "max-age=3000000000" does not fit, so `isNumber` is false and
    // the caller goes on to "Expires".
    const int age = matches.next().capturedView(1).toInt(&isNumber);
    if (!isNumber || matches.hasNext())
        return std::nullopt;
    return std::chrono::seconds(age);
}

QDateTime parseHttpDate(QString text)
{
    // Qt's RFC 2822 parser wants a numeric offset, so "08:49:37 GMT" is rewritten as "08:49:37
    // +0000".
    return QDateTime::fromString(text.replace(" GMT", " +0000"), Qt::RFC2822Date);
}

} // namespace

qint32 Utils::ConvertDateTimeInt(const QDateTime& time)
{
    // An unreadable date becomes the earliest time there is, so it sorts before every real one.
    if (!time.isValid())
        return Int32Limits::min();
    return saturatedSeconds(std::chrono::milliseconds(time.toMSecsSinceEpoch()));
}

QDateTime Utils::ConvertIntDatetime(double seconds)
{
    constexpr auto grace = 8h;
    const auto moment = std::chrono::round<std::chrono::milliseconds>(Seconds(seconds) + grace);
    return QDateTime::fromMSecsSinceEpoch(moment.count(), Qt::UTC);
}

qint32 Utils::unixNow(std::chrono::seconds ahead)
{
    // The sum is made in 64-bit milliseconds and clamped afterwards, so a very long age cannot
    // overflow.
    return saturatedSeconds(Clock::sinceEpoch() + ahead);
}

CacheInfoPtr Utils::GetCacheInfo(const HttpResponse& answer)
{
    auto record = std::make_shared<CacheInfo>();
    record->expires = GetExpires(answer);
    record->etag = answer.headers.value("ETag");
    record->lastmodified = answer.headers.value("Last-Modified");
    return record;
}

qint32 Utils::GetExpires(const HttpResponse& answer)
{
    if (const auto age = maxAge(answer.headers.value("Cache-Control")))
        return unixNow(*age);
    // A date that does not parse stays invalid through `toUTC` and `addDays` and ends as the
    // lowest value; the default lifetime is only for a header that is empty.
    if (const QString expires = answer.headers.value("Expires"); !expires.isEmpty())
        return ConvertDateTimeInt(parseHttpDate(expires).toUTC().addDays(defaultLifetime.count()));
    return unixNow(defaultLifetime);
}

bool Utils::CheckError(const HttpResponse& answer)
{
    // Status 0 passes, so `failed()` alone decides for an answer without a status. 304 passes
    // through 304 / 100 == 3, while 204 and 206 count as errors.
    const bool isUsable =
        answer.status == 0 || answer.status == HttpStatus::Ok || answer.status / 100 == 3;
    return answer.failed() || !isUsable;
}

bool Utils::mayStore(const HttpResponse& answer)
{
    // Lower-cased because directive names ignore case. An empty header forbids nothing.
    const QString rules = answer.headers.value("Cache-Control").toLower();
    return !rules.contains("no-store") && !rules.contains("no-cache") &&
           !rules.contains("max-age=0");
}

bool Utils::CheckUrl(const QString& url)
{
    // Only the start is compared, case-sensitively; "http" covers "https" as well.
    return url.startsWith(u"http") || url.startsWith(u"file");
}

QString Utils::GetDataPath()
{
    // Each branch ends in "/", so a file name can be appended directly.
    switch (Device::current().platform()) {
    case RuntimePlatform::Windows:
        return applicationDataPath() + "/";
    case RuntimePlatform::WindowsEditor:
        return applicationDataPath() + "/../";
    default:
        return Device::current().dataFolder() + "/";
    }
}

QString Utils::StreamAssetsPath()
{
    switch (Device::current().platform()) {
    case RuntimePlatform::Android:
        return applicationDataPath() + "!/assets/";
    case RuntimePlatform::IPhone:
        return applicationDataPath() + "/Raw/";
    default:
        return applicationDataPath() + "/StreamingAssets/";
    }
}

QString Utils::WWWStreamAssetsPath()
{
    // On Android the assets lie inside the application's archive, so they need a "jar:" address,
    // in which "!/" parts the archive from the entry.
    const bool isInArchive = Device::current().platform() == RuntimePlatform::Android;
    return (isInArchive ? "jar:file:///" : "file://") + StreamAssetsPath();
}

QString Utils::applicationDataPath()
{
    return QCoreApplication::applicationDirPath();
}

float Utils::ByteToM(qint64 bytes)
{
    // Converted before the division, to keep the fraction.
    return static_cast<float>(bytes) / CacherSettings::mebibyte;
}

QImage Utils::LoadPNGFromDisk(const QString& path)
{
    // A file that cannot be read is passed on as an empty body, so it gets no error of its own.
    return decodePicture(Files::read(path).value_or(QByteArray()), true);
}

QString Utils::StringMD5(const QString& text)
{
    // Spaces at either end do not count: " a " and "a" give the same 32 upper-case digits.
    return QCryptographicHash::hash(text.trimmed().toUtf8(), QCryptographicHash::Md5)
        .toHex()
        .toUpper();
}

QString Utils::GetFileHash(const QString& path)
{
    const auto bytes = Files::read(path);
    // Empty text means that the file could not be read; an empty file still has a hash.
    if (!bytes) {
        Log::info("Could not read file " + path);
        return {};
    }
    QString digits;
    for (const char byte : QCryptographicHash::hash(*bytes, QCryptographicHash::Md5))
        digits += QString::number(static_cast<uchar>(byte), 16);
    return digits;
}

std::vector<float> Utils::ConvertByteToFloat(QByteArray& bytes)
{
    std::vector<float> values;
    // Takes whole groups of four bytes: 10 bytes give two values, and the last two bytes stay as
    // they are.
    for (qsizetype at = 0; at + qsizetype{sizeof(float)} <= bytes.size(); at += sizeof(float)) {
        values.push_back(qFromBigEndian<float>(bytes.constData() + at));
        // Writes the value back in the machine's own byte order, so the caller's array changes. On
        // a little-endian machine a second call on the same array would read swapped values.
        qToUnaligned(values.back(), bytes.data() + at);
    }
    return values;
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
