#include "util/WebClient.h"

#include "platform/net/Http.h"
#include "util/detail/FileErrors.h"
#include "util/detail/Texts.h"

#include <QSaveFile>

namespace orbicard::Brisma::inline Utility {

namespace {

constexpr std::chrono::seconds longestSilence{100};

void raiseUnlessSucceeded(const HttpResponse& response)
{
    response.throwIfFailed();
    if (!response.succeeded())
        throw std::runtime_error(response.statusLine.toStdString());
}

} // namespace

HttpRequest WebClient::formPost(const QString& url, const QString& form)
{
    return {.method = "POST",
            .url = url,
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "*/*"}},
            .body = required(form).toUtf8()};
}

HttpResponse WebClient::send(HttpRequest request)
{
    required(request.url);
    request.stallTimeout = longestSilence;
    const bool acceptsRedirectAnswer = request.redirects == Redirects::Never;
    HttpResponse response = Http::fetch(std::move(request), &m_cancelled);
    if (!acceptsRedirectAnswer || !response.errorText().isEmpty())
        raiseUnlessSucceeded(response);
    return response;
}

void WebClient::download(const QString& url, QSaveFile& file, const Progress& onProgress)
{
    qint64 total = -1;
    const auto report = [&] {
        if (onProgress)
            onProgress(file.pos(), total);
        return true;
    };
    const auto onHead = [&](const HttpResponse& head) {
        raiseUnlessSucceeded(head);
        total = head.contentLength();
        return report();
    };
    const auto onData = [&](QByteArrayView chunk) {
        raiseUnless(file.write(chunk.data(), chunk.size()) == chunk.size(), file);
        return report();
    };
    raiseUnlessSucceeded(Http::stream({.url = required(url), .stallTimeout = longestSilence},
                                      {onHead, onData}, &m_cancelled));
    raiseUnless(file.commit(), file);
}

} // namespace orbicard::Brisma::inline Utility
