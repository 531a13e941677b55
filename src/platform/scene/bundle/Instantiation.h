#pragma once

namespace orbicard {

class SceneObject;
struct BundleContents;

/// Makes the scene objects and components that `contents` describes; see `Bundle::instantiate`.
SceneObject& instantiate(const BundleContents& contents, SceneObject* parent);

} // namespace orbicard
