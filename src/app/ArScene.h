#pragma once

namespace orbicard {

class Scene;
struct VisionSettings;

/// Makes the object "3D" with everything that scanning and the 3D preview need, the camera off.
void buildArScene(Scene& scene, VisionSettings vision);

} // namespace orbicard
