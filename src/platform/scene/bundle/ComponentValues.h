#pragma once

#include "platform/media/SoundClip.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/content/Material.h"
#include "platform/scene/content/Motion.h"

#include <QJsonObject>
#include <QStringList>

namespace orbicard {

struct BundleContents;

/// The editor values that a bundle gives one component, for its constructor to read; do not keep
/// it. Nothing here fails: a value that is missing, of another kind or out of range reads as the
/// fallback or as none, and is left out of a list of references.
class ComponentValues {
public:
    /// `objects` has the object made for each node of `contents`, or null.
    ComponentValues(QJsonObject values, const BundleContents& contents,
                    const std::vector<SceneObject*>& objects);

    [[nodiscard]] bool flag(QStringView field, bool fallback = false) const;
    [[nodiscard]] int integer(QStringView field, int fallback = 0) const;
    /// Always finite.
    [[nodiscard]] float number(QStringView field, float fallback = 0) const;
    [[nodiscard]] QString text(QStringView field, const QString& fallback = {}) const;
    /// An entry that is no text reads as "", so that the others keep their places.
    [[nodiscard]] QStringList texts(QStringView field) const;

    [[nodiscard]] SceneObject* object(QStringView field) const;
    [[nodiscard]] std::vector<SceneObject*> objects(QStringView field) const;

    /// The `MeshView`, `SoundSource`, `VideoSource` or `MotionPlayer` on the node that the field
    /// names. These exist before any registered component is made.
    template <class T>
    [[nodiscard]] T* component(QStringView field) const
    {
        const SceneObject* holder = object(field);
        return holder ? holder->component<T>() : nullptr;
    }

    [[nodiscard]] std::vector<Texture> textures(QStringView field) const;
    [[nodiscard]] SoundClipPtr sound(QStringView field) const;
    [[nodiscard]] Material material(QStringView field) const;
    /// All of the bundle's when the field is missing.
    [[nodiscard]] std::vector<MotionPtr> motions(QStringView field) const;

private:
    QJsonObject m_values;
    const BundleContents& m_contents;
    const std::vector<SceneObject*>& m_objects;
};

} // namespace orbicard
