#pragma once

#include "platform/core/Tracked.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

#include <QString>

#include <memory>
#include <vector>

namespace orbicard {

/// A named node of the scene with a pose, children and components. It is owned by its parent; hold
/// it through `Weak<SceneObject>` beyond the present frame. Main thread only.
class SceneObject : public Tracked {
public:
    /// Whether a search below an object looks into inactive objects.
    enum class Reach { Active, All };

    ~SceneObject();

    [[nodiscard]] const QString& name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }

    /// Removes the object and all below it at the end of the frame.
    void destroy();

    // Hierarchy

    /// None for an object at the top of the scene.
    [[nodiscard]] SceneObject* parent() const;
    /// Makes this the last child of `parent`, or with none a top object. Keeps the local pose.
    void setParent(SceneObject* parent);
    /// Components added to an inactive child are created when it is first activated.
    SceneObject& addChild(QString name, bool active = true);
    [[nodiscard]] int childCount() const { return static_cast<int>(m_children.size()); }
    /// None when there is no child at `index`.
    [[nodiscard]] SceneObject* child(int index) const;
    [[nodiscard]] std::vector<SceneObject*> children() const;
    /// The object at a path of names below this one, such as "Session/Tracker", or none.
    [[nodiscard]] SceneObject* find(QStringView path) const;
    /// This object and those below it, parents before their children.
    [[nodiscard]] std::vector<SceneObject*> subtree(Reach reach = Reach::Active);

    [[nodiscard]] bool isActive() const { return m_isActive; }
    /// This object and all above it are active.
    [[nodiscard]] bool isActiveInScene() const;
    void setActive(bool active);

    // Pose

    [[nodiscard]] QVector3D localPosition() const { return m_position; }
    [[nodiscard]] QQuaternion localRotation() const { return m_rotation; }
    [[nodiscard]] QVector3D localEulerAngles() const { return toEuler(m_rotation); }
    [[nodiscard]] QVector3D localScale() const { return m_scale; }
    void setLocalPosition(QVector3D position) { m_position = position; }
    void setLocalRotation(QQuaternion rotation) { m_rotation = rotation; }
    void setLocalEulerAngles(QVector3D degrees) { m_rotation = fromEuler(degrees); }
    void setLocalScale(QVector3D scale) { m_scale = scale; }

    [[nodiscard]] QMatrix4x4 localMatrix() const;
    [[nodiscard]] QMatrix4x4 worldMatrix() const;
    [[nodiscard]] QVector3D worldPosition() const;
    [[nodiscard]] QQuaternion worldRotation() const;
    void setWorldPosition(QVector3D position);

    void turnAboutOwnAxis(QVector3D axis, float degrees);
    void turnAboutWorldAxis(QVector3D axis, float degrees);

    // Components

    template <class T, class... Args>
    T& addComponent(Args&&... args)
    {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& adopt(std::unique_ptr<Component> component);

    /// The first component of that type on this object, or none.
    template <class T>
    [[nodiscard]] T* component() const
    {
        for (const auto& each : m_components) {
            if (auto* match = dynamic_cast<T*>(each.get()))
                return match;
        }
        return nullptr;
    }

    /// Those on this object and below it, in the order of `subtree`.
    template <class T>
    [[nodiscard]] std::vector<T*> componentsBelow(Reach reach = Reach::Active)
    {
        std::vector<T*> found;
        for (const SceneObject* object : subtree(reach)) {
            for (const auto& each : object->m_components) {
                if (auto* match = dynamic_cast<T*>(each.get()))
                    found.push_back(match);
            }
        }
        return found;
    }

    template <class T>
    [[nodiscard]] T* componentBelow(Reach reach = Reach::Active)
    {
        const std::vector<T*> found = componentsBelow<T>(reach);
        return found.empty() ? nullptr : found.front();
    }

    /// The nearest on this object or above it, or none.
    template <class T>
    [[nodiscard]] T* componentAbove() const
    {
        T* own = component<T>();
        return own || !m_parent ? own : m_parent->componentAbove<T>();
    }

private:
    friend class Scene;

    SceneObject(QString name, SceneObject* parent, bool active);

    void updateComponents();
    void destroyNow();
    std::unique_ptr<SceneObject> detach();

    QString m_name;
    SceneObject* m_parent;
    bool m_isActive;
    QVector3D m_position;
    QQuaternion m_rotation;
    QVector3D m_scale = unitScale;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<SceneObject>> m_children;
};

} // namespace orbicard
