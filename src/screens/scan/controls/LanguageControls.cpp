/*
 * Moves a playing narration between its Chinese and English sources and shows the button for the
 * language being heard. Current::Language holds the choice, outside this object, and both the
 * buttons and the source looked up follow it. Owners call refresh to fit the buttons to new
 * content; taps go through switchTo.
 */
#include "screens/scan/controls/LanguageControls.h"

#include "ar/Current.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "frame/PlatformUtils.h"
#include "platform/scene/content/SoundSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"

namespace orbicard {
namespace {

bool isEnglish()
{
    // Anything other than "en" counts as Chinese.
    return Current::Language == u"en";
}

SoundSource* voiceOf(const TrackerObjectManager& viewer, bool english)
{
    return english ? viewer.goModelVoiceSourceEN : viewer.goModelVoiceSourceCN;
}

} // namespace

LanguageControls::LanguageControls(const Window& screen)
    : m_whileChinese(screen.child<Button>("ButtonAudioCn")),
      m_whileEnglish(screen.child<Button>("ButtonAudioEn"))
{
    m_whileChinese.onClick().add([this] { switchTo(true); });
    m_whileEnglish.onClick().add([this] { switchTo(false); });
}

bool LanguageControls::refresh(Offer offer)
{
    const auto* viewer = Current::contentComponent<TrackerObjectManager>();
    if (!viewer)
        return false;
    const SoundSource* english = voiceOf(*viewer, true);
    const SoundSource* heard = voiceOf(*viewer, isEnglish());
    // The source may exist without a clip, and that too counts as having no English.
    if (!english || !english->clip()) {
        Current::Language = "cn";
        // With WhileNarrating and a silent voice, neither branch runs and the buttons stay as they
        // were.
        hide();
    } else if (offer == Offer::AtOnce || (heard && heard->isPlaying())) {
        showLanguage();
    }
    return true;
}

void LanguageControls::hide()
{
    m_whileChinese.setVisible(false);
    m_whileEnglish.setVisible(false);
}

void LanguageControls::switchTo(bool english)
{
    const auto* viewer = Current::contentComponent<TrackerObjectManager>();
    if (!viewer || Current::TrackerType == TargetTrackerType::Nothing)
        return;
    PlatformUtils::TDAA_CUSTOM("VR_讲解音频", english ? "英文" : "中文");

    SoundSource* from = voiceOf(*viewer, !english);
    SoundSource* to = voiceOf(*viewer, english);
    // Only a narration that is playing can be switched; otherwise the language and the buttons
    // keep their state, though the tap has been reported.
    if (!from || !to || !from->isPlaying())
        return;
    from->stop();
    to->play();
    // showLanguage reads the language back, so it has to be set first.
    Current::Language = english ? "en" : "cn";
    showLanguage();
}

void LanguageControls::showLanguage()
{
    m_whileChinese.setVisible(!isEnglish());
    m_whileEnglish.setVisible(isEnglish());
}

} // namespace orbicard
