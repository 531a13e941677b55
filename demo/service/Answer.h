#pragma once

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace orbicard::demo {

/// What the demo service sends back for one request.
struct Answer {
    enum Status {
        Ok = 200,
        PartialContent = 206,
        NotModified = 304,
        BadRequest = 400,
        Unauthorized = 401,
        NotFound = 404,
        MethodNotAllowed = 405,
        UnsupportedMediaType = 415,
        RangeNotSatisfiable = 416,
        InternalError = 500,
    };

    /// A run of bytes in a file, sent without being held in memory.
    struct FilePart {
        QString path;
        qint64 offset = 0;
        qint64 length = 0;
    };

    int status = Ok;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    std::map<std::string, std::string> headers;
    std::optional<FilePart> file; ///< Sent in place of `body`.

    /// Asked before each piece of the body (16 KiB at most) with the number of bytes sent so far.
    /// Blocking stalls the transfer, and false drops the connection.
    std::function<bool(qint64 sent)> beforePiece;

    /// The backend's envelope for a failure.
    static Answer failure(int status, const std::string& message);
};

} // namespace orbicard::demo
