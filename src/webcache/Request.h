#pragma once

#include "platform/core/Callback.h"
#include "webcache/RequestData.h"

#include <QVariant>

#include <any>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

class Request;
class Transfer;

/// Where an outcome came from; `Origin` is the network.
enum class ESourceType { None = 0, Origin = 1, Disk = 2, Memory = 3 };
[[nodiscard]] QString nameOf(ESourceType source);

enum class ResultKind { Bytes, Text, Texture, AudioClip, AssetBundle };

/// (request, success, status code, error text)
using RequestEventHanlder = Callback<Request&, bool, qint64, const QString&>;
/// (request, progress from 0 to 1)
using RequestProgressEventHanlder = Callback<Request&, float>;

/// Query parameters or headers, in the order in which they are sent.
using NameValues = std::vector<std::pair<QString, QVariant>>;

/// The whole interface of the web cache: say what is wanted, load it, and be called back.
///
///     auto cover = std::make_shared<Texture2DRequest>(url);
///     item.userData = cover;   // first, because a memory hit answers inside `Load`
///     cover->SetCallback({this, &Screen::showCover}).Load(true, true, 30, true);
///
/// A request lives in a `shared_ptr`. The cache holds it while it loads, so the caller need not;
/// handlers are given the request and should not capture it. Main thread only, handlers included.
class Request : public std::enable_shared_from_this<Request> {
public:
    static inline const QString ERR_CANCELED = QStringLiteral("Request aborted");
    static inline const QString ERR_INVALID_URL = QStringLiteral("Invalid url");
    static inline const QString KEY_PATTEN_DEFAULT = QStringLiteral(".*");
    static inline const QString KEY_PATTEN_WITHOUT_QUERY = QStringLiteral(R"((.*)\?.*)");
    static constexpr int defaultTimeout = 10;

    virtual ~Request() = default;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    /// The result of the last delivery; none before any, and after a failure.
    RequestDataPtr Data;

    /// The regular expression that selects what the key is made from; see `GetKey`.
    Request& SetKeyGeneratePatten(QString pattern);
    Request& SetQuery(NameValues query);
    Request& SetHeader(NameValues header);
    Request& SetBody(QByteArray body);
    Request& SetCallback(RequestEventHanlder callback);
    Request& SetProgress(RequestProgressEventHanlder progress);

    /// Answers from memory, else from disk, else from the network; a request for a key that is
    /// already on its way shares that answer. An invalid address and a memory hit are answered
    /// before this returns. It is ignored until the handler of the load before has returned.
    ///
    /// `timeout` is in seconds. `diskCacheAsResp` lets the answer's "Cache-Control" keep its body
    /// off the disk.
    virtual Request& Load(bool memoryCache = true, bool diskCache = true,
                          int timeout = defaultTimeout, bool diskCacheAsResp = true);
    /// Loads past both tiers.
    virtual Request& Send(int timeout = defaultTimeout);
    /// Ends a pending load. Unless the request has `Data`, its handler is told `ERR_CANCELED`.
    virtual Request& Cancel();

    /// What a finished transfer of this kind holds.
    [[nodiscard]] virtual ResultObject GetData(const Transfer& transfer) const;
    /// For the cache: the transfer that fetches `url` and decodes it as this kind.
    [[nodiscard]] virtual std::unique_ptr<Transfer> CreateWebRequest(const QString& url) const;

    /// Call the handlers; `OnCallback` then makes the request idle.
    Request& OnProgress(float progress);
    Request& OnCallback(bool success, qint64 code, const QString& error);

    /// Appends the pairs as they are, without escaping.
    [[nodiscard]] static QString GetFullUrl(const QString& url, const NameValues& query);
    /// The decimal text of a 32-bit hash of the method and of what the pattern selects: its first
    /// group, or else its match. Keys name the files on disk, so the hash must never change.
    [[nodiscard]] static QString GetKey(const QString& input, const QString& method,
                                        const QString& regexPatten = KEY_PATTEN_DEFAULT);
    [[nodiscard]] static qint32 hashOf(QStringView text);

    [[nodiscard]] qint64 RequestID() const { return _rid; }
    [[nodiscard]] const QString& Url() const { return _url; }
    [[nodiscard]] const std::any& Tag() const { return _tag; }
    [[nodiscard]] const QString& Method() const { return _method; }
    [[nodiscard]] ResultKind TargetType() const { return _targetType; }
    [[nodiscard]] const NameValues& Query() const { return _query; }
    [[nodiscard]] const NameValues& Header() const { return _header; }
    [[nodiscard]] const QByteArray& Body() const { return _body; }
    [[nodiscard]] const QString& KeyGeneratePatten() const { return _keyGeneratePatten; }

    // As of the last `Load`
    [[nodiscard]] bool isLoading() const { return _loading; }
    [[nodiscard]] const QString& FullUrl() const { return _fullUrl; }
    [[nodiscard]] const QString& Key() const { return _key; }
    [[nodiscard]] int Timeout() const { return _timeout; }
    [[nodiscard]] bool MemoryCache() const { return _memoryCache; }
    [[nodiscard]] bool DiskCache() const { return _diskCache; }
    [[nodiscard]] bool DiskCacheAsResponse() const { return _diskCacheAsResponse; }

    // As of the last outcome
    [[nodiscard]] ESourceType SourceType() const { return _sourceType; }
    void setSourceType(ESourceType source) { _sourceType = source; }
    /// The body, also of an error; none for a memory hit and an invalid address.
    [[nodiscard]] const std::optional<QByteArray>& ResponseRaw() const { return _responseRaw; }
    void setResponseRaw(std::optional<QByteArray> raw) { _responseRaw = std::move(raw); }

protected:
    Request(QString url, ResultKind targetType, std::any tag = {}, QString method = "GET");

    /// Refines `Data->MemorySize` before each completion.
    virtual void CalculateMemorySize() {}

private:
    friend class WebCacher;

    int _timeout = defaultTimeout;
    bool _loading = false;
    std::any _tag;
    bool _memoryCache = true;
    bool _diskCache = true;
    bool _diskCacheAsResponse = true;
    ESourceType _sourceType = ESourceType::None;
    std::optional<QByteArray> _responseRaw;
    ResultKind _targetType;
    RequestEventHanlder _callback;
    RequestProgressEventHanlder _progress;
    qint64 _rid;
    NameValues _query;
    NameValues _header;
    QString _fullUrl;
    QString _key;
    QString _url;
    QString _method;
    QByteArray _body;
    QString _keyGeneratePatten = KEY_PATTEN_DEFAULT;
};

using RequestPtr = std::shared_ptr<Request>;

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
