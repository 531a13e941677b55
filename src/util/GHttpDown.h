#pragma once

#include "util/WebClient.h"

#include <QString>

#include <atomic>
#include <memory>
#include <thread>

namespace orbicard::Brisma::inline Utility {

/// Downloads one file on a thread of its own, starting afresh after each failure, ten attempts in
/// all. The owner polls the fields. `savePath` is replaced only by a whole file, and before
/// `finishDown` is set. Destroying the object cancels the download and waits for its thread.
class GHttpDown {
public:
    /// Starts the first attempt and returns at once.
    GHttpDown(QString _url, QString _savePath);
    ~GHttpDown();

    /// Stops for good: no attempt follows, and the cancel does not count as an error.
    void webClient_Cancel();

    const QString url;
    const QString savePath;
    WebClient webClient;

    /// An attempt has started.
    std::atomic<bool> begin = false;
    /// Failed attempts so far.
    std::atomic<int> errorCount = 0;
    /// Bytes received in the present attempt.
    std::atomic<qint64> down_size = 0;
    /// Bytes announced: 0 before the first answer, -1 when the server does not say.
    std::atomic<qint64> max_size = 0;
    std::atomic<bool> finishDown = false;
    /// The download was given up.
    std::atomic<bool> error = false;

private:
    /// The open file of a new attempt; null when the address or the path rules one out.
    std::unique_ptr<QSaveFile> launch();
    bool transfer(QSaveFile& file);
    void run(std::unique_ptr<QSaveFile> file);

    std::jthread m_thread;
};

} // namespace orbicard::Brisma::inline Utility
