#pragma once

#include <QByteArray>
#include <QString>

namespace orbicard::Brisma::inline Utility {

/// One-line web requests. They block, follow redirects and raise like `WebClient`. Any thread.
class GHttp {
public:
    static QByteArray getBytesByUrl(const QString& url);

    /// Decoded by the charset that the answer names, else as UTF-8.
    static QString getStrByUrl(const QString& url);

    /// Posts an encoded form; the answer is decoded as in `getStrByUrl`.
    static QString HttpPost(const QString& url, const QString& data);

    /// Decoded as UTF-8 and trimmed.
    static QString QuestServer(const QString& _url);

    /// The MD5 of the UTF-8 bytes, in lowercase hexadecimal.
    static QString GetMD5Hash(const QString& input);
};

} // namespace orbicard::Brisma::inline Utility
