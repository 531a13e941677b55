/*
 * Builds the catalogue and files that the service hands out, starts the app with its camera on,
 * and gives tests access to what the app then shows. Cards and uploads are written under the site
 * folder, while interceptions and request counts go through the running service. The accessors
 * read the app's shared state at the time of the call, so a reference from them should not be kept
 * across a change of content.
 */
#include "ArFixture.h"

#include "api/ArService.h"
#include "frame/HalvoDebug.h"
#include "platform/scene/content/SoundSource.h"
#include "platform/vision/CameraSource.h"
#include "support/vision/CardArt.h"

#include <QFile>
#include <QRegularExpression>

namespace orbicard {
namespace {

// Throws instead of handing on a null pointer, so a test that expects content fails with "there is
// no content" and does not crash.
template <class T>
T& required(T* pointer, const char* what)
{
    if (!pointer)
        throw std::runtime_error(std::string("there is no ") + what);
    return *pointer;
}

} // namespace

// Numbers cards from 1 and rewrites the catalogue with the cards added so far. The second call
// returns 2, saves the picture card2.jpg and lists the uid "card2" after "card1".
int ArFixture::addCard(const QString& file, const QByteArray& bytes, const QByteArray& fields)
{
    const int card = static_cast<int>(m_cards.size()) + 1;
    upload(file, bytes);
    face(card).save(site.path(QString("card%1.jpg").arg(card)), nullptr, 90);
    // File and fields are filled in by one arg() call, so a percent sign in the first is not taken
    // for a placeholder of the second.
    m_cards << QString(R"({"num": "card%1", "name": "卡%1", "downloadLink": "card%1.jpg",
                           "resource": {"key": "%2"} %3})")
                   .arg(card)
                   .arg(file, QString::fromUtf8(fields))
                   .toUtf8();
    site.write("catalog.json", R"({"albums": [{"num": "A", "name": "A", "cover": "card1.jpg",
                                               "detail": [)" +
                                   m_cards.join(',') + "]}]}");
    return card;
}

QImage ArFixture::face(int card)
{
    return cardArt(card);
}

void ArFixture::upload(const QString& file, const QByteArray& bytes)
{
    site.write(file, bytes);
    QFile written(site.path(file));
    // setFileTime() needs an open file, and Append opens it without emptying it. The date goes
    // back a day so that a copy stored during the test is newer than the upload.
    ASSERT_TRUE(written.open(QIODevice::Append));
    written.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime);
}

void ArFixture::startScanning()
{
    launch();
    HalvoDebug::EnableLog = true;
    ArService::CameraDevice()->setEnabled(true);
}

void ArFixture::alterSearchAnswers(const QString& pattern, const QString& replacement)
{
    service->intercept([=](const demo::ServedRequest& request, const auto& serve) {
        // Serves the request first and edits the finished text, so the rest of the answer stays
        // real. Every match of the pattern is replaced.
        demo::Answer answer = serve();
        if (request.path == "/api/ar/search") {
            answer.body = QString::fromStdString(answer.body)
                              .replace(QRegularExpression(pattern), replacement)
                              .toStdString();
        }
        return answer;
    });
}

int ArFixture::requestsFor(const std::string& suffix, const std::string& method) const
{
    return static_cast<int>(std::ranges::count_if(service->requests(), [&](const auto& request) {
        return request.method == method && request.path.ends_with(suffix);
    }));
}

QString ArFixture::storedPath(const QString& name)
{
    return PlatformUtils::GetPath("AssetBundle/" + name);
}

InstantiateModelPrefab& ArFixture::loader()
{
    return required(Current::targetComponent<InstantiateModelPrefab>(), "loader");
}

SceneObject& ArFixture::content()
{
    return required(Current::TrackerObject.get(), "content");
}

SceneObject& ArFixture::model()
{
    return required(Content::part(&content(), Content::Part::Model), "model");
}

bool ArFixture::isNarrating()
{
    return required(Content::sound(&content(), Content::Part::ChineseVoice), "voice").isPlaying();
}

QVector3D ArFixture::anchorPosition(int index)
{
    return Scene::current().find(QString("3D/Anchor%1").arg(index))->worldPosition();
}

} // namespace orbicard
