#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "webcache/ResultObject.h"

#include <functional>
#include <memory>

namespace orbicard {
class HttpTransfer;
}

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// Fetches one address or file and checks and decodes its body, all off the main thread, which
/// polls it. A body that fails its check or does not decode makes it a failed transfer. Destroying
/// it aborts it.
class Transfer {
public:
    /// Runs on a worker thread, perhaps after the transfer is gone. It throws for a bad body.
    using Decoder = std::function<ResultObject(const QByteArray& body)>;
    /// The same, for a check that runs before the decoder and makes no result.
    using Check = std::function<void(const QByteArray& body)>;

    explicit Transfer(const QString& url, Decoder decoder = {});
    ~Transfer();

    /// A transfer that decodes a picture; see `decodePicture`.
    [[nodiscard]] static std::unique_ptr<Transfer> ofPicture(const QString& url, bool readable);

    /// What will be sent; fill it in before `send`.
    HttpRequest request;

    /// Before `send`: a body that `check` refuses makes this a failed transfer.
    void setCheck(Check check);

    /// With a time-out of 0 or less, it fails only by stalling for `CacherSettings::stallLimit`.
    void send(std::chrono::seconds timeout);
    void abort();

    [[nodiscard]] bool isDone() const;
    /// 0 to 1.
    [[nodiscard]] float progress() const;

    /// These three are there once it is done.
    [[nodiscard]] const HttpResponse& response() const;
    [[nodiscard]] const ResultObject& decoded() const;
    /// Empty exactly when it did not fail.
    [[nodiscard]] QString errorText() const;

    /// Turns a finished transfer into a failed one, for a fault that only its owner can see.
    void reject(const QString& reason);

private:
    struct Outcome;

    std::shared_ptr<Outcome> m_outcome;
    std::unique_ptr<HttpTransfer> m_exchange;
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
