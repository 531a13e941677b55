#pragma once

#include "platform/net/HttpHeaders.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace orbicard {

/// Which redirects a request follows. One that is not followed is the answer, with its own body.
/// No redirect ever leads anywhere but to http or https.
enum class Redirects { Follow, SameOrigin, Never };

enum class HttpVersion { Negotiated, Http1_0 };

/// What to ask of a server. Time-outs count real time, and zero means none.
struct HttpRequest {
    QString method = "GET";
    /// Sent as written: escapes keep their letter case, and a lone "?" stays. Only what cannot
    /// travel (spaces, control characters, text outside ASCII) is escaped.
    QString url;
    HttpHeaders headers;
    QByteArray body;

    /// For the whole exchange, redirects included.
    std::chrono::milliseconds timeout{0};
    /// From the start until the answer's headers are in.
    std::chrono::milliseconds responseTimeout{0};
    /// For each wait for more of the body.
    std::chrono::milliseconds readTimeout{0};
    /// For any stretch, from connecting on, in which no byte moves either way.
    std::chrono::milliseconds stallTimeout{0};

    Redirects redirects = Redirects::Follow;
    HttpVersion version = HttpVersion::Negotiated;
    /// Lets `url` be "file://" followed by a path. A file that is read answers with status 200.
    bool allowFile = false;
    /// The most that is collected in memory; a streamed body has no limit.
    qint64 maxBodyBytes = 256 * 1024 * 1024;
};

} // namespace orbicard
