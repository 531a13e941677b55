#pragma once

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace orbicard::demo {

/// A colour that is cheap to compute with for every pixel. Channels run from 0 to 1, in sRGB.
struct Colour {
    double r = 0, g = 0, b = 0, a = 0;

    constexpr Colour() = default;
    constexpr Colour(double red, double green, double blue, double alpha)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    /// An opaque colour from 0xRRGGBB.
    constexpr Colour(int rgb)
        : Colour((rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0, 1)
    {
    }
    static constexpr Colour of(QRgb pixel)
    {
        return Colour(static_cast<int>(pixel & 0xffffff)).faded(qAlpha(pixel) / 255.0);
    }

    constexpr Colour faded(double opacity) const { return {r, g, b, a * opacity}; }
    constexpr Colour lit(double light) const { return {r * light, g * light, b * light, a}; }
    constexpr QRgb pixel() const { return qRgba(byte(r), byte(g), byte(b), byte(a)); }
    operator QColor() const { return QColor::fromRgba(pixel()); }
    operator QBrush() const { return QColor::fromRgba(pixel()); }

private:
    static constexpr int byte(double value)
    {
        // Never negative, so adding a half rounds it, and more cheaply than a call of std::lround
        // for every channel of every pixel.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<int>(std::clamp(value, 0.0, 1.0) * 255 + 0.5);
    }
};

/// `from` at 0, `to` at 1, and no further.
constexpr Colour mix(Colour from, Colour to, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

/// The colour at `t` of a ramp whose stops are evenly spread from 0 to 1.
constexpr Colour ramp(std::initializer_list<Colour> stops, double t)
{
    const double at = std::clamp(t, 0.0, 0.9999) * static_cast<double>(stops.size() - 1);
    const int index = static_cast<int>(at);
    return mix(stops.begin()[index], stops.begin()[index + 1], at - index);
}

/// Eases from 0 where `x` is `from` to 1 where it is `to`; either may be the larger.
constexpr double ease(double from, double to, double x)
{
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

namespace pigment {
constexpr Colour none{};
constexpr Colour black = 0x000000;
constexpr Colour white = 0xffffff;
constexpr Colour paper = 0xf6efdf;
constexpr Colour ink = 0x1c1f20;
constexpr Colour gold = 0xe6c37a;
constexpr Colour cinnabar = 0xbf3a26;
constexpr Colour cobalt = 0x1b3a8a;
} // namespace pigment

} // namespace orbicard::demo
