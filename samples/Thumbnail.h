#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Window.h"
#include "samples/SampleSettings.h"
#include "webcache/Request.h"

namespace orbicard {
class Loader;
}

namespace orbicard::samples {

/// A viewer that shows a photo's thumbnail until the photo itself has arrived.
class Thumbnail : public Component {
public:
    explicit Thumbnail(bool indieScene) : IndieScene(indieScene) {}

    /// It runs alone: it is always shown, and it fetches past both tiers.
    bool IndieScene;
    QString thumburl = SampleSettings::current.thumbnailUrl;
    QString url = SampleSettings::current.photoUrl;

    /// Shows the viewer on another photo; not before its first frame.
    void open(const QString& thumbnailUrl, const QString& photoUrl);

    [[nodiscard]] Window& view() { return _mainView; }

protected:
    void onCreated() override;
    void onFirstFrame() override;

private:
    /// The pages of the view's controller.
    enum class Shown { Photo, Thumbnail };

    void load();
    void close();
    void showProgress(Request& request, float progress);
    void finishLoad(Request& request, bool success, qint64 status, const QString& error);
    void show(const Request& request, const QImage& picture, Shown what);

    Window _mainView;
    Loader* _loader = nullptr;
    Button* _btnRefresh = nullptr;
    Widget* _progress = nullptr;
};

} // namespace orbicard::samples
