// How soon the 3D preview draws a textured model of 4 MB, from the first byte of its download to
// the first frame that shows it: written plainly, and as optimisers compress it with Draco and with
// meshopt. Needs gltfpack and draco_transcoder; run it under scripts/on-virtual-display.

#include "app/OrbicardApp.h"
#include "app/Settings.h"
#include "ar/loading/StoredFile.h"
#include "frame/BasePanel.h"
#include "frame/PlatformUtils.h"
#include "platform/core/Late.h"
#include "platform/ui/UiRoot.h"
#include "screens/scan/preview/VRShowModelBundle.h"
#include "support/content/GlbBuilder.h"
#include "support/demo/DemoSite.h"
#include "support/device/TestDevice.h"

#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <span>

namespace orbicard {
namespace {

using Instant = std::chrono::steady_clock::time_point;

// 4 << 20 is 4,194,304 bytes, the size aimed at for the whole plain file: the picture takes its
// share first and the geometry fills what is left.
constexpr qint64 modelBytes = 4 << 20;
constexpr int pictureSide = 1024;
// An odd number, so that the median is a time that was really measured: of five, the third.
constexpr int rounds = 5;
// The longest wait for one variant to be drawn; past it the whole benchmark ends with an error.
constexpr std::chrono::seconds patience{30};

/// A bumpy ball with normals and texture coordinates, as many vertices as fill `bytes`, and a
/// picture of `pictureSide` pixels; the same in every run.
QByteArray texturedModel(qint64 bytes)
{
    // The picture goes in before the grid is sized, because the size of the file so far decides
    // how many vertices still fit.
    GlbBuilder glb;
    const int picture = glb.addImage(demo::DemoSite::picture(7, {pictureSide, pictureSide}));
    // The tools drop a picture whose type is not given.
    glb.set(QString("images/%1/mimeType").arg(picture), R"("image/png")");
    // Each step of the grid adds about a vertex (32 bytes) and two triangles (24 bytes).
    constexpr double bytesPerStep = 32 + 24;
    const qint64 geometry = bytes - glb.bytes().size();
    // A square grid of `steps` by `steps` cells. If 3,500,000 bytes were left, 3,500,000 / 56 =
    // 62,500 cells, so 250 steps: 251 × 251 vertices and 125,000 triangles. The extra row and
    // column, and the JSON added below, make the result approximate.
    const auto steps = std::uint32_t(std::sqrt(double(geometry) / bytesPerStep));

    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<float> uvs;
    std::vector<std::uint32_t> indices;
    // Both loops include `steps` itself. The last column lies on the first again but has u = 1
    // instead of 0; without it the last strip of cells would run the picture backwards.
    for (std::uint32_t row = 0; row <= steps; ++row) {
        const double polar = M_PI * row / steps;
        for (std::uint32_t column = 0; column <= steps; ++column) {
            const double azimuth = 2 * M_PI * column / steps;
            const float x = float(std::sin(polar) * std::cos(azimuth));
            const float y = float(std::cos(polar));
            const float z = float(std::sin(polar) * std::sin(azimuth));
            // The radius stays between 0.38 and 0.42. A whole number of waves around the ball
            // closes the seam, and at the poles the bump is zero, so that the vertices there meet
            // in one point.
            const float radius = 0.4F + 0.02F * float(std::sin(9 * polar) * std::sin(7 * azimuth));
            positions.insert(positions.end(), {x * radius, y * radius, z * radius});
            // The normals are those of the smooth ball and leave the bumps out.
            normals.insert(normals.end(), {x, y, z});
            uvs.insert(uvs.end(), {float(column) / float(steps), float(row) / float(steps)});
            // Vertices are numbered row by row. With 250 steps, row 1 and column 2 give 1 × 251 +
            // 2 = 253, with 504 below it, and the cell's triangles are 253, 504, 505 and 253, 505,
            // 254. The last row and column start no cell.
            const std::uint32_t here = row * (steps + 1) + column;
            const std::uint32_t below = here + steps + 1;
            if (row < steps && column < steps)
                indices.insert(indices.end(), {here, below, below + 1, here, below + 1, here + 1});
        }
    }
    const int position = glb.addFloats("VEC3", positions);
    // glTF requires bounds for positions. These come from the largest radius, 0.4 + 0.02, so they
    // must change along with the formula above.
    glb.set(QString("accessors/%1/min").arg(position), "[-0.42, -0.42, -0.42]");
    glb.set(QString("accessors/%1/max").arg(position), "[0.42, 0.42, 0.42]");
    const int normal = glb.addFloats("VEC3", normals);
    const int uv = glb.addFloats("VEC2", uvs);
    const int index = glb.addCorners(indices);
    glb.add("textures", QString(R"({"source": %1})").arg(picture));
    // The material names texture 0 and the mesh names material 0 by fixed index, so each has to be
    // the first in its list.
    glb.add("materials", R"({"pbrMetallicRoughness": {"baseColorTexture": {"index": 0},
        "metallicFactor": 0}})");
    const int mesh = glb.add("meshes", QString(R"({"primitives": [{"indices": %1, "material": 0,
        "attributes": {"POSITION": %2, "NORMAL": %3, "TEXCOORD_0": %4}}]})")
                                           .arg(index)
                                           .arg(position)
                                           .arg(normal)
                                           .arg(uv));
    glb.set("nodes/0/mesh", QString::number(mesh));
    return glb.bytes();
}

/// Runs a program of the system to its end; false when it is missing or fails.
bool convert(const QString& tool, QStringList arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // The -1 waits without a time limit. A program that cannot start makes the wait itself return
    // false; the exit code means something only after a normal exit, so that is asked first.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Keeps handling events while it waits, so that downloads, timers and frames go on; a plain sleep
// would stop them.
void runFor(std::chrono::milliseconds time)
{
    QEventLoop events;
    QTimer::singleShot(time, &events, &QEventLoop::quit);
    events.exec();
}

// One way of writing the model. `name` is also its card's number in the catalogue, and `file` is
// its name both on the site and in the app's store; `seconds` gains one time per round.
struct Variant {
    const char* name;
    QString file;
    std::vector<double> seconds;
};

// Writes the three files and a catalogue with one card for each, starts the app against a local
// service, then shows the cards in turn. Each time runs from the service's first piece of the
// model to the first frame swapped after the model has joined the preview's scene.
void firstFrame(benchmark::State& state)
{
    demo::DemoSite site;
    std::vector<Variant> variants{
        {"plain", "plain.glb", {}}, {"draco", "draco.glb", {}}, {"meshopt", "meshopt.glb", {}}};
    site.write("plain.glb", texturedModel(modelBytes));
    if (!convert("draco_transcoder",
                 {"-i", site.path("plain.glb"), "-o", site.path("draco.glb")}) ||
        !convert("gltfpack",
                 {"-c", "-i", site.path("plain.glb"), "-o", site.path("meshopt.glb")})) {
        state.SkipWithError("draco_transcoder and gltfpack are needed");
        return;
    }
    site.writePicture("card.jpg", 1);
    QByteArrayList cards;
    for (const Variant& variant : variants) {
        cards << QString(R"({"num": "%1", "cover": "card.jpg", "resource": {"key": "%2"}})")
                     .arg(variant.name, variant.file)
                     .toUtf8();
    }
    site.write("catalog.json",
               R"({"albums": [{"num": "A1", "detail": [)" + cards.join(',') + "]}]}");

    // The time the model's first piece was sent.
    std::atomic<Instant> firstByte;
    // Tells frames with the model from those the window swaps while it still loads. It is cleared
    // before each showing.
    std::atomic<bool> isShown = false;
    demo::DemoService service(site.options());
    service.intercept([&](const demo::ServedRequest& request, const auto& serve) {
        demo::Answer answer = serve();
        if (request.path.ends_with(".glb"))
            answer.beforePiece = [&](qint64 sent) {
                // Later pieces leave the time alone, and the next download overwrites it, so it
                // belongs to the latest model sent.
                if (sent == 0)
                    firstByte = std::chrono::steady_clock::now();
                return true;
            };
        return answer;
    });
    // The settings come from the running service, so it must exist before they are written, and
    // they must be written before the app loads them.
    site.write("settings.json", service.settings().toJson());
    FrameLoop loop;
    TestDevice device;
    device.preferences().setInteger("HideTips", 1);
    Late<OrbicardApp> app;
    app.emplace(Settings::load(site.path("settings.json")), [] { return CameraFeeds(); });
    loop.start();
    runFor(std::chrono::seconds(2));

    BasePanel& preview = app->panels().panel(UIPanelType::ShowModelPanel);
    // The main thread is blocked while the window takes over the scene, so it may be read.
    const QObject listener;
    QObject::connect(&UiRoot::current().systemWindow(), &QQuickWindow::afterSynchronizing,
                     &listener, [&] {
                         if (VRShowModelBundle::inScene().object().child(0))
                             isShown = true;
                     });
    for (auto _ : state) {
        // The variants alternate within a round, so that a slow spell of the machine does not fall
        // on one of them alone.
        for (int round = 0; round < rounds; ++round) {
            for (Variant& variant : variants) {
                // Without the stored copy the app has to download the model again; otherwise
                // `firstByte` would keep the time of an earlier download.
                QFile::remove(StoredFile::folder() + variant.file);
                isShown = false;
                Instant drawn;
                QEventLoop untilDrawn;
                // Connected before the panel is shown, so that the first frame with the model
                // cannot be missed.
                const auto swap = QObject::connect(&UiRoot::current().systemWindow(),
                                                   &QQuickWindow::frameSwapped, &untilDrawn, [&] {
                                                       if (isShown) {
                                                           drawn = std::chrono::steady_clock::now();
                                                           untilDrawn.quit();
                                                       }
                                                   });
                // Chooses the card, so it is set before the panel is shown.
                PlatformUtils::IsArImageNum = variant.name;
                preview.show();
                QTimer::singleShot(patience, &untilDrawn, &QEventLoop::quit);
                untilDrawn.exec();
                QObject::disconnect(swap);
                if (!isShown) {
                    state.SkipWithError("The preview never showed a model");
                    return;
                }
                variant.seconds.push_back(
                    std::chrono::duration<double>(drawn - firstByte.load()).count());
                // The model shown must be gone before the next round clears `isShown`, or its
                // leftover would count as the next model; hence the pause too.
                preview.hide();
                runFor(std::chrono::milliseconds(300));
            }
        }
    }

    // Takes a copy, so that sorting leaves the variant's times in order. It needs at least one
    // value, which holds because a round without a time returns early.
    const auto median = [](std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    // The plain model must stay first in `variants`: the others are divided by it, and the loop
    // below skips it.
    const double plain = median(variants[0].seconds);
    state.counters["plain_ms"] = plain * 1000;
    state.counters["plain_MB"] = double(QFile(site.path("plain.glb")).size()) / (1 << 20);
    for (const Variant& variant : std::span(variants).subspan(1)) {
        const std::string name = variant.name;
        // Below 1 is sooner than plain: 0.3 s against 0.4 s gives 0.75.
        state.counters[name + "_times_plain"] = median(variant.seconds) / plain;
        state.counters[name + "_size_share"] = double(QFile(site.path(variant.file)).size()) /
                                               double(QFile(site.path("plain.glb")).size());
    }
}

// One iteration already holds 5 × 3 = 15 showings, so the counters carry the result and not the
// time reported for the iteration.
BENCHMARK(firstFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace orbicard
