/*
 * Searches the photo service page by page and keeps the results in `Images`. `Load` builds the
 * address and headers and sends the request; its callback passes the answer to `take`, which
 * parses it and replaces or extends the list. The caller's `done` hears whether both the transfer
 * and the parsing succeeded.
 */
#include "samples/DataProvider.h"

#include "platform/core/Log.h"
#include "samples/SampleSettings.h"
#include "webcache/TextRequest.h"

namespace orbicard::samples {
namespace {

constexpr int photosPerPage = 20;

const ProcessState resetOnRestart([] { DataProvider::Instance().Images.clear(); });

QString withWord(QString pattern, const QString& word)
{
    // Encoding also protects the later replacements in `GetUrl`: a search word "{1}" becomes
    // "%7B1%7D" and is not mistaken for the page placeholder.
    return pattern.replace("{0}", word.toUtf8().toPercentEncoding());
}

} // namespace

NameValues DataProvider::Headers()
{
    const QString& site = SampleSettings::current.photoService;
    return {
        {"referer", site + "/"},
        {"authority", site.section("://", -1)},
        {"method", "GET"},
        {"scheme", "https"},
        {"accept",
         "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;q=0.8"}};
}

QString DataProvider::QueryUrl()
{
    return SampleSettings::current.photoService +
           "/napi/search/photos?query={0}&xp=&per_page={2}&page={1}";
}

QString DataProvider::ReferUrl()
{
    return SampleSettings::current.homePage;
}

QString DataProvider::GetUrl(const QString& key, int page, int pageSize)
{
    return withWord(QueryUrl(), key)
        .replace("{1}", QString::number(page))
        .replace("{2}", QString::number(pageSize));
}

QString DataProvider::GetReferUrl(const QString& key)
{
    return withWord(ReferUrl(), key);
}

void DataProvider::Load(const QString& key, int page, bool append, Callback<bool> done)
{
    const QString path = withWord("/search/{0}/", key);
    Log::info(path);
    NameValues headers = Headers();
    headers.emplace_back("path", path);

    std::make_shared<TextRequest>(GetUrl(key, page, photosPerPage))
        ->SetHeader(std::move(headers))
        .SetCallback([this, append, done](Request& request, bool success, qint64, const QString&) {
            // `take` runs only after a successful transfer. An answer without text is parsed as an
            // empty string, which is not JSON, and so is reported as a failure.
            done(success && take(request.Data->text().value_or(QString()), append));
        })
        .Send(10);
}

// Parses before touching `Images`, so an unreadable answer leaves the list as it was. Clearing or
// growing the list invalidates pointers obtained from `Get`.
bool DataProvider::take(const QString& answer, bool append)
{
    const auto page = ImageListInfo::fromJson(answer);
    if (!page)
        return false;
    Log::info(QString("%1 of %2 photos").arg(page->results.size()).arg(page->total));
    if (!append)
        Images.clear();
    Images.insert(Images.end(), page->results.begin(), page->results.end());
    return true;
}

const ImageInfo* DataProvider::Get(int index) const
{
    return index >= 0 && index < std::ssize(Images) ? &Images[index] : nullptr;
}

} // namespace orbicard::samples
