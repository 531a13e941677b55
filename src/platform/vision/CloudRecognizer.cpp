#include "platform/vision/CloudRecognizer.h"

#include "platform/core/Outcome.h"
#include "platform/core/Timers.h"
#include "platform/core/Workers.h"
#include "platform/net/HttpTransfer.h"
#include "platform/vision/CameraSource.h"

namespace orbicard {

/// Waits for a frame, encodes it, posts it and reads the answer. Whichever step or time-out comes
/// to an end first ends the request's life, and with it every other step.
class CloudRecognizer::Request : public Tracked {
public:
    Request(Callback<> onFrameTaken, Done onDone)
        : m_onFrameTaken(std::move(onFrameTaken)), m_onDone(std::move(onDone))
    {
    }

    [[nodiscard]] bool needsFrame() const { return m_needsFrame; }
    [[nodiscard]] bool isOver() const { return life().expired(); }

    void start(const CameraFrame& frame, const RecognitionSettings& settings)
    {
        m_needsFrame = false;
        // Callers tell a time-out from a quick failure by its having taken longer than allowed.
        Timers::after(settings.timeout + 1ms, {this, &Request::timeOut});
        if (settings.url.isEmpty()) {
            postToMain({this, [this] { finish({}, "No recognition service is set."); }});
        } else {
            whenDone(Workers::run([=] { return recognitionRequest(settings, frame.picture()); }),
                     {this, &Request::post});
        }
        m_onFrameTaken();
    }

private:
    void post(const Outcome<HttpRequest>& request)
    {
        if (request.failed() || request.value().body.isEmpty()) {
            finish({}, "The camera's frame cannot be read.");
            return;
        }
        const Callback<const HttpResponse&> read(this, &Request::read);
        m_transfer.emplace(request.value(), [read](const HttpResponse& response) {
            postToMain([read, response] { read(response); });
        });
    }

    void read(const HttpResponse& response)
    {
        whenDone(Workers::run([response] { return readRecognition(response); }),
                 {this, [this](const Outcome<RecognitionResult>& result) {
                      finish(result.failed() ? RecognitionResult{.errorMessage = result.errorText()}
                                             : result.value());
                  }});
    }

    void timeOut() { finish(RecognitionResult{.errorMessage = "The request timed out."}); }

    void finish(const std::optional<RecognitionResult>& result, const QString& error = {})
    {
        endLife();
        m_transfer.reset();
        std::exchange(m_onDone, {})(result, error);
    }

    Callback<> m_onFrameTaken;
    Done m_onDone;
    std::optional<HttpTransfer> m_transfer;
    bool m_needsFrame = true;
};

CloudRecognizer::CloudRecognizer(CameraSource& camera, RecognitionSettings settings)
    : m_settings(std::move(settings))
{
    camera.frameArrived.add({this, &CloudRecognizer::send});
}

CloudRecognizer::~CloudRecognizer() = default;

void CloudRecognizer::resolve(Callback<> onFrameTaken, Done onDone)
{
    m_requests.emplace_back(std::move(onFrameTaken), std::move(onDone));
}

void CloudRecognizer::send(const CameraFrame& frame)
{
    m_requests.remove_if([](const Request& request) { return request.isOver(); });
    // Counted first: a request made by one of the callbacks waits for the next frame.
    auto request = m_requests.begin();
    for (auto left = m_requests.size(); left > 0 && isRunning(); --left, ++request) {
        if (request->needsFrame())
            request->start(frame, m_settings);
    }
}

} // namespace orbicard
