/*
 * Repeats by hand the starting values from the header, so a default changed there must be changed
 * here too.
 */
#include "ar/Current.h"

namespace orbicard {

void Current::Reset()
{
    // Only the weak reference is dropped; the object itself lives on.
    TrackerObject = nullptr;
    TrackerType = TargetTrackerType::Nothing;
    OpenOffCardMode = MultiLanguage = AutoVoice = true;
    Language = "cn";
    ImageTargetNum = -1;
    IsInfoShowed = IsVoicePlayed = IsTakingPhoto = EffectRiseFromCard = FlashOn = false;
    shotTipsShowCount = ModelsTipsShowCount = 0;
    ModelsTipsShowCountName = ModelsTipsShowCountNameTwo = "";
}

} // namespace orbicard
