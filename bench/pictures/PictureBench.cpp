// Peak resident memory while a model of one large picture, or of many, is read, in each format that
// the reader decodes its own way, against the most that the reader charged at once and against a
// model's budget; and how long files of more large pictures than a read's work allows take.

#include "common/BundleReading.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "support/content/GlbBuilder.h"
#include "support/content/TestMedia.h"

#include <QBuffer>
#include <QImageWriter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace orbicard {
namespace {

/// Three bits that look random, for the point (`x`, `y`).
std::uint32_t noiseAt(int x, int y)
{
    std::uint32_t hash = std::uint32_t(x) * 0x9E37'79B1U + std::uint32_t(y) * 0x85EB'CA77U;
    hash = (hash ^ (hash >> 15)) * 0x2C1B'3C6DU;
    return (hash ^ (hash >> 12)) >> 29;
}

/// A picture of gradients with a little noise, which its encoders compress less than flat colours
/// and about as much as a painted texture. Its transparency, where it has one, is a gradient too.
QImage texture(int side, QImage::Format format)
{
    QImage image(side, side, format);
    for (int y = 0; y < side; ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const std::uint32_t noise = noiseAt(x, y);
            const int across = x * 248 / side;
            const int down = y * 248 / side;
            pixel[x] = qRgba(int(across + noise), int(down + noise), int((across + down) / 2),
                             255 - down / 2);
        }
    }
    return image;
}

/// A palette picture of the same pattern, in 256 greens.
QImage paletteTexture(int side)
{
    QImage image(side, side, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int index = 0; index < 256; ++index)
        palette.append(qRgb(index / 2, index, 255 - index));
    image.setColorTable(palette);
    for (int y = 0; y < side; ++y) {
        uchar* pixel = image.scanLine(y);
        for (int x = 0; x < side; ++x)
            pixel[x] = uchar((x + y) * 248 / (2 * side) + int(noiseAt(x, y)));
    }
    return image;
}

QByteArray written(const QImage& image, const char* format, int quality = -1,
                   bool isProgressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(isProgressive);
    return writer.write(image) ? bytes : QByteArray();
}

const struct {
    const char* name;
    QByteArray (*write)(int side);
} formats[] = {
    {"PNG", [](int side) { return written(texture(side, QImage::Format_RGB32), "PNG"); }},
    {"PNG with transparency",
     [](int side) { return written(texture(side, QImage::Format_ARGB32), "PNG"); }},
    {"interlaced PNG", [](int side) { return interlacedPng(texture(side, QImage::Format_RGB32)); }},
    {"grey PNG",
     [](int side) {
         return written(
             texture(side, QImage::Format_RGB32).convertToFormat(QImage::Format_Grayscale8), "PNG");
     }},
    {"palette PNG", [](int side) { return written(paletteTexture(side), "PNG"); }},
    {"16-bit PNG",
     [](int side) {
         return written(texture(side, QImage::Format_RGB32).convertToFormat(QImage::Format_RGBX64),
                        "PNG");
     }},
    {"JPEG", [](int side) { return written(texture(side, QImage::Format_RGB32), "JPEG"); }},
    {"grey JPEG",
     [](int side) {
         return written(
             texture(side, QImage::Format_RGB32).convertToFormat(QImage::Format_Grayscale8),
             "JPEG");
     }},
    {"progressive JPEG",
     [](int side) { return written(texture(side, QImage::Format_RGB32), "JPEG", -1, true); }},
    {"WebP", [](int side) { return written(texture(side, QImage::Format_RGB32), "WEBP"); }},
    {"WebP with transparency",
     [](int side) { return written(texture(side, QImage::Format_ARGB32), "WEBP"); }},
    // Qt writes WebP losslessly at the highest quality.
    {"lossless WebP",
     [](int side) { return written(texture(side, QImage::Format_RGB32), "WEBP", 100); }},
};

/// A model of one square, which shows `picture` unless it is empty.
QByteArray squareShowing(const QByteArray& picture)
{
    GlbBuilder glb;
    glb.addSquare({}, R"(, "material": 0)");
    glb.add("nodes", R"({"mesh": 0})");
    if (picture.isEmpty()) {
        glb.set("materials", R"([{"pbrMetallicRoughness": {}}])");
        return glb.bytes();
    }
    glb.add("images", QString(R"({"bufferView": %1})").arg(glb.addView(picture)));
    glb.set("textures", R"([{"source": 0}])");
    glb.set("materials", R"([{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}])");
    return glb.bytes();
}

/// A model of one square with `count` copies of `picture`, each its own image of its own texture,
/// the first of which the square shows.
QByteArray squareWithPictures(const QByteArray& picture, int count)
{
    GlbBuilder glb = GlbBuilder::read(squareShowing(picture));
    const int view = glb.json()["images"][0]["bufferView"].toInt();
    QStringList textures;
    for (int image = 0; image < count; ++image) {
        if (image > 0)
            glb.add("images", QString(R"({"bufferView": %1})").arg(view));
        textures.append(QString(R"({"source": %1})").arg(image));
    }
    glb.set("textures", "[" + textures.join(',') + "]");
    return glb.bytes();
}

void readPicture(benchmark::State& state)
{
    const auto& format = formats[state.range(0)];
    const QByteArray picture = format.write(int(state.range(1)));
    if (picture.isEmpty()) {
        state.SkipWithError("Qt cannot write it here");
        return;
    }
    const QByteArray model = squareShowing(picture);
    // The first picture of a format loads its reader's libraries, which then stay.
    (void)readBundle(squareShowing(format.write(64)));

    BundleReading reading;
    for (auto _ : state)
        reading = readBundle(model);
    state.counters["file_MB"] = double(picture.size()) / 1e6;
    state.counters["peak_MB"] = reading.megabytes;
    state.counters["charged_MB"] = reading.chargedMegabytes;
    if (reading.chargedMegabytes > 0)
        state.counters["peak_per_charge"] = reading.megabytes / reading.chargedMegabytes;
    state.counters["charge_of_budget"] =
        reading.chargedMegabytes * 1e6 / double(BundleLimits::decodedBytes);
    state.SetLabel(std::string(format.name) + ": " + reading.outcome);
}

BENCHMARK(readPicture)
    ->ArgNames({"format", "side"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(formats) - 1, 1), {4096, 8192}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// A model of many large pictures, each of its own texture: its peak memory above that of the
/// same model without pictures, against what the reader charged at most at once and against the
/// budget, how many pictures are drawn, and how long the read takes. Its pictures are decoded one
/// after another, so the peak is what those already read keep and what one decoding holds.
void readPictures(benchmark::State& state)
{
    const auto& format = formats[state.range(0)];
    const QByteArray picture = format.write(int(state.range(1)));
    const int count = int(state.range(2));
    if (picture.isEmpty()) {
        state.SkipWithError("Qt cannot write it here");
        return;
    }
    const QByteArray model = squareWithPictures(picture, count);
    (void)readBundle(squareShowing(format.write(64)));
    const double plain = readBundle(squareShowing({})).megabytes;

    BundleReading reading;
    for (auto _ : state)
        reading = readBundle(model);
    const double peak = std::max(reading.megabytes - plain, 0.0);
    state.counters["file_MB"] = double(model.size()) / 1e6;
    state.counters["drawn"] =
        reading.outcome.starts_with("refused") ? 0 : count - reading.lostPictures;
    state.counters["peak_MB"] = peak;
    state.counters["charged_MB"] = reading.chargedMegabytes;
    if (reading.chargedMegabytes > 0)
        state.counters["peak_per_charge"] = peak / reading.chargedMegabytes;
    state.counters["peak_of_budget"] = peak * 1e6 / double(BundleLimits::decodedBytes);
    state.SetLabel(std::string(format.name) + ": " + reading.outcome);
}

BENCHMARK(readPictures)
    ->ArgNames({"format", "side", "count"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(formats) - 1, 1), {4096}, {12, 20}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Files of more large pictures than a model's work allows, of the kinds that take longest to read
/// for what they are charged, each read until its pictures are lost for the time that they take or
/// for the memory that those read keep.
void readPicturesPastTheLimits(benchmark::State& state)
{
    readPictures(state);
}

BENCHMARK(readPicturesPastTheLimits)
    ->ArgNames({"format", "side", "count"})
    // PNG, interlaced, grey and 16-bit PNG, progressive JPEG, lossless WebP and JPEG.
    ->Args({0, 8192, 40})
    ->Args({0, 4096, 60})
    ->Args({2, 4096, 40})
    ->Args({3, 4096, 60})
    ->Args({5, 4096, 40})
    ->Args({8, 8192, 30})
    ->Args({11, 4096, 40})
    ->Args({6, 8192, 80})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orbicard
