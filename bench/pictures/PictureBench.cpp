// Peak resident memory while a model of one large picture is read, in each format that the reader
// decodes its own way, against what the reader charges the picture and against a model's budget.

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
    const qint64 withoutPicture = readBundle(squareShowing({})).decodedBytes;

    BundleReading reading;
    for (auto _ : state)
        reading = readBundle(model);
    const double charged = double(reading.decodedBytes - withoutPicture) / 1e6;
    state.counters["file_MB"] = double(picture.size()) / 1e6;
    state.counters["peak_MB"] = reading.megabytes;
    state.counters["charged_MB"] = charged;
    if (charged > 0)
        state.counters["peak_per_charge"] = reading.megabytes / charged;
    state.counters["charge_of_budget"] = charged * 1e6 / double(BundleLimits::decodedBytes);
    state.SetLabel(std::string(format.name) + ": " + reading.outcome);
}

BENCHMARK(readPicture)
    ->ArgNames({"format", "side"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(formats) - 1, 1), {4096, 8192}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orbicard
