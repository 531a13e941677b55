/*
 * Keeps a local file as the beginning of a remote one. The caller gives the remote length to
 * expect(), the answer's head to beginAnswer() and the body to append(), then calls finish(). The
 * checks compare the bytes stored with the length expected.
 */
#include "ar/loading/DownloadFile.h"

#include "platform/net/HttpResponse.h"

#include <QRegularExpression>

namespace orbicard {

DownloadFile::DownloadFile(const QString& path) : m_file(path)
{
    check(m_file.open(QIODevice::Append | QIODevice::Unbuffered));
    m_length = m_file.size();
}

void DownloadFile::expect(qint64 total)
{
    m_total = total;
    // An unknown total makes the limit 0, so all stored bytes go. With a total of 500, 300 bytes
    // stay but 600 are dropped.
    if (m_length > std::max<qint64>(total, 0))
        restart();
}

void DownloadFile::beginAnswer(const HttpResponse& head)
{
    if (head.status == HttpStatus::Ok) {
        // A server that ignores the range sends the whole file; appending that would corrupt it.
        restart();
        if (head.contentLength() >= 0)
            m_total = head.contentLength();
        return;
    }
    if (head.status != HttpStatus::PartialContent)
        throw std::runtime_error(head.statusLine.toStdString());

    const QRegularExpression wanted(
        QString(R"(^bytes %1-\d+/(%2|\*)$)").arg(m_length).arg(m_total));
    if (m_total < 0 || !wanted.match(head.headers.value("Content-Range")).hasMatch())
        throw std::runtime_error("The server sent another range than the one asked for.");
}

void DownloadFile::append(QByteArrayView bytes)
{
    if (m_total >= 0 && m_length + bytes.size() > m_total) {
        // What is stored might have just the right length, and pass as whole the next time.
        restart();
        throw std::runtime_error("The server sent more than the file's length.");
    }
    check(m_file.write(bytes.data(), bytes.size()) == bytes.size());
    m_length += bytes.size();
}

void DownloadFile::finish()
{
    // With an unknown total of -1 this cannot fail, so the end of the answer counts as the end of
    // the file.
    if (m_length < m_total)
        throw std::runtime_error("The answer ended before the file was whole.");
    // Closing can fail too, so the error is read afterwards.
    m_file.close();
    check(m_file.error() == QFile::NoError);
}

double DownloadFile::share() const
{
    return m_total > 0 ? static_cast<double>(m_length) / static_cast<double>(m_total) : 0;
}

void DownloadFile::restart()
{
    check(m_length == 0 || m_file.resize(0));
    m_length = 0;
}

void DownloadFile::check(bool succeeded) const
{
    if (!succeeded)
        throw std::runtime_error(m_file.errorString().toStdString());
}

} // namespace orbicard
