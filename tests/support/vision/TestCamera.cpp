/*
 * Feeds pictures rendered by `Studio` to the vision code, one shown picture serving frame after
 * frame until it is replaced, and builds the settings and the service answer that go with it.
 */
#include "support/vision/TestCamera.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>

namespace orbicard {

void TestCamera::showCard(const QImage& card, const CardPlace& place)
{
    show(Studio().photograph(card, place));
}

void TestCamera::hideCard()
{
    // The null card is fine, since an empty path makes `expose` return the background before it
    // uses the card.
    show(Studio().expose({}, {}));
}

void TestCamera::open()
{
    m_isOpen = true;
    ++m_timesOpened;
}

std::optional<CameraFrame> TestCamera::takeFrame()
{
    // A failure holds back even a picture that is still shown.
    if (m_picture.isNull() || !m_failure.isEmpty())
        return std::nullopt;
    // The frame keeps its own picture, so a later `show` does not change frames already taken.
    return CameraFrame([picture = m_picture] { return picture; });
}

VisionSettings settingsFor(CameraFeeds cameras, RecognitionSettings recognition)
{
    return {[cameras = std::move(cameras)] { return cameras; }, std::move(recognition),
            ImageTracker::Mode::Synchronous};
}

QByteArray foundAnswer(const QString& uid, const QString& name, const QImage& card)
{
    QBuffer jpeg;
    card.save(&jpeg, "JPEG", 90);
    const QJsonObject target{
        {"uid", uid}, {"name", name}, {"image", QString::fromLatin1(jpeg.data().toBase64())}};
    return QJsonDocument(QJsonObject{{"status", "found"}, {"target", target}}).toJson();
}

} // namespace orbicard
