/*
 * Starts and pauses the current content's narration and keeps exactly one of two buttons visible
 * once it has chosen between them. A tap is reported to analytics, then passed to the viewer, then
 * shown, and at last raised as onSwitched. Narration can also change elsewhere, so refresh reads
 * the sources themselves.
 */
#include "screens/scan/controls/NarrationControls.h"

#include "ar/Current.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "frame/PlatformUtils.h"
#include "platform/scene/content/SoundSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"

namespace orbicard {

NarrationControls::NarrationControls(const Window& screen, QString eventId)
    : buttonAudiosPlay(screen.child<Button>("ButtonAudiosPlay")),
      buttonAudiosPause(screen.child<Button>("ButtonAudiosPause")),
      m_eventId(std::move(eventId))
{
    buttonAudiosPlay.onClick().add([this] { setPlaying(true); });
    buttonAudiosPause.onClick().add([this] { setPlaying(false); });
}

void NarrationControls::refresh()
{
    if (!Current::TrackerObject)
        return;
    // Either language counts as narration; a missing source counts as silent.
    const auto plays = [](const SoundSource* voice) { return voice && voice->isPlaying(); };
    const auto* viewer = Current::contentComponent<TrackerObjectManager>();
    showPlaying(viewer &&
                (plays(viewer->goModelVoiceSourceCN) || plays(viewer->goModelVoiceSourceEN)));
}

void NarrationControls::setPlaying(bool playing)
{
    PlatformUtils::TDAA_CUSTOM(m_eventId, playing ? "讲解音频开" : "讲解音频关");
    auto* viewer = Current::contentComponent<TrackerObjectManager>();
    if (!viewer)
        return;
    if (playing)
        viewer->VoicePlay();
    else
        viewer->VoicePause();
    showPlaying(playing);
    // Raised last, so listeners find the viewer already told and the buttons already changed.
    onSwitched.raise(playing);
}

void NarrationControls::showPlaying(bool playing)
{
    buttonAudiosPlay.setVisible(!playing);
    buttonAudiosPause.setVisible(playing);
}

} // namespace orbicard
