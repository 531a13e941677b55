#pragma once

#include "ar/behaviours/Path.h"
#include "platform/scene/SceneObject.h"

#include <optional>

namespace orbicard {

class ComponentValues;

/// Moves its object at an even speed onto a path and along it, facing the way it goes. The path is
/// fixed to the object's parent, so it goes wherever the content does.
class MoveByPath : public Component {
public:
    explicit MoveByPath(const ComponentValues& values);

private:
    void onFirstFrame() override;
    void onFrame() override;

    std::vector<Weak<SceneObject>> paths;
    /// Units a second.
    float speed;
    /// "loop" starts again at the end; anything else stops there.
    QString loopType;

    std::optional<Path> m_approach;
    std::optional<Path> m_path;
    /// Along the path; negative during the approach.
    float m_distance = 0;
};

} // namespace orbicard
