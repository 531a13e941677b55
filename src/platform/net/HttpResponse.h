#pragma once

#include "platform/net/HttpError.h"
#include "platform/net/HttpHeaders.h"

#include <QByteArray>
#include <QString>

namespace orbicard {

/// The status codes that the app tells apart.
namespace HttpStatus {
inline constexpr int Ok = 200;
inline constexpr int PartialContent = 206;
inline constexpr int MovedPermanently = 301;
inline constexpr int Found = 302;
inline constexpr int SeeOther = 303;
inline constexpr int NotModified = 304;
inline constexpr int TemporaryRedirect = 307;
inline constexpr int PermanentRedirect = 308;
inline constexpr int BadRequest = 400;
inline constexpr int RangeNotSatisfiable = 416;
} // namespace HttpStatus

/// How an exchange ended: the last answer after redirects, or as much of it as arrived.
struct HttpResponse {
    /// 0 when no answer arrived.
    int status = 0;
    /// Such as "HTTP/1.1 404 Not Found".
    QString statusLine;
    HttpHeaders headers;
    QByteArray body;

    HttpFailure failure = HttpFailure::None;
    QString failureText;

    /// No whole answer arrived.
    [[nodiscard]] bool failed() const { return failure != HttpFailure::None; }
    /// A whole answer with a status from 200 to 299.
    [[nodiscard]] bool succeeded() const { return !failed() && status / 100 == 2; }
    /// The failure's text, else the status line of a status from 400 up, else the empty text.
    [[nodiscard]] QString errorText() const;
    /// The announced length of the body; -1 when there is none.
    [[nodiscard]] qint64 contentLength() const;

    /// Throws `HttpError` when `failed()`.
    void throwIfFailed() const;
};

} // namespace orbicard
