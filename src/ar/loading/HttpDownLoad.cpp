/*
 * Runs a download on a worker thread: fetch() learns the remote length, lets DownloadFile decide
 * what stored data to keep, and streams the rest into it. The worker reports through atomics,
 * which status() combines for a poller. Raising `isStop` asks the worker to end, and a failed
 * fetch leaves `isDone` false.
 */
#include "ar/loading/HttpDownLoad.h"

#include "ar/loading/DownloadFile.h"
#include "frame/HalvoDebug.h"
#include "platform/core/Files.h"
#include "platform/net/Http.h"

#include <QDir>
#include <QElapsedTimer>

namespace orbicard {
namespace {

/// The most that an unfinished download reports; even as a percentage it does not round to 100.
constexpr float almostDone = 0.999F;

} // namespace

HttpDownLoad::~HttpDownLoad()
{
    // The worker uses this object's members, so it must end before they are destroyed.
    stopAndWait();
}

void HttpDownLoad::DownLoad(const QString& url, const QString& savePath, const QString& fileName,
                            std::function<void()> callBack, QThread::Priority threadPriority)
{
    stopAndWait();
    // Cleared only after the old thread has ended, which might otherwise miss its stop and run on.
    isStop = false;
    thread.reset(QThread::create([=, this, callBack = std::move(callBack)] {
        QElapsedTimer stopwatch;
        stopwatch.start();
        bool isWhole = false;
        try {
            fetch(url, savePath, fileName);
            isWhole = true;
        } catch (const std::exception& error) {
            // A requested stop can surface as an exception too, and is not logged as an error.
            if (!isStop)
                HalvoDebug::LogError(fileName + ": " + error.what());
        }
        HalvoDebug::Log(QString("耗时: %1毫秒").arg(stopwatch.elapsed()));
        if (!isWhole)
            return;
        // Progress comes before `isDone`, so whoever sees the flag also finds 1. The callback
        // comes last and finds both set.
        progress = 1;
        isDone = true;
        if (callBack)
            callBack();
    }));
    thread->start(threadPriority);
}

HttpDownLoad::Status HttpDownLoad::status() const
{
    if (isDone)
        return {1, true};
    // The worker may finish between the two reads. The cap then turns a progress of 1 into 0.999,
    // and the next poll reports the end.
    return {std::min(progress.load(), almostDone), false};
}

qint64 HttpDownLoad::GetLength(const QString& url) const
{
    // Not every download has a screen to cancel it from, so a silent server must not hold it.
    const HttpResponse head =
        Http::fetch({.method = "HEAD", .url = url, .responseTimeout = TimeOutWait}, &isStop);
    head.throwIfFailed();
    if (!head.succeeded())
        throw std::runtime_error(head.statusLine.toStdString());
    return head.contentLength();
}

void HttpDownLoad::fetch(const QString& url, const QString& savePath, const QString& fileName)
{
    // Checked before the folder or the file is created, since the name becomes part of the path.
    if (!Files::isPlainName(fileName))
        throw std::runtime_error("The name does not stay inside its folder.");
    QDir().mkpath(savePath);
    DownloadFile file(savePath + '/' + fileName);

    const qint64 total = GetLength(url);
    HalvoDebug::Log(fileName + '-' + QString::number(total));
    file.expect(total);

    // A file already at its full length needs no second request and goes straight to finish().
    if (!file.isComplete()) {
        HttpRequest request{
            .url = url, .responseTimeout = TimeOutWait, .readTimeout = ReadWriteTimeOut};
        // With 300 bytes stored this asks for "bytes=300-". With an unknown length expect() has
        // emptied the file, so the whole is requested.
        if (total >= 0)
            request.headers.set("Range", QString("bytes=%1-").arg(file.length()));
        const auto onHead = [&](const HttpResponse& head) {
            file.beginAnswer(head);
            return true;
        };
        const auto onData = [&](QByteArrayView chunk) {
            if (isStop)
                return false;
            file.append(chunk);
            progress = std::min(static_cast<float>(file.share()), almostDone);
            return true;
        };
        Http::stream(std::move(request), {onHead, onData}, &isStop).throwIfFailed();
    }
    file.finish();
}

void HttpDownLoad::stopAndWait()
{
    // The wait is short: the HTTP layer heeds the flag even while the server is silent.
    Close();
    if (thread)
        thread->wait();
}

} // namespace orbicard
