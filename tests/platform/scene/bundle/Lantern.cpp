/*
 * Reads a whole model from the program's built-in resources: "draco" opens
 * ":/bundle/Glb/lantern-draco.glb", and a name without a file throws.
 */
#include "Lantern.h"

#include <QFile>

#include <stdexcept>

namespace orbicard {

QByteArray lantern(const QString& copy)
{
    QFile file(":/bundle/Glb/lantern" + (copy.isEmpty() ? "" : "-" + copy) + ".glb");
    if (!file.open(QIODevice::ReadOnly))
        throw std::invalid_argument("no such lantern: " + copy.toStdString());
    return file.readAll();
}

} // namespace orbicard
