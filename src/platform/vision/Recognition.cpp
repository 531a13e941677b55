/*
 * Translates between camera frames and the recognition service's HTTP messages, without sending
 * anything itself. `recognitionRequest` shrinks a frame and puts it into a POST as JPEG.
 * `readRecognition` turns the answer into a status and, for a found target, hands the JSON record
 * to `readTarget`, which builds the `ImageTarget`. Whatever does not fit ends as an error message.
 */
#include "platform/vision/Recognition.h"

#include "platform/core/Files.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

namespace orbicard {
namespace {

constexpr int longestSide = 640;
constexpr int jpegQuality = 85;
// 32 MiB. The target's picture comes inside the answer as base64, which makes it a third larger.
constexpr qint64 longestAnswer = 32 << 20;
constexpr int tooManyRequests = 429;

RecognitionResult failure(QString message)
{
    // The status is left out here, so it keeps its default, `UnspecifiedError`.
    return {.errorMessage = std::move(message)};
}

RecognitionResult readTarget(const QJsonValue& record)
{
    const QString uid = record["uid"].toString();
    // Callers name files after it.
    if (!Files::isPlainName(uid))
        return failure("The recognised target has no usable uid.");
    const QByteArray bytes = QByteArray::fromBase64(record["image"].toString().toLatin1());
    // Whatever lacks PNG's leading bytes is decoded as JPEG, and bytes that cannot be decoded give
    // a null picture.
    const QImage picture = QImage::fromData(bytes, bytes.startsWith("\x89PNG") ? "PNG" : "JPEG");
    QString error;
    auto target = ImageTarget::fromPicture(uid, record["name"].toString(), picture, &error);
    if (!target)
        return failure("The recognised target cannot be tracked: " + error + '.');
    return {RecognitionStatus::TargetFound, std::move(target)};
}

} // namespace

HttpRequest recognitionRequest(const RecognitionSettings& settings, const QImage& frame)
{
    HttpRequest request{
        .method = "POST",
        .url = settings.url,
        .headers = {{"Content-Type", "image/jpeg"}, {"Authorization", "Bearer " + settings.key}},
        .redirects = Redirects::SameOrigin,
        .maxBodyBytes = longestAnswer};
    // A 1280 × 960 frame goes out as 640 × 480; a smaller one is not enlarged.
    const QImage scaled =
        std::max(frame.width(), frame.height()) <= longestSide
            ? frame
            : frame.scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QBuffer jpeg;
    if (scaled.save(&jpeg, "JPEG", jpegQuality))
        request.body = jpeg.data();
    return request;
}

RecognitionResult readRecognition(const HttpResponse& response)
{
    if (response.failed())
        return failure(response.errorText());
    // A body that is not a JSON object becomes an empty object, so no status matches and the final
    // `failure` falls back on the status line.
    const QJsonObject answer = QJsonDocument::fromJson(response.body).object();
    const auto says = [&](int httpStatus, const char* status) {
        return response.status == httpStatus && answer["status"].toString() == status;
    };
    if (says(HttpStatus::Ok, "found"))
        return readTarget(answer["target"]);
    if (says(HttpStatus::Ok, "notFound"))
        return {RecognitionStatus::TargetNotFound};
    if (says(tooManyRequests, "limitReached"))
        return {RecognitionStatus::AccessLimitReached};
    if (says(tooManyRequests, "tooFrequent"))
        return {RecognitionStatus::RequestIntervalTooLow};
    return failure(answer["message"].toString("Unexpected answer: " + response.statusLine));
}

} // namespace orbicard
