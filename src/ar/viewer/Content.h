#pragma once

#include "platform/scene/SceneObject.h"

namespace orbicard {

class Bundle;
class SoundSource;

/// The structure that every content object has (see docs/bundles.md). Content comes from outside,
/// so any part may be missing; a missing part, like any part of no content, reads as none.
namespace Content {

/// The root's children, in order.
enum class Part { Model, ChineseVoice, EnglishVoice, IntroSound, Intro };

[[nodiscard]] SceneObject* part(const SceneObject* root, Part part);
[[nodiscard]] SoundSource* sound(const SceneObject* root, Part part);

/// Makes the bundle's content below `parent`. Its root is sure to carry a `DestroyModelPrefab` and
/// a `TrackerObjectManager`, even if the bundle left them out.
SceneObject& instantiate(const Bundle& bundle, SceneObject& parent);

/// Both leave alone a source that is none or already as wanted.
void ensurePlaying(SoundSource* source);
void ensurePaused(SoundSource* source);

} // namespace Content
} // namespace orbicard
