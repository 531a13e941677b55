#pragma once

namespace orbicard {

class FollowCameraController;
class SceneObject;

/// What happens to content when a card comes and goes. `target` is the card's target object.
namespace CardEvents {

/// Shows the card's content again, or replaces another card's and starts the search for its own.
void found(SceneObject& target, FollowCameraController& flight);

/// Flies the content off the card or hides it, as the card allows.
void lost(SceneObject& target, FollowCameraController& flight);

/// The same for content that has only appeared after its card was lost.
void contentCameLate(SceneObject& target, FollowCameraController& flight);

} // namespace CardEvents
} // namespace orbicard
