#pragma once

#include "api/rest/EnvelopeResponse.h"
#include "api/rest/ResponseException.h"
#include "api/rest/SignedRoute.h"
#include "api/wire/Json.h"
#include "platform/net/HttpClient.h"

#include <memory>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful {

/// Speaks JSON envelopes with one backend. Own it through a `std::shared_ptr`: a call keeps it
/// alive to its end. Once its headers are set it is only read, so any thread may use it.
///
/// Each verb reads the answer as an envelope and hands it to `finish`, on the network thread. The
/// future holds what that returns, or fails with what it throws, with `ResponseException` or with
/// `HttpError`.
class RestClient : public std::enable_shared_from_this<RestClient> {
public:
    template <class Data, class Result>
    using Finish = Result (*)(EnvelopeResponse<Data>);

    static constexpr char authTokenHeader[] = "X-AUTH-TOKEN";
    /// A call in which no byte moves for this long fails.
    static constexpr std::chrono::seconds defaultStallTimeout{30};

    /// Any path of `baseUrl` is dropped.
    explicit RestClient(const QString& baseUrl,
                        std::chrono::milliseconds stallTimeout = defaultStallTimeout);
    virtual ~RestClient() = default;

    /// Replaces a header that goes with every request.
    void AddHeader(const QString& key, const QString& value);

    template <class Data, class Result>
    QFuture<Result> Get(const SignedRoute& route, Finish<Data, Result> finish) const
    {
        return send(request("GET", route), finish);
    }

    template <class Record, class Data, class Result>
    QFuture<Result> Get(const SignedRoute& route, const Record& record,
                        Finish<Data, Result> finish) const
    {
        return send(queryRequest(route, record.GetQueryString()), finish);
    }

    /// A record as the body of a request; `{}` gives the empty object.
    struct Body {
        Body() : json("{}") {}
        template <Wire::WireRecord Record>
        Body(const Record& record) : json(Wire::toJson(record)), secret(record.secret())
        {
        }

        QByteArray json;
        QString secret;
    };

    template <class Data, class Result>
    QFuture<Result> Post(const SignedRoute& route, const Body& body,
                         Finish<Data, Result> finish) const
    {
        return send(request("POST", route, body.json), finish, body.secret);
    }

    template <class Data, class Result>
    QFuture<Result> Put(const SignedRoute& route, const Body& body,
                        Finish<Data, Result> finish) const
    {
        return send(request("PUT", route, body.json), finish, body.secret);
    }

    template <class Data, class Result>
    QFuture<Result> Patch(const SignedRoute& route, const Body& body,
                          Finish<Data, Result> finish) const
    {
        return send(request("PATCH", route, body.json), finish, body.secret);
    }

    template <class Data, class Result>
    QFuture<Result> Delete(const SignedRoute& route, Finish<Data, Result> finish) const
    {
        return send(request("DELETE", route), finish);
    }

protected:
    /// Logs the status, and throws `ResponseException` unless it is from 200 to 299. The body of a
    /// failure is logged too, with the token and the request's `secret` blanked out.
    virtual void ProcessResponse(const HttpResponse& response, const QString& secret) const;

private:
    static constexpr char unreadableAnswer[] = "数据转换错误";

    HttpRequest request(const char* method, const SignedRoute& route,
                        const QByteArray& json = {}) const;
    [[nodiscard]] HttpRequest queryRequest(const SignedRoute& route, const QString& query) const;
    static QStringList errorsIn(const Wire::JsonIn& envelope);

    template <class Data, class Result>
    QFuture<Result> send(HttpRequest request, Finish<Data, Result> finish,
                         const QString& secret = {}) const
    {
        return _client.send(std::move(request), [self = shared_from_this(), finish,
                                                 secret](const HttpResponse& response) {
            self->ProcessResponse(response, secret);
            return finish(readEnvelope<Data>(response.body));
        });
    }

    /// Only the half that `success` calls for is read: a flaw in the other must not hide it.
    template <class Data>
    static EnvelopeResponse<Data> readEnvelope(const QByteArray& body)
    {
        try {
            const Wire::JsonIn json = Wire::parseObject(body);
            EnvelopeResponse<Data> envelope;
            Wire::readMember(json, "operationState", envelope.operationState);
            Wire::readMember(json, "success", envelope.success);
            if (envelope.success)
                Wire::readMember(json, "data", envelope.data);
            else
                envelope.errors = errorsIn(json);
            return envelope;
        } catch (const Wire::Mismatch&) {
            throw ResponseException(unreadableAnswer);
        }
    }

    QString _baseUri;
    HttpClient _client;
    std::chrono::milliseconds m_stallTimeout;
    QString m_token;
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful
