#include "util/GHttpDown.h"

#include "platform/core/Log.h"
#include "platform/net/curl/Address.h"

#include <QSaveFile>

namespace orbicard::Brisma::inline Utility {

namespace {

constexpr int mostAttempts = 10;
constexpr std::chrono::milliseconds launchPause{100};

} // namespace

GHttpDown::GHttpDown(QString _url, QString _savePath)
    : url(std::move(_url)), savePath(std::move(_savePath))
{
    m_thread = std::jthread(&GHttpDown::run, this, launch());
}

GHttpDown::~GHttpDown()
{
    webClient.cancel();
}

void GHttpDown::webClient_Cancel()
{
    const bool busy = begin && !finishDown && !error && !webClient.isCancelled();
    Log::info(busy ? "Busy?:True" : "Busy?:False");
    webClient.cancel();
}

std::unique_ptr<QSaveFile> GHttpDown::launch()
{
    auto file = std::make_unique<QSaveFile>(savePath);
    if (!Address(url).isWeb() || savePath.isEmpty() || !file->open(QIODevice::WriteOnly))
        return nullptr;
    begin = true;
    return file;
}

bool GHttpDown::transfer(QSaveFile& file)
{
    try {
        webClient.download(url, file, [this](qint64 received, qint64 total) {
            down_size = received;
            max_size = total;
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void GHttpDown::run(std::unique_ptr<QSaveFile> file)
{
    for (;; file = launch()) {
        const bool launched = file != nullptr;
        if (!launched) {
            std::this_thread::sleep_for(launchPause);
        } else if (transfer(*file)) {
            finishDown = true;
            return;
        }
        file.reset();

        if (webClient.isCancelled())
            return;
        if (++errorCount == mostAttempts) {
            Log::info(launched ? "download error 2" : "download error 1");
            error = true;
            return;
        }
    }
}

} // namespace orbicard::Brisma::inline Utility
