#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>

namespace orbicard::demo {

/// A child process that is fed through its standard input. Every failure throws.
class Tool {
public:
    Tool(const QString& program, const QStringList& arguments);

    /// Returns when the tool has taken all of `bytes`.
    void feed(QByteArrayView bytes);
    /// Waits for the tool's end and gives its output.
    QByteArray finish();

private:
    [[noreturn]] void fail();

    QProcess m_process;
};

/// Starts ffmpeg with its messages limited to errors.
Tool ffmpeg(const QStringList& arguments);

QByteArray jpeg(const QImage& picture, int quality = 86);
QByteArray png(const QImage& picture);

/// Writes a whole file or throws.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace orbicard::demo
