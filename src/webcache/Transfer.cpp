/*
 * Runs one exchange and leaves its result in an `Outcome` shared with the threads that do the
 * work. `send` starts an `HttpTransfer`; its answer is stored and, if there is something to check
 * or decode, handed to a worker. `isDone` is set last on either path, and the main thread polls it
 * before it reads the response, the decoded result or the error text.
 */
#include "webcache/Transfer.h"

#include "platform/core/Workers.h"
#include "platform/net/HttpTransfer.h"
#include "webcache/CacherSettings.h"
#include "webcache/Pictures.h"
#include "webcache/Utils.h"

#include <atomic>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// Belongs to the other threads until `isDone` is set, and to the main thread from then on.
struct Transfer::Outcome {
    Check check;
    Decoder decoder;
    HttpResponse response;
    ResultObject decoded;
    std::atomic<bool> isDone = false;

    [[nodiscard]] bool needsDecoding() const
    {
        // Errors keep their body undecoded. A 304 brings no body, so a check or decoder run on it
        // could turn a good answer into a failure.
        return (check || decoder) && !Utils::CheckError(response) &&
               response.status != HttpStatus::NotModified;
    }

    void decode()
    {
        try {
            // The check comes first, so a refused body never reaches the decoder.
            if (check)
                check(response.body);
            if (decoder)
                decoded = decoder(response.body);
        } catch (const std::exception& error) {
            fail(error.what());
        }
        // Set after a failure too, or the transfer would never finish. Nothing may be written
        // after it, since the main thread may read the outcome from here on.
        isDone = true;
    }

    void fail(const QString& reason)
    {
        // Status and body stay as received; only the failure and its text are replaced, and a
        // result already decoded is dropped.
        response.failure = HttpFailure::Transport;
        response.failureText = reason;
        decoded = {};
    }
};

Transfer::Transfer(const QString& url, Decoder decoder)
    : request{.url = url, .allowFile = true}, m_outcome(std::make_shared<Outcome>())
{
    m_outcome->decoder = std::move(decoder);
}

// Defined here because `HttpTransfer` is only forward-declared in the header, and `unique_ptr`
// needs the whole type to destroy it.
Transfer::~Transfer() = default;

std::unique_ptr<Transfer> Transfer::ofPicture(const QString& url, bool readable)
{
    return std::make_unique<Transfer>(url, [readable](const QByteArray& body) {
        QImage picture = decodePicture(body, readable);
        if (picture.isNull())
            throw std::runtime_error("The data is not a whole picture.");
        return picture;
    });
}

void Transfer::setCheck(Check check)
{
    m_outcome->check = std::move(check);
}

void Transfer::send(std::chrono::seconds timeout)
{
    if (timeout.count() > 0)
        request.timeout = timeout;
    else
        request.stallTimeout = CacherSettings::stallLimit;

    // Captures the outcome and not `this`, so a worker can finish decoding after the transfer has
    // been destroyed.
    const auto handOn = [outcome = m_outcome](const HttpResponse& response) {
        outcome->response = response;
        if (outcome->needsDecoding())
            Workers::start([outcome] { outcome->decode(); });
        else
            outcome->isDone = true;
    };
    m_exchange = std::make_unique<HttpTransfer>(request, handOn);
}

void Transfer::abort()
{
    if (m_exchange)
        m_exchange->abort();
}

bool Transfer::isDone() const
{
    return m_outcome->isDone;
}

float Transfer::progress() const
{
    // 0 before `send`, and also while the exchange reports a negative value.
    return m_exchange ? std::max(m_exchange->progress(), 0.0F) : 0;
}

const HttpResponse& Transfer::response() const
{
    Q_ASSERT(isDone());
    return m_outcome->response;
}

const ResultObject& Transfer::decoded() const
{
    Q_ASSERT(isDone());
    return m_outcome->decoded;
}

QString Transfer::errorText() const
{
    if (!Utils::CheckError(response()))
        return {};
    // A status such as 204 is no error to HTTP, but it carries nothing that could be cached.
    const QString text = response().errorText();
    return text.isEmpty() ? response().statusLine : text;
}

void Transfer::reject(const QString& reason)
{
    // `fail` writes without a lock, which is allowed only once the other threads have let go of
    // the outcome.
    Q_ASSERT(isDone());
    m_outcome->fail(reason);
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
