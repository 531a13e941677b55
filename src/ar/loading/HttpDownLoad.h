#pragma once

#include "platform/core/Tracked.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace orbicard {

/// Fetches one file on a thread of its own, resuming what is already on disk.
/// The main thread polls `progress` and `isDone`; once `isDone` is set the file is whole and
/// closed. One object serves one download, and destroying it stops that.
class HttpDownLoad : public Tracked {
public:
    /// For each wait for more of the body.
    static constexpr std::chrono::milliseconds ReadWriteTimeOut{2000};
    /// For the head of an answer.
    static constexpr std::chrono::milliseconds TimeOutWait{5000};

    ~HttpDownLoad();

    /// Starts the download and returns at once. `callBack` runs on the download thread, and only
    /// when the file is whole. A failure is logged and leaves the bytes so far for a later resume.
    void DownLoad(const QString& url, const QString& savePath, const QString& fileName,
                  std::function<void()> callBack = {},
                  QThread::Priority threadPriority = QThread::NormalPriority);

    /// The remote file's length in bytes, or -1 when the server does not tell. Blocks, and throws
    /// `std::runtime_error` on a failure.
    [[nodiscard]] qint64 GetLength(const QString& url) const;

    void Close() { isStop = true; }

    /// The thread has ended, with the whole file or without.
    [[nodiscard]] bool hasEnded() const { return thread && thread->isFinished(); }

    /// `progress` and `isDone` as of one moment, so that the progress is 1 exactly when it is done.
    struct Status {
        float progress;
        bool isDone;
    };
    [[nodiscard]] Status status() const;

    /// From 0 to 1, and exactly 1 only for a whole file. Callers only read these two.
    std::atomic<float> progress = 0;
    std::atomic<bool> isDone = false;

    /// Set it to end the download.
    std::atomic<bool> isStop = false;

private:
    void fetch(const QString& url, const QString& savePath, const QString& fileName);
    void stopAndWait();

    std::unique_ptr<QThread> thread;
};

} // namespace orbicard
