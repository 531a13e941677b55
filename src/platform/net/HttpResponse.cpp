#include "platform/net/HttpResponse.h"

namespace orbicard {

QString HttpResponse::errorText() const
{
    if (failed())
        return failureText;
    return status >= HttpStatus::BadRequest ? statusLine : QString("");
}

qint64 HttpResponse::contentLength() const
{
    bool isNumber = false;
    const qint64 length = headers.value("Content-Length").section(',', 0, 0).toLongLong(&isNumber);
    return isNumber && length >= 0 ? length : -1;
}

void HttpResponse::throwIfFailed() const
{
    if (failed())
        throw HttpError(failure, failureText);
}

} // namespace orbicard
