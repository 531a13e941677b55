/*
 * Loads a photo into a window and puts its thumbnail there while the photo is on its way. Opening
 * stores the two addresses and starts a load; the load keeps its request in the loader widget's
 * user data, and its callbacks update the progress text, the picture and the failure flag. That
 * stored request is the mark of the current load: a picture from another request is dropped. The
 * widget pointers are set at the first frame, and loading dereferences them.
 */
#include "samples/Thumbnail.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Loader.h"
#include "samples/SampleUi.h"
#include "webcache/CacherSettings.h"
#include "webcache/Texture2DRequest.h"

namespace orbicard::samples {
namespace {

constexpr int noTimeout = -1;

// Scales an upright picture to the view's full height and any other, a square too, to half its
// width. In a view of 1280 by 800, 600 by 1200 becomes 400 by 800, and 1600 by 900 becomes 640 by
// 360.
QSizeF fitted(QSizeF picture, QSizeF view)
{
    const bool isUpright = picture.width() < picture.height();
    return picture *
           (isUpright ? view.height() / picture.height() : view.width() / 2 / picture.width());
}

} // namespace

void Thumbnail::onCreated()
{
    if (IndieScene)
        CacherSettings::ShowDebugInfo = true;
}

void Thumbnail::onFirstFrame()
{
    buildScreen(_mainView, "Viewer");
    _mainView.content().setField("closable", !IndieScene);
    _loader = &_mainView.child<Loader>("img");
    _progress = &_mainView.child("progress");
    _btnRefresh = &_mainView.child<Button>("btn_refresh");
    _btnRefresh->onClick().add({this, &Thumbnail::load});

    if (IndieScene)
        open(thumburl, url);
    else
        _mainView.child<Button>("bg").onClick().add({this, &Thumbnail::close});
}

void Thumbnail::open(const QString& thumbnailUrl, const QString& photoUrl)
{
    thumburl = thumbnailUrl;
    url = photoUrl;
    _mainView.show();
    load();
}

void Thumbnail::close()
{
    _mainView.hide();
    // The loader holds no request until the first load, hence the test.
    if (const RequestPtr request = requestOf(*_loader))
        request->Cancel();
}

void Thumbnail::load()
{
    _btnRefresh->setEnabled(false);
    _loader->setImage({});
    _progress->setText({});
    _mainView.content().setField("failed", false);

    const auto request = std::make_shared<Texture2DRequest>(url);
    // This replaces the previous load's request, so a picture that the older one still delivers no
    // longer matches in `show`.
    _loader->userData = RequestPtr(request);
    const auto showThumbnail = [this](Request& main, const QImage& picture) {
        show(main, picture, Shown::Thumbnail);
        Log::info("LoadThumbnail");
    };
    request->LoadThumbnail(thumburl, {this, showThumbnail})
        .SetProgress({this, &Thumbnail::showProgress})
        .SetCallback({this, &Thumbnail::finishLoad});
    if (IndieScene)
        request->Send(noTimeout);
    else
        request->Load(true, true, noTimeout, true);
}

void Thumbnail::showProgress(Request&, float progress)
{
    _progress->setText(twoDecimals(progress * 100) + "%");
    Log::info("progress:" + QString::number(progress));
}

void Thumbnail::finishLoad(Request& request, bool success, qint64, const QString& error)
{
    if (success)
        show(request, request.Data->texture(), Shown::Photo);
    _mainView.content().setField("failed", !success);
    Log::info("Load Texture:" + error);
    _btnRefresh->setEnabled(true);
}

void Thumbnail::show(const Request& request, const QImage& picture, Shown what)
{
    // The null test also keeps `fitted` from dividing by a picture size of zero.
    if (requestOf(*_loader).get() != &request || picture.isNull())
        return;
    _loader->setImage(picture);
    _loader->setSize(fitted(picture.size(), _mainView.size()));
    // The enum's order is the controller's page order: 0 is the photo, 1 the thumbnail.
    _mainView.content().firstChild<Controller>()->setIndex(static_cast<int>(what));
}

} // namespace orbicard::samples
