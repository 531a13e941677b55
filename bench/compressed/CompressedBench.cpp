// Peak resident memory while Draco files that ask for more than a model's memory budget are
// refused, against reading a plain model, and against the budget; the same for Draco streams with
// metadata; and the time that reading a file of Draco meshes takes at the limit of a read's work.
// Needs draco_encoder, which takes a minute and some 9 GB to write the largest of the files.

#include "common/BundleReading.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "support/content/DracoStreams.h"
#include "support/content/GlbBuilder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>

namespace orbicard {
namespace {

/// Point `index` of a wavy grid of `side` × `side` points: its position, then its normal.
std::array<float, 6> gridPoint(int side, std::int64_t index)
{
    const float x = float(index % side) / float(side);
    const float y = float(index / side) / float(side);
    return {x, y, 0.02F * std::sin(40 * x) * std::sin(30 * y), 0, 0, 1};
}

/// The two triangles of the square whose top left corner is point `here` of such a grid.
std::array<std::uint32_t, 6> gridSquare(int side, std::uint32_t here)
{
    const std::uint32_t below = here + std::uint32_t(side);
    return {here, below, here + 1, here + 1, below, below + 1};
}

/// Appends the bytes of `values` to `bytes`.
template <class Value, std::size_t count>
void append(std::vector<char>& bytes, const std::array<Value, count>& values)
{
    const auto* first = reinterpret_cast<const char*>(values.data());
    bytes.insert(bytes.end(), first, first + sizeof(values));
}

/// The grid as binary PLY, for draco_encoder, written a row at a time.
bool writePly(const QString& path, int side)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    const std::int64_t points = std::int64_t(side) * side;
    out << "ply\nformat binary_little_endian 1.0\nelement vertex " << points
        << "\nproperty float x\nproperty float y\nproperty float z\nproperty float nx\n"
           "property float ny\nproperty float nz\nelement face "
        << 2 * std::int64_t(side - 1) * (side - 1)
        << "\nproperty list uchar int vertex_indices\nend_header\n";
    std::vector<char> row;
    for (std::int64_t first = 0; first < points; first += side) {
        row.clear();
        for (std::int64_t point = first; point < first + side; ++point)
            append(row, gridPoint(side, point));
        out.write(row.data(), std::streamsize(row.size()));
    }
    for (std::int64_t first = 0; first + side < points; first += side) {
        row.clear();
        for (std::int64_t point = first; point + 1 < first + side; ++point) {
            const std::array<std::uint32_t, 6> corners = gridSquare(side, std::uint32_t(point));
            for (std::size_t face = 0; face < 6; face += 3) {
                row.push_back(3);
                append(row, std::array{corners[face], corners[face + 1], corners[face + 2]});
            }
        }
        out.write(row.data(), std::streamsize(row.size()));
    }
    return bool(out);
}

QByteArray plainBundle(int side)
{
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<std::uint32_t> corners;
    for (std::int64_t point = 0; point < std::int64_t(side) * side; ++point) {
        const std::array<float, 6> values = gridPoint(side, point);
        positions.insert(positions.end(), values.begin(), values.begin() + 3);
        normals.insert(normals.end(), values.begin() + 3, values.end());
        if (point % side + 1 < side && point / side + 1 < side) {
            const std::array<std::uint32_t, 6> square = gridSquare(side, std::uint32_t(point));
            corners.insert(corners.end(), square.begin(), square.end());
        }
    }
    GlbBuilder glb;
    const int position = glb.addFloats("VEC3", positions);
    glb.set(QString("accessors/%1/min").arg(position), "[0, 0, -0.02]");
    glb.set(QString("accessors/%1/max").arg(position), "[1, 1, 0.02]");
    const int normal = glb.addFloats("VEC3", normals);
    const int index = glb.addCorners(corners);
    glb.add("meshes", QString(R"({"primitives": [{"indices": %1,
        "attributes": {"POSITION": %2, "NORMAL": %3}}]})")
                          .arg(index)
                          .arg(position)
                          .arg(normal));
    glb.set("nodes/0/mesh", "0");
    return glb.bytes();
}

/// The Draco stream of a grid, from draco_encoder with `options`; empty when it fails.
QByteArray dracoStream(const QTemporaryDir& folder, int side,
                       const QStringList& options = {"-cl", "7"})
{
    const QString ply = folder.filePath("grid.ply");
    const QString drc = folder.filePath("grid.drc");
    if (!writePly(ply, side))
        return {};
    QProcess encoder;
    encoder.start("draco_encoder", QStringList{"-i", ply, "-o", drc} + options);
    const bool isWritten = encoder.waitForFinished(-1) &&
                           encoder.exitStatus() == QProcess::NormalExit && encoder.exitCode() == 0;
    QFile::remove(ply);
    QFile file(drc);
    return isWritten && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void refusedDracoFiles(benchmark::State& state)
{
    const QTemporaryDir folder;
    // A million points, and twice and six times what a model may show.
    constexpr int plainSide = 1000;
    const int twiceSide = int(std::ceil(std::sqrt(2.0 * double(BundleLimits::shownVertices))));
    const int sixTimesSide = int(std::ceil(std::sqrt(6.0 * double(BundleLimits::shownVertices))));
    const QByteArray plain = plainBundle(plainSide);
    const QByteArray plainStream = dracoStream(folder, plainSide);
    const QByteArray twiceStream = dracoStream(folder, twiceSide);
    const QByteArray sixTimesStream = dracoStream(folder, sixTimesSide);
    if (plainStream.isEmpty() || twiceStream.isEmpty() || sixTimesStream.isEmpty()) {
        state.SkipWithError("draco_encoder is needed, and memory for it");
        return;
    }
    const QStringList normals = {"POSITION", "NORMAL"};
    // libdraco takes about 215 bytes for each attribute described, and 190 for each part of
    // metadata.
    const auto describedAttributes = std::uint32_t(2 * BundleLimits::decodedBytes / 215);
    const int metadataParts = int(2 * BundleLimits::decodedBytes / (190 * 256));
    const struct {
        std::string name;
        QByteArray bytes;
    } files[] = {
        {"plain", plain},
        {"draco", DracoStreams::model(plainStream, qint64(plainSide) * plainSide, normals)},
        {"twice", DracoStreams::model(twiceStream, qint64(twiceSide) * twiceSide, normals)},
        {"six_times",
         DracoStreams::model(sixTimesStream, qint64(sixTimesSide) * sixTimesSide, normals)},
        // Streams of one triangle whose descriptions alone would take twice the budget.
        {"descriptions", DracoStreams::model(DracoStreams::describing({}, describedAttributes), 3)},
        {"metadata",
         DracoStreams::model(
             DracoStreams::describing(DracoStreams::metadataParts(metadataParts), 1), 3)},
    };

    std::vector<BundleReading> readings(std::size(files));
    for (auto _ : state) {
        for (std::size_t i = 0; i < std::size(files); ++i)
            readings[i] = readBundle(files[i].bytes);
    }
    const double plainPeak = readings[0].megabytes;
    const double budget = double(BundleLimits::decodedBytes) / 1e6;
    state.counters["plain_MB"] = plainPeak;
    for (std::size_t i = 0; i < std::size(files); ++i) {
        state.counters[files[i].name + "_file_MB"] = double(files[i].bytes.size()) / 1e6;
        state.counters[files[i].name + "_of_budget"] = readings[i].megabytes / budget;
        if (i > 0)
            state.counters[files[i].name + "_times_plain"] = readings[i].megabytes / plainPeak;
        std::printf("%s: %s\n", files[i].name.c_str(), readings[i].outcome.c_str());
    }
}

BENCHMARK(refusedDracoFiles)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void dracoMetadata(benchmark::State& state)
{
    const QTemporaryDir folder;
    constexpr int side = 1000;
    const QByteArray plain = plainBundle(side);
    // Written sequentially with positions as they are, 12.6 MB or more, which was once enough to
    // refuse a stream with any metadata.
    const QByteArray rawStream = dracoStream(folder, side, {"-cl", "0", "-qp", "0"});
    if (rawStream.isEmpty()) {
        state.SkipWithError("draco_encoder is needed");
        return;
    }
    const struct {
        std::string name;
        QByteArray bytes;
    } files[] = {
        {"plain", plain},
        // A hundred kilobytes: a thousand nested parts, each announcing 100,000 more.
        {"nested_metadata",
         DracoStreams::model(
             DracoStreams::describing(DracoStreams::nestedMetadata(1000, 100'000), 1), 3)},
        {"grid_with_metadata",
         DracoStreams::model(DracoStreams::withMetadata(rawStream, DracoStreams::namedMetadata(3)),
                             qint64(side) * side, {"POSITION", "NORMAL"})},
    };
    std::vector<BundleReading> readings(std::size(files));
    for (auto _ : state) {
        for (std::size_t i = 0; i < std::size(files); ++i) {
            // What the benches before left free in the process would be taken again unseen.
            malloc_trim(0);
            readings[i] = readBundle(files[i].bytes);
        }
    }
    const double plainPeak = readings[0].megabytes;
    const double budget = double(BundleLimits::decodedBytes) / 1e6;
    state.counters["plain_MB"] = plainPeak;
    for (std::size_t i = 0; i < std::size(files); ++i) {
        const std::string& name = files[i].name;
        state.counters[name + "_file_MB"] = double(files[i].bytes.size()) / 1e6;
        state.counters[name + "_MB"] = readings[i].megabytes;
        state.counters[name + "_charged_MB"] = readings[i].chargedMegabytes;
        state.counters[name + "_of_budget"] = readings[i].megabytes / budget;
        if (i > 0)
            state.counters[name + "_times_plain"] = readings[i].megabytes / plainPeak;
        std::printf("%s: %s\n", name.c_str(), readings[i].outcome.c_str());
    }
}

BENCHMARK(dracoMetadata)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// How long `read` takes, in seconds.
template <class Read>
double secondsFor(Read read)
{
    const auto start = std::chrono::steady_clock::now();
    read();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void dracoAtTheWorkLimit(benchmark::State& state)
{
    // A grid of 160,000 points whose decoding holds some 160 MB and leaves 18 MB: a model of as
    // many meshes of it as are read within the limit of a read's work, against one of them.
    constexpr int side = 400;
    const QByteArray grid = DracoStreams::grid(side, 8);
    const QStringList taken = {"POSITION", "NORMAL"};
    const auto bundle = [&](int meshes) {
        return DracoStreams::model(grid, qint64(side) * side, taken, meshes);
    };
    int most = 0;
    BundleReading atLimit;
    BundleReading past;
    double oneSeconds = 0;
    double atLimitSeconds = 0;
    double pastSeconds = 0;
    for (auto _ : state) {
        const QByteArray one = bundle(1);
        oneSeconds = secondsFor([&] { (void)readBundle(one); });
        // The most that are drawn: the work of each is the same, so the count is found by halves.
        int drawn = 1;
        int refused = 64;
        while (refused - drawn > 1) {
            const int meshes = (drawn + refused) / 2;
            (readBundle(bundle(meshes)).outcome == "drawn" ? drawn : refused) = meshes;
        }
        most = drawn;
        const QByteArray limit = bundle(most);
        atLimitSeconds = secondsFor([&] { atLimit = readBundle(limit); });
        const QByteArray beyond = bundle(most + 1);
        pastSeconds = secondsFor([&] { past = readBundle(beyond); });
    }
    state.counters["meshes_at_limit"] = most;
    state.counters["one_mesh_s"] = oneSeconds;
    state.counters["at_limit_s"] = atLimitSeconds;
    state.counters["past_limit_s"] = pastSeconds;
    state.counters["at_limit_MB"] = atLimit.megabytes;
    state.counters["at_limit_charged_MB"] = atLimit.chargedMegabytes;
    std::printf("%d meshes: %s; %d: %s\n", most, atLimit.outcome.c_str(), most + 1,
                past.outcome.c_str());
}

BENCHMARK(dracoAtTheWorkLimit)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace orbicard
