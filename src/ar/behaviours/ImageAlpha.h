#pragma once

#include "platform/scene/Component.h"

namespace orbicard {

class ComponentValues;
class MeshView;

/// Fades the material of its object out and in, without end.
class ImageAlpha : public Component {
public:
    explicit ImageAlpha(const ComponentValues& values);

private:
    void onFirstFrame() override;
    void onFrame() override;

    Weak<MeshView> image;
    float colorA = 1;
    /// It is fading out.
    bool IsColorA = false;
    /// Change of alpha a second.
    float speet;
};

} // namespace orbicard
