#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace orbicard::demo {

/// One channel of samples from −1 to 1.
using Sound = std::vector<float>;
constexpr int sampleRate = 22050;

Sound spokenChinese(const QString& text);
Sound spokenEnglish(const QString& text);

/// A rising run on a zither, two seconds long.
Sound zitherRun();
/// One stroke on a bronze bell.
Sound bellStroke();
/// A second of quiet, then a splash and its bubbles.
Sound splash();
/// A string of firecrackers; loops.
Sound firecrackers();
/// A rocket's whistle and bang; loops.
Sound skyRocket();
/// A space probe's soft beeps; loops.
Sound beacon();

QByteArray mp3(const Sound& sound);

} // namespace orbicard::demo
