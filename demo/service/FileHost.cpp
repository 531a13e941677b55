/*
 * Serves catalogue files with an entity tag and a date, so that clients can check their copies.
 * `serve` turns the path into a file name; `serveFile` takes off a size suffix, looks the name up
 * and settles on one of three answers: not modified, a scaled picture, or the file itself, which
 * `applyRange` may narrow. Scaled pictures stay in memory under their entity tag, shared by all
 * threads behind `m_mutex`.
 */
#include "demo/service/FileHost.h"

#include "demo/service/Catalog.h"
#include "demo/service/ContentFolder.h"
#include "demo/service/FileKind.h"
#include "demo/service/Refusal.h"
#include "demo/service/Secrets.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace orbicard::demo {
namespace {

struct Variant {
    std::string_view suffix;
    int width;
};
constexpr Variant variants[] = {{"!thumb", 480}, {"!w256", 256}, {"!w512", 512}, {"!w800", 800}};
constexpr auto cacheControl = "public, max-age=3600";
/// A picture that goes stale while one watches, for trying a cache out.
constexpr auto shortLivedPath = "/photos/short-lived.jpg";
constexpr auto shortLivedCacheControl = "max-age=5";
constexpr auto httpDateFormat = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
constexpr size_t entityTagLength = 20;

/// Takes a size suffix off `name` and gives its width.
std::optional<int> takeVariantWidth(std::string& name)
{
    for (const auto& [suffix, width] : variants) {
        // "a.jpg!w256" becomes "a.jpg" with a width of 256.
        if (name.ends_with(suffix)) {
            name.resize(name.size() - suffix.size());
            return width;
        }
    }
    return std::nullopt;
}

std::string httpDate(const QDateTime& time)
{
    // HTTP dates use English names and UTC, so the C locale is used whatever the system is set to.
    return QLocale::c().toString(time.toUTC(), httpDateFormat).toStdString();
}

bool clientIsUpToDate(const ServedRequest& request, const std::string& entityTag,
                      const QDateTime& modified)
{
    // When a tag is sent it decides alone, and the date is not looked at. Searching within the
    // header also covers lists and weak tags; the quotes are part of `entityTag`, so it cannot
    // match a piece of a longer one.
    if (const std::string known = request.header("If-None-Match"); !known.empty())
        return known == "*" || known.find(entityTag) != std::string::npos;
    QDateTime since = QLocale::c().toDateTime(
        QString::fromStdString(request.header("If-Modified-Since")), httpDateFormat);
    // The format treats "GMT" as plain text, so the time is parsed as local. This relabels it as
    // UTC without shifting the hour.
    since.setTimeSpec(Qt::UTC);
    // Compares whole seconds, since the header has no fractions; otherwise a file changed at 10.7
    // would always seem newer than the 10 sent to the client.
    return since.isValid() && modified.toSecsSinceEpoch() <= since.toSecsSinceEpoch();
}

/// Narrows a whole file to the one byte range asked for. Anything else in the header is ignored,
/// as HTTP allows.
void applyRange(const ServedRequest& request, Answer& answer)
{
    // A client resuming a download names the version it holds. If that is no longer current, it
    // gets the whole file instead of a piece that does not fit.
    const std::string condition = request.header("If-Range");
    if (!condition.empty() && condition != answer.headers["ETag"] &&
        condition != answer.headers["Last-Modified"])
        return;
    // At most 18 digits fit a 64-bit number, so the conversion cannot overflow. A list of several
    // ranges does not match and yields the whole file.
    static const QRegularExpression pattern(R"(^bytes=(?:(\d{1,18})-(\d{0,18})|-(\d{1,18}))$)");
    const auto range = pattern.match(QString::fromStdString(request.header("Range")));
    if (!range.hasMatch() || !answer.file)
        return;

    const qint64 size = answer.file->length;
    const auto number = [&](int group) { return range.captured(group).toLongLong(); };
    // For a file of 1000 bytes, "bytes=-200" gives 800 to 999, "bytes=900-5000" is cut to 900 to
    // 999, and "bytes=1000-" starts past the end and is refused below.
    const qint64 first = range.capturedLength(3) ? size - std::min(number(3), size) : number(1);
    const qint64 last = range.capturedLength(2) ? std::min(number(2), size - 1) : size - 1;
    if (first > last) {
        // Replaces the whole answer, so the file and its headers are dropped.
        answer = {.status = Answer::RangeNotSatisfiable,
                  .headers = {{"Content-Range", "bytes */" + std::to_string(size)}}};
        return;
    }
    answer.status = Answer::PartialContent;
    answer.headers["Content-Range"] =
        QString("bytes %1-%2/%3").arg(first).arg(last).arg(size).toStdString();
    answer.file->offset = first;
    answer.file->length = last - first + 1;
}

} // namespace

FileHost::FileHost(const Catalog& catalog, const ContentFolder& content)
    : m_catalog(catalog), m_content(content)
{
}

Answer FileHost::serve(const ServedRequest& request)
{
    if (request.path.starts_with(ContentFolder::pathPrefix))
        return serveFile(request, request.path.substr(ContentFolder::pathPrefix.size()));
    std::string path = request.path;
    takeVariantWidth(path);
    if (path != shortLivedPath || m_catalog.cards().empty())
        throw Refusal(Answer::NotFound, "文件不存在");
    // Gets back the size suffix taken off above, so that `serveFile` can scale the picture as for
    // an ordinary address.
    const std::string suffix = request.path.substr(path.size());
    // The first card is the one with the lowest number in string order. If it has no picture, the
    // catalogue does not know the name and the answer is "not found".
    Answer answer = serveFile(request, m_catalog.cards().begin()->second.picture + suffix);
    answer.headers["Cache-Control"] = shortLivedCacheControl;
    return answer;
}

Answer FileHost::serveFile(const ServedRequest& request, std::string name)
{
    const std::optional<int> width = takeVariantWidth(name);
    // The path is looked up on each request, so a file deleted since the start is "not found" too.
    const auto path = m_catalog.namesFile(name) ? m_content.path(name) : std::nullopt;
    if (!path)
        throw Refusal(Answer::NotFound, "文件不存在");

    const QFileInfo file(*path);
    const QDateTime modified = file.lastModified();
    // The request path still has its size suffix, so each variant of a picture gets its own tag.
    // Size and time change the tag when the file is edited.
    const std::string version = request.path + ' ' + std::to_string(file.size()) + ' ' +
                                std::to_string(modified.toMSecsSinceEpoch());
    const std::string entityTag = '"' + fingerprint(version).substr(0, entityTagLength) + '"';
    Answer answer{.headers = {{"ETag", entityTag},
                              {"Last-Modified", httpDate(modified)},
                              {"Date", httpDate(QDateTime::currentDateTimeUtc())},
                              {"Cache-Control", cacheControl}}};

    // Settled first, so that no picture is scaled for a client that already has it.
    if (clientIsUpToDate(request, entityTag, modified)) {
        answer.status = Answer::NotModified;
    } else if (width) {
        EncodedPicture picture = variant(*path, *width, entityTag);
        answer.body = std::move(picture.bytes);
        answer.contentType = std::move(picture.contentType);
    } else {
        answer.contentType = FileKind::of(name).contentType;
        answer.file = {.path = *path, .length = file.size()};
        answer.headers["Accept-Ranges"] = "bytes";
        // HEAD describes the whole file, even when a range is asked for.
        if (request.method == "GET")
            applyRange(request, answer);
    }
    return answer;
}

EncodedPicture FileHost::variant(const QString& path, int width, const std::string& entityTag)
{
    std::unique_lock lock(m_mutex);
    if (const auto known = m_variants.find(entityTag); known != m_variants.end())
        return known->second;
    // Scaling runs without the lock so that other requests can go on. Two threads may then scale
    // the same picture, and the later result replaces an equal one.
    lock.unlock();

    const auto picture = encodeAtWidth(path, width);
    if (!picture)
        throw Refusal(Answer::UnsupportedMediaType, "文件不是图片");
    lock.lock();
    // The returned copy is made before the lock is released.
    return m_variants[entityTag] = *picture;
}

} // namespace orbicard::demo
