#pragma once

#include <QImage>

#include <functional>

namespace orbicard::demo {

/// A loop of 32-bit pictures, all of one even size: the picture at a phase from 0 up to 1.
using Film = std::function<QImage(double)>;

struct Encoding {
    double seconds = 0;
    int framesPerSecond = 24;
    int coarseness = 26; ///< H.264's constant rate factor.
    QString soundtrack;  ///< The path of a sound file, if any.
};

/// Writes one loop of `film` as an H.264 MP4.
void writeVideo(const QString& path, const Film& film, const Encoding& encoding);

/// A film with transparency as an opaque one twice as wide: colour on the left, matte on the right.
Film besideItsMatte(Film film);

} // namespace orbicard::demo
