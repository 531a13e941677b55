/*
 * Asks before saving a card's image, then fetches it, hands it to the gallery and shows the
 * outcome. offer() notes the address and name and opens a prompt, either a fresh one or the kept
 * member, as the rules say. m_prompt points to whichever was shown last, so save() and withdraw()
 * can close it without knowing its kind.
 */
#include "screens/catalogue/details/CardSaver.h"

#include "frame/HalvoDebug.h"
#include "platform/net/HttpError.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRoot.h"
#include "screens/scan/photos/ScreenShotImgGloader.h"
#include "webcache/HttpTexture.h"
#include "webcache/Pictures.h"

namespace orbicard {
namespace {

/// Null when it cannot be fetched or is no picture.
QImage fetchPicture(const QString& url)
{
    // A failed request ends up as a null image, just like undecodable bytes, so save() has one
    // case to test. Exceptions of other types pass through.
    try {
        return decodePicture(HttpTexture::HttpTexture().GetBytes(url), true);
    } catch (const HttpError& error) {
        HalvoDebug::LogError(error.what());
        return {};
    }
}

} // namespace

void CardSaver::offer(const FillRules& rules, const QString& url, const QString& name)
{
    // A second tap can get past a prompt that is still growing.
    closePrompt();
    // Kept as a pointer and read again in save(), so the rules must outlive the prompt.
    m_rules = &rules;
    imagBytesDownLink = url;
    imagScreenName = name;
    if (rules.keepsPrompt)
        ButtonImageDownPria();
    else
        ButtonImageDown();
}

void CardSaver::ButtonImageDown()
{
    ask(UiRoot::current().open<ImageDownTips>());
}

void CardSaver::ButtonImageDownPria()
{
    imageDownTips.show();
    ask(imageDownTips);
}

void CardSaver::ask(ImageDownTips& prompt)
{
    m_prompt = &prompt;
    prompt.child<Button>("ButtonYes").onClick().add({this, &CardSaver::save});
    prompt.child<Button>("ButtonClose").onClick().add({this, &CardSaver::closePrompt});
}

void CardSaver::withdraw()
{
    m_tips.hideFailed();
    closePrompt();
}

void CardSaver::save()
{
    HalvoDebug::Log(m_rules->saveLogLine);
    if (const QImage picture = fetchPicture(imagBytesDownLink); picture.isNull()) {
        m_tips.showFailed();
    } else {
        ScreenShotImgGloader& gallery = *ScreenShotImgGloader::inScene();
        // Added before the gallery starts, so that a save which ends at once is still noticed.
        gallery.onImageSaved.add({this, &CardSaver::ImageSaved});
        gallery.ImageDownTip(picture, imagScreenName, ScreenShotImgGloader::albumName);
    }
    // Reached after success and failure alike; the address and name have been used by then.
    closePrompt();
}

void CardSaver::closePrompt()
{
    // The kept prompt is a member and is merely hidden for the next tap, while one from the UI
    // root is disposed of. With no prompt, nothing happens, so offer() and withdraw() may call
    // this at any time.
    if (m_prompt.get() == &imageDownTips)
        imageDownTips.hide();
    else if (m_prompt)
        m_prompt->dispose();
}

void CardSaver::ImageSaved()
{
    // Taken off again so that a later save, which adds it anew, is reported once.
    ScreenShotImgGloader::inScene()->onImageSaved.removeAllOf(this);
    m_tips.showResult();
}

} // namespace orbicard
