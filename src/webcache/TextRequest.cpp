/*
 * Decodes a body strictly in one encoding. The decoder owns a copy of the encoding's name, because
 * it runs on a worker thread and may outlive the request.
 */
#include "webcache/TextRequest.h"

#include "webcache/CacherSettings.h"
#include "webcache/Transfer.h"

#include <QStringDecoder>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

TextRequest::TextRequest(QString url, std::any tag, QString method, const QByteArray& encoding)
    : Request(std::move(url), ResultKind::Text, std::move(tag), std::move(method)),
      m_encoding(encoding.isEmpty() ? CacherSettings::DefaultEncoding : encoding)
{
}

std::unique_ptr<Transfer> TextRequest::CreateWebRequest(const QString& url) const
{
    return std::make_unique<Transfer>(url, [encoding = m_encoding](const QByteArray& body) {
        // Stateless, so that a character cut off at the end of the body counts as an error instead
        // of being held back for a next call.
        QStringDecoder decoder(encoding.constData(), QStringDecoder::Flag::Stateless);
        QString text = decoder.isValid() ? decoder(body) : QString();
        // An unknown encoding name ends here too; `Transfer` turns the exception into a failed
        // transfer.
        if (!decoder.isValid() || decoder.hasError())
            throw std::runtime_error("The data is not text in " + encoding.toStdString() + ".");
        return text;
    });
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
