/*
 * Captures the rendered frame, or takes a given picture, and stores it as a PNG in the device's
 * picture folder. Both ways end in save, which picks a free path, writes, has Android index the
 * file, and then reports. The result travels in two parts: a message left with IOSScreenBrightnes,
 * and an event that tells listeners to read it.
 */
#include "screens/scan/photos/ScreenShotImgGloader.h"

#include "ar/IOSScreenBrightnes.h"
#include "platform/core/Files.h"
#include "platform/device/Device.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Loader.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

namespace orbicard {
namespace {

constexpr auto counterKey = "screenShotNumber";
constexpr Seconds scanRetryDelay = 0.5s;

/// A card's name comes from the backend and may hold anything.
QString asFileName(QString name)
{
    // Path separators, other reserved characters, control characters and a leading dot are
    // replaced: "a/b" becomes "a_b" and ".x" becomes "_x".
    static const QRegularExpression unfit(R"([/\\:*?"<>|\x00-\x1F\x7F]|^\.)");
    // At three bytes a character, this leaves room for the date and counter within 255 bytes.
    constexpr qsizetype longest = 72;
    // The cut counts UTF-16 units and may split a surrogate pair; the round trip through UTF-8
    // replaces the lone half. 72 units take at most 216 bytes, and the date, separators, a
    // ten-digit number and ".png" add 24, making 240.
    return QString::fromUtf8(name.left(longest).toUtf8()).replace(unfit, "_");
}

QString nextPath(const QString& folder, const QString& prefix)
{
    Preferences& preferences = Device::current().preferences();
    const QString stem = folder + '/' + asFileName(prefix) + '_' +
                         Clock::now().toLocalTime().toString("yy-MM-dd") + '_';
    QString path;
    // The gallery outlasts the app's preferences, so a number may be taken already.
    do {
        const int last = preferences.integer(counterKey);
        // Starts again at 1 instead of overflowing. One counter serves all prefixes and dates, and
        // it advances on each try: after 7 the name ends in 8, or in 9 if 8 exists.
        const int number = last < std::numeric_limits<int>::max() ? last + 1 : 1;
        preferences.setInteger(counterKey, number);
        path = stem + QString::number(number) + ".png";
    } while (QFileInfo::exists(path));
    return path;
}

bool writePng(const QImage& picture, const QString& path)
{
    QBuffer png;
    // Encoding goes to memory first, so a picture that cannot be encoded leaves no file.
    return picture.save(&png, "PNG") && Files::writeAtomically(path, png.data());
}

} // namespace

ScreenShotImgGloader* ScreenShotImgGloader::inScene()
{
    return Scene::current().componentAt<ScreenShotImgGloader>(u"Stage Camera");
}

Routine ScreenShotImgGloader::CaptureScreenshot(Weak<Loader> image, Weak<Widget> button)
{
    co_await endOfFrame();
    const QImage photo = SceneRenderer::current().readFrame();
    // The widgets may be gone after the wait. The photo is saved even then.
    if (image && button) {
        image->setImage(photo);
        image->setVisible(true);
        button->setVisible(true);
    }
    ImageDownTip(photo, "Lumicard", albumName);
}

void ScreenShotImgGloader::StartScreenShot(Loader& image, Widget& button)
{
    startRoutine(CaptureScreenshot(&image, &button));
}

void ScreenShotImgGloader::ImageDownTip(const QImage& texture, const QString& imageName,
                                        const QString& album)
{
    startRoutine(save(texture, imageName, album));
}

// The parameters are values because the routine outlives its caller's references once it suspends.
Routine ScreenShotImgGloader::save(QImage picture, QString prefix, QString album)
{
    PictureLibrary& library = Device::current().pictures();
    const bool hasAlbums = Device::current().platform() == RuntimePlatform::Android;
    const QString folder = hasAlbums ? library.folder() + '/' + album : library.folder();
    const QString path = nextPath(folder, prefix);
    // Nothing suspends between choosing the path and writing it, so another save cannot take the
    // same name in between.
    const bool isWritten = writePng(picture, path);

    co_await nextFrame();
    // Repeats every half second until the scan succeeds, and the result is reported only after
    // that. A failed write skips the scan.
    while (isWritten && hasAlbums && !library.scan(path))
        co_await delay(scanRetryDelay);

    // The message must be in place before the event, since listeners read it from the receiver.
    if (IOSScreenBrightnes* receiver = IOSScreenBrightnes::inScene())
        receiver->SaveImageToPhotosAlbumCallBack(isWritten ? savedMessage : failedMessage);
    onImageSaved.raise();
}

} // namespace orbicard
