#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>
#include <variant>

namespace orbicard {
class Bundle;
class SoundClip;
} // namespace orbicard

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// A body decoded as one of the five kinds of request, or nothing.
using ResultObject = std::variant<std::monostate, QByteArray, QString, QImage,
                                  std::shared_ptr<const SoundClip>, std::shared_ptr<const Bundle>>;

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
