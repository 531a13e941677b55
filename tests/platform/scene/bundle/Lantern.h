#pragma once

#include <QByteArray>
#include <QString>

namespace orbicard {

/// The lantern of Glb/make-files as it is, or the `copy` of it that an optimiser or a converter
/// wrote, such as "draco".
[[nodiscard]] QByteArray lantern(const QString& copy = {});

} // namespace orbicard
