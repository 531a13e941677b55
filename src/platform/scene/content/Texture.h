#pragma once

#include <QImage>
#include <QTransform>

namespace orbicard {

/// A picture and how it is sampled; (0, 0) is its top left. Copies share the pixels.
struct Texture {
    enum class Wrap { Repeat, Clamp, Mirror };

    /// Null for no texture.
    QImage image;
    Wrap wrapU = Wrap::Clamp;
    Wrap wrapV = Wrap::Clamp;
    /// Off shows enlarged pixels as squares.
    bool isSmooth = true;
    /// Keeps fine patterns calm at a distance, but is too dear for pictures that keep changing.
    bool hasMipmaps = false;
    /// Which of a mesh's sets of texture coordinates places the picture: 0 or 1.
    int coordinateSet = 0;
    /// Takes those coordinates to the picture's, in which (1, 1) is its bottom right.
    QTransform placing;

    explicit operator bool() const { return !image.isNull(); }

    /// Compares which picture it is, not the pixels.
    bool operator==(const Texture& other) const
    {
        return image.cacheKey() == other.image.cacheKey() && wrapU == other.wrapU &&
               wrapV == other.wrapV && isSmooth == other.isSmooth &&
               hasMipmaps == other.hasMipmaps && coordinateSet == other.coordinateSet &&
               placing == other.placing;
    }
};

} // namespace orbicard
