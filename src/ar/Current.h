#pragma once

#include "platform/core/ProcessState.h"
#include "platform/scene/SceneObject.h"

namespace orbicard::Brisma::inline Configuration {

enum class TargetTrackerType {
    /// No card has been found yet, or the 3D preview has closed.
    Nothing = 0,
    /// The card is in view and its content sits on it.
    AtTarget = 1,
    /// The card was lost, or the 3D preview is open.
    OffTarget = 2
};

/// The blackboard of the AR scene: what is shown, on which card and where. It owns no object.
/// Main thread only.
class Current {
public:
    Current() = delete;

    /// The content that is shown, on a card or in the 3D preview.
    static inline auto& TrackerObject = ProcessState::variable<Weak<SceneObject>>();
    /// The target object whose loader searched last; it may hold no content.
    static inline auto& TrackerObjectTarget = ProcessState::variable<Weak<SceneObject>>();
    static inline auto& TrackerType = ProcessState::variable(TargetTrackerType::Nothing);

    // The card of the last successful search.
    /// It lets its content leave it.
    static inline bool& OpenOffCardMode = ProcessState::variable(true);
    /// Its content is flat: an image, a video or a frame sequence.
    static inline bool& ResourceCateImage = ProcessState::variable(false);
    /// Its category as the backend names it.
    static inline QString& ResourceCate = ProcessState::variable<QString>("");

    /// Narration starts by itself.
    static inline bool& AutoVoice = ProcessState::variable(true);
    /// Of the narration: "cn" or "en".
    static inline QString& Language = ProcessState::variable<QString>("cn");

    /// The card of the present content is in view.
    static inline bool& VideoPlayerAgentFound = ProcessState::variable(true);
    /// The user has folded the content's controls away.
    static inline bool& videoPlayerTakeBack = ProcessState::variable(false);

    /// The scene to open after the one named `LoadingSceneName`.
    static inline QString& GoingSceneName = ProcessState::variable<QString>("");
    static inline QString& LoadingSceneName = ProcessState::variable<QString>("Loading");

    // Reserved: no screen reads these yet.
    static inline bool& IsUpdateTiped = ProcessState::variable(false);
    static inline QString& AppLatestDownLink = ProcessState::variable<QString>();
    static inline QString& AppLatestVersion = ProcessState::variable<QString>();
    static inline bool& MultiLanguage = ProcessState::variable(true);
    static inline int& ImageTargetNum = ProcessState::variable(-1);
    static inline bool& IsInfoShowed = ProcessState::variable(false);
    static inline bool& IsVoicePlayed = ProcessState::variable(false);
    static inline bool& IsTakingPhoto = ProcessState::variable(false);
    static inline bool& EffectRiseFromCard = ProcessState::variable(false);
    static inline bool& FlashOn = ProcessState::variable(false);
    static inline int& shotTipsShowCount = ProcessState::variable(0);
    static inline int& ModelsTipsShowCount = ProcessState::variable(0);
    static inline QString& ModelsTipsShowCountName = ProcessState::variable<QString>("");
    static inline QString& ModelsTipsShowCountNameTwo = ProcessState::variable<QString>("");

    /// Forgets the content and the user's choices, but not the last target, its category, the
    /// video flags or the scene names.
    static void Reset();

    /// The component of that type on the root of the content; none also without content.
    template <class T>
    [[nodiscard]] static T* contentComponent()
    {
        return TrackerObject ? TrackerObject->component<T>() : nullptr;
    }

    /// The same for `TrackerObjectTarget`.
    template <class T>
    [[nodiscard]] static T* targetComponent()
    {
        return TrackerObjectTarget ? TrackerObjectTarget->component<T>() : nullptr;
    }
};

} // namespace orbicard::Brisma::inline Configuration

namespace orbicard {
using Brisma::Current;
using Brisma::TargetTrackerType;
} // namespace orbicard
