/*
 * Keeps one program-wide table from component type names to factories, which `Instantiation`
 * consults.
 */
#include "platform/scene/bundle/ComponentRegistry.h"

#include <QHash>

namespace orbicard {
namespace {

QHash<QString, ComponentRegistry::Factory>& factories()
{
    // Built on first use, so it is ready even for registrations during static initialisation.
    static QHash<QString, ComponentRegistry::Factory> byType;
    return byType;
}

} // namespace

void ComponentRegistry::add(const QString& type, Factory factory)
{
    factories().insert(type, factory);
}

ComponentRegistry::Factory ComponentRegistry::find(const QString& type)
{
    return factories().value(type);
}

} // namespace orbicard
