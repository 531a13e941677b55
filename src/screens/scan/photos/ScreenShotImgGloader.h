#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <QImage>

namespace orbicard {

class Loader;
class Widget;

/// Takes photos of the AR scene, and saves them and cards' pictures to the device's gallery as PNG.
/// It sits on the object "Stage Camera".
class ScreenShotImgGloader : public Component {
public:
    static inline const QString albumName = "数字青岚";

    // What a save leaves in `IOSScreenBrightnes::imageCallbackMsg`.
    static inline const QString savedMessage = "图片保存到相册成功!";
    static inline const QString failedMessage = "图片保存到相册失败!";

    /// The one on "Stage Camera", or none.
    [[nodiscard]] static ScreenShotImgGloader* inScene();

    /// At the end of this frame, shows the camera picture and its content in `image`, makes `image`
    /// and `button` visible, and saves the photo.
    Routine CaptureScreenshot(Weak<Loader> image, Weak<Widget> button);
    void StartScreenShot(Loader& image, Widget& button);

    /// Saves `texture` under a name that begins with `imageName`.
    void ImageDownTip(const QImage& texture, const QString& imageName, const QString& album);

    /// A save has ended, a frame or more after it began; the result message tells how.
    Event<> onImageSaved;

private:
    Routine save(QImage picture, QString prefix, QString album);
};

} // namespace orbicard
