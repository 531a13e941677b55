/*
 * Keeps a tree in which each object owns its children and components and knows its parent by a
 * plain pointer. Moving an object or switching it on or off goes through `updateComponents`, which
 * creates the components concerned and then updates whether they run. World poses are not stored
 * but worked out on each call by climbing to the top, so moving a parent needs no update below it.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Scene.h"

#include <algorithm>

namespace orbicard {

SceneObject::SceneObject(QString name, SceneObject* parent, bool active)
    : m_name(std::move(name)), m_parent(parent), m_isActive(active)
{
}

SceneObject::~SceneObject()
{
    endLife();
}

void SceneObject::destroy()
{
    Scene::current().destroyLater(*this);
}

void SceneObject::destroyNow()
{
    // Inactive components finish too, and all do so while the tree is still whole. Dropping the
    // pointer that `detach` returns then deletes this object, so nothing may follow that call.
    for (Component* component : componentsBelow<Component>(Reach::All))
        component->finish();
    detach();
}

std::unique_ptr<SceneObject> SceneObject::detach()
{
    auto& siblings = m_parent->m_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

SceneObject* SceneObject::parent() const
{
    // The scene's unnamed root, the only object with no parent, is not shown to callers.
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

void SceneObject::setParent(SceneObject* parent)
{
    if (!parent)
        parent = &Scene::current().root();
    // Checked before anything moves, so a throw leaves the tree as it was. The walk starts at
    // `parent` itself, which also refuses an object as its own parent.
    for (const SceneObject* above = parent; above; above = above->m_parent) {
        if (above == this)
            throw std::logic_error("a scene object cannot be put below itself");
    }
    parent->m_children.push_back(detach());
    m_parent = parent;
    updateComponents();
}

SceneObject& SceneObject::addChild(QString name, bool active)
{
    return *m_children.emplace_back(new SceneObject(std::move(name), this, active));
}

SceneObject* SceneObject::child(int index) const
{
    return index >= 0 && index < childCount() ? m_children[index].get() : nullptr;
}

std::vector<SceneObject*> SceneObject::children() const
{
    std::vector<SceneObject*> all(m_children.size());
    std::ranges::transform(m_children, all.begin(), &std::unique_ptr<SceneObject>::get);
    return all;
}

SceneObject* SceneObject::find(QStringView path) const
{
    const qsizetype slash = path.indexOf('/');
    const QStringView name = slash < 0 ? path : path.first(slash);
    for (const auto& child : m_children) {
        if (child->m_name != name)
            continue;
        // Siblings may share a name: for "A/B", when the first "A" has no "B", the search goes on
        // to the next "A".
        if (SceneObject* found = slash < 0 ? child.get() : child->find(path.sliced(slash + 1)))
            return found;
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::subtree(Reach reach)
{
    std::vector<SceneObject*> found;
    for (std::vector<SceneObject*> pending{this}; !pending.empty();) {
        SceneObject* object = found.emplace_back(pending.back());
        pending.pop_back();
        // Pushed last to first, so that they are popped first to last: children A, with A1 below
        // it, and B give this, A, A1, B. With `Reach::Active` an inactive child cuts off its whole
        // branch, but the starting object is included even when inactive.
        for (int i = object->childCount() - 1; i >= 0; --i) {
            if (reach == Reach::All || object->child(i)->m_isActive)
                pending.push_back(object->child(i));
        }
    }
    return found;
}

bool SceneObject::isActiveInScene() const
{
    return m_isActive && (!m_parent || m_parent->isActiveInScene());
}

void SceneObject::setActive(bool active)
{
    if (std::exchange(m_isActive, active) != active)
        updateComponents();
}

void SceneObject::updateComponents()
{
    // All are created before any runs, so a running component finds its neighbours ready.
    const std::vector<Component*> components = componentsBelow<Component>();
    for (Component* component : components)
        component->create();
    for (Component* component : components)
        component->updateRunning();
}

Component& SceneObject::adopt(std::unique_ptr<Component> component)
{
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_object = this;
    added.create();
    added.updateRunning();
    return added;
}

QMatrix4x4 SceneObject::localMatrix() const
{
    // Qt multiplies each step on the right, so a point is scaled first, then turned, then moved:
    // with scale 2, no turn and position (1, 0, 0), the point (1, 0, 0) goes to (3, 0, 0).
    QMatrix4x4 matrix;
    matrix.translate(m_position);
    matrix.rotate(m_rotation);
    matrix.scale(m_scale);
    return matrix;
}

QMatrix4x4 SceneObject::worldMatrix() const
{
    return parent() ? m_parent->worldMatrix() * localMatrix() : localMatrix();
}

QVector3D SceneObject::worldPosition() const
{
    return worldMatrix().column(3).toVector3D();
}

QQuaternion SceneObject::worldRotation() const
{
    return parent() ? m_parent->worldRotation() * m_rotation : m_rotation;
}

void SceneObject::setWorldPosition(QVector3D position)
{
    // An unturned top parent at (2, 0, 0) with scale 2 makes world (6, 0, 0) local (2, 0, 0).
    m_position = parent() ? m_parent->worldMatrix().inverted().map(position) : position;
}

void SceneObject::turnAboutOwnAxis(QVector3D axis, float degrees)
{
    m_rotation = (m_rotation * QQuaternion::fromAxisAndAngle(axis, degrees)).normalized();
}

void SceneObject::turnAboutWorldAxis(QVector3D axis, float degrees)
{
    // Turning about the world axis as seen in the object's own axes equals turning its world
    // rotation about `axis`.
    turnAboutOwnAxis(worldRotation().inverted().rotatedVector(axis), degrees);
}

} // namespace orbicard
