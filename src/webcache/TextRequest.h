#pragma once

#include "webcache/Request.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// Asks for a text, read as `Data->text()`. A body that is not in the encoding is a failure.
class TextRequest : public Request {
public:
    /// `encoding` is a name such as "GBK"; empty means `CacherSettings::DefaultEncoding`.
    explicit TextRequest(QString url, std::any tag = {}, QString method = "GET",
                         const QByteArray& encoding = {});

    [[nodiscard]] std::unique_ptr<Transfer> CreateWebRequest(const QString& url) const override;

private:
    QByteArray m_encoding;
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
