/*
 * Runs outside programs and waits for them, turning each failure into an exception with the
 * program's own words where it gave any. A Tool is started by its constructor, fed any number of
 * times and finished once. The free functions encode pictures in memory and write whole files.
 */
#include "demo/content/media/Tool.h"

#include <QBuffer>
#include <QSaveFile>

#include <stdexcept>

namespace orbicard::demo {
namespace {

constexpr int forever = -1;

QByteArray encoded(const QImage& picture, const char* format, int quality)
{
    QBuffer buffer;
    if (!picture.save(&buffer, format, quality))
        throw std::runtime_error(std::string("cannot encode a picture as ") + format);
    return buffer.data();
}

} // namespace

Tool::Tool(const QString& program, const QStringList& arguments)
{
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(forever))
        fail();
}

void Tool::feed(QByteArrayView bytes)
{
    m_process.write(bytes.data(), bytes.size());
    // write only queues the bytes; waiting here keeps a long film from piling up in memory.
    while (m_process.bytesToWrite() > 0) {
        if (!m_process.waitForBytesWritten(forever))
            fail();
    }
}

QByteArray Tool::finish()
{
    // Tells the tool that its input has ended; one that reads to the end would otherwise never
    // exit.
    m_process.closeWriteChannel();
    m_process.waitForFinished(forever);
    // The exit code means something only after a normal exit, so that is tested first.
    if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
        fail();
    return m_process.readAllStandardOutput();
}

void Tool::fail()
{
    const QString said = QString::fromUtf8(m_process.readAllStandardError()).trimmed();
    const QString reason = said.isEmpty() ? m_process.errorString() : said;
    throw std::runtime_error((m_process.program() + ": " + reason).toStdString());
}

Tool ffmpeg(const QStringList& arguments)
{
    // -y overwrites an existing file instead of asking.
    return {"ffmpeg", QStringList{"-y", "-loglevel", "error", "-filter_threads", "1"} + arguments};
}

QByteArray jpeg(const QImage& picture, int quality)
{
    return encoded(picture, "JPEG", quality);
}

QByteArray png(const QImage& picture)
{
    return encoded(picture, "PNG", -1);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile replaces the target only on commit, so a failed write leaves the old file as it
    // was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error((path + ": " + file.errorString()).toStdString());
}

} // namespace orbicard::demo
