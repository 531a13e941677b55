#pragma once

#include "platform/net/curl/Address.h"
#include "platform/net/curl/HttpJob.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace orbicard {

/// One job on its way: its libcurl handle, its redirects, its time-outs and the answer so far.
/// An `ExchangeLoop` drives it, one hop (a request and its answer) at a time.
class Exchange {
public:
    explicit Exchange(HttpJob job);

    CURL* handle() const { return m_handle.get(); }

    /// Sets the handle up for the next hop; false, with the failure noted, when it cannot be sent.
    bool beginHop();
    /// Takes libcurl's result of the hop; true when a redirect calls for another.
    bool endHop(CURLcode result);
    /// True, with the failure noted, when the job was cancelled or has run out of time.
    bool mustStop();
    void abort();
    /// Hands the outcome to the job.
    void finish();

private:
    using SteadyClock = std::chrono::steady_clock;

    bool fail(HttpFailure failure, const QString& text);
    bool applyHeaders();
    void applyMethod();
    void applyCallbacks();

    bool takeHeaderLine(QByteArrayView line);
    bool takeHead();
    bool takeData(QByteArrayView chunk);
    void noteUpload(qint64 sentBytes);

    [[nodiscard]] std::optional<Address> redirectTarget() const;
    void redirectTo(Address target);

    HttpJob m_job;
    Address m_address;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headerList;
    char m_errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle;

    HttpResponse m_response;
    /// Where the answer now arriving sends us; its body is then of no interest.
    std::optional<Address> m_redirect;
    int m_redirectCount = 0;
    bool m_hasHead = false;
    qint64 m_expectedBytes = -1;
    qint64 m_receivedBytes = 0;
    qint64 m_sentBytes = 0;
    SteadyClock::time_point m_started = SteadyClock::now();
    SteadyClock::time_point m_lastActive = m_started;
};

} // namespace orbicard
