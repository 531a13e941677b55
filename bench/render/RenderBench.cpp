// What drawing costs in a window of 540 × 960 with a new 720p camera picture in every frame, and
// whether memory grows as content is swapped. Run it under scripts/on-virtual-display.

#include "platform/core/Log.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ViewCamera.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "platform/scene/content/MeshView.h"
#include "support/content/GlbBuilder.h"
#include "support/content/TestMedia.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace orbicard {
namespace {

class Scanner {
public:
    Scanner()
    {
        m_window.resize(m_scene.screenSize());
        m_window.show();
        (void)QTest::qWaitForWindowExposed(&m_window);
        card.setLocalPosition({0, 0, 2.2F});
        card.setLocalEulerAngles({30, 0, 0});
    }

    /// Runs one frame and returns how long it took to reach the screen.
    Seconds drawFrame()
    {
        const Seconds start = Clock::elapsed();
        m_scene.mainCamera().setBackdrop(m_pictures[m_loop.frame() % 2]);
        card.turnAboutOwnAxis(zAxis, 0.4F);
        m_loop.step();
        QEventLoop untilDrawn;
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, &untilDrawn, &QEventLoop::quit);
        QEvent now(QEvent::UpdateRequest); // Left to itself, Qt would idle a few milliseconds.
        QCoreApplication::postEvent(&m_window, now.clone());
        untilDrawn.exec();
        return Clock::elapsed() - start;
    }

    /// Draws a frame for things to settle, then `count` frames, each after `change` with its
    /// number, and returns how long those took on average.
    Seconds meanFrame(int count, const std::function<void(int frame)>& change)
    {
        drawFrame();
        Seconds total{};
        for (int frame = 0; frame < count; ++frame) {
            change(frame);
            total += drawFrame();
        }
        return total / count;
    }

private:
    FrameLoop m_loop;
    Scene m_scene;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    SceneRenderer m_renderer{m_engine, m_window.contentItem(), m_window.contentItem()};
    std::array<QImage, 2> m_pictures{quadrants({1280, 720}), quadrants({1280, 720}, Qt::gray)};

public:
    SceneObject& card = m_scene.create("Card");
};

/// About 20 000 triangles at 100 `steps`, 0.8 of a card across; with `targets`, each of which
/// moves every vertex, and bends every normal where `bendsNormals`.
MeshPtr ball(int targets = 0, std::uint32_t steps = 100, bool bendsNormals = false)
{
    Mesh::Part part;
    for (std::uint32_t row = 0; row <= steps; ++row) {
        for (std::uint32_t column = 0; column <= steps; ++column) {
            const QVector2D uv = QVector2D(float(column), float(row)) / steps;
            const QVector3D normal = fromEuler({180 * uv.y() - 90, -360 * uv.x(), 0}) * zAxis;
            const auto here = std::uint32_t(part.vertices.size());
            part.vertices.push_back({normal * 0.4F, normal, uv});
            const std::uint32_t below = here + steps + 1;
            if (row < steps && column < steps)
                part.indices.insert(part.indices.end(),
                                    {here, below, below + 1, here, below + 1, here + 1});
        }
    }
    for (int target = 0; target < targets; ++target) {
        Mesh::MorphTarget& moves = part.targets.emplace_back();
        for (const Mesh::Vertex& vertex : part.vertices)
            moves.positions.push_back(vertex.normal * 0.1F * float(target + 1));
        if (bendsNormals)
            moves.normals.assign(part.vertices.size(), QVector3D(0.01F, 0, 0));
    }
    return std::make_shared<Mesh>(std::vector{std::move(part)}, std::vector<float>(targets));
}

/// What changes in the content from one frame to the next.
enum class Change { Nothing, Picture, Shape };

/// Turns with and without what is measured alternate, so that both meet the same load. `turn`
/// draws one and returns its mean frame; this returns the means without and with.
std::pair<Seconds, Seconds> inTurns(benchmark::State& state,
                                    const std::function<Seconds(bool with)>& turn)
{
    Seconds without{};
    Seconds with{};
    for (auto _ : state) {
        without += turn(false);
        const Seconds frame = turn(true);
        with += frame;
        state.SetIterationTime(frame.count());
    }
    const auto iterations = double(state.iterations());
    return {without / iterations, with / iterations};
}

/// Frames with the content take turns with frames without it.
void drawing(benchmark::State& state, const MeshPtr& mesh, const Material& material, Change change)
{
    constexpr Seconds cameraFrame{1.0 / 30};
    Scanner scanner;
    auto& view = scanner.card.addComponent<MeshView>(mesh, std::vector{material});
    const auto [bare, full] = inTurns(state, [&](bool shown) {
        view.setEnabled(shown);
        return scanner.meanFrame(20, [&](int frame) {
            if (change == Change::Picture)
                view.material().mainTexture.image = material.mainTexture.image.copy();
            for (std::size_t target = 0; change == Change::Shape && target < 2; ++target)
                view.setWeight(target, float(frame % 5) / 4);
        });
    });
    state.counters["times_picture_alone"] = full / bare;
    state.counters["share_of_camera_frame"] = full / cameraFrame;
}

/// Frames in which every weight of the model's morph targets changes take turns with frames in
/// which the same model stands still.
void morphing(benchmark::State& state, const MeshPtr& mesh)
{
    Scanner scanner;
    auto& view = scanner.card.addComponent<MeshView>(mesh);
    const auto [still, moving] = inTurns(state, [&](bool moves) {
        return scanner.meanFrame(10, [&](int frame) {
            for (std::size_t target = 0; moves && target < mesh->weights().size(); ++target)
                view.setWeight(target, float((std::size_t(frame) + target) % 5 + 1) / 8);
        });
    });
    state.counters["still_ms"] = still.count() * 1000;
    state.counters["times_still_model"] = moving / still;
}

/// The heap swings by megabytes as caches fill and empty, so this compares its low-water marks in
/// the second and the last quarter of the run.
void measureGrowth(benchmark::State& state, const std::function<void()>& round)
{
    std::vector<double> heap;
    heap.reserve(state.max_iterations);
    for (auto _ : state) {
        round();
        heap.push_back(double(mallinfo2().uordblks + mallinfo2().hblkhd));
    }
    const auto quarter = std::ssize(heap) / 4;
    const auto lowest = [&](int nth) {
        return *std::min_element(heap.begin() + nth * quarter, heap.begin() + (nth + 1) * quarter);
    };
    state.counters["bytes_kept_per_round"] = (lowest(3) - lowest(1)) / double(2 * quarter);
}

void swappingContent(benchmark::State& state)
{
    GlbBuilder glb = flagBundle();
    glb.set("textures/0/source", QString::number(glb.addImage(quadrants({512, 512}))));
    Scanner scanner;
    const auto swap = [&, bytes = glb.bytes()] {
        SceneObject& content = Bundle::parse(bytes).instantiate(&scanner.card);
        scanner.drawFrame();
        content.destroy();
        scanner.drawFrame();
        scanner.drawFrame();
    };
    measureGrowth(state, swap);
}

void playingVideo(benchmark::State& state)
{
    Scanner scanner;
    auto& view = scanner.card.addComponent<MeshView>(Mesh::rectangle({1, 1}));
    measureGrowth(state, [&] {
        view.material().mainTexture = {quadrants({320, 240})};
        scanner.drawFrame();
    });
}

void addDrawing(const char* name, const MeshPtr& mesh, const Material& material,
                Change change = Change::Nothing)
{
    benchmark::RegisterBenchmark(name, drawing, mesh, material, change)
        ->Iterations(6)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void addBenchmarks()
{
    const Texture paint{.image = quadrants({1024, 1024}), .hasMipmaps = true};
    addDrawing("painted model", ball(), {.mainTexture = paint});
    addDrawing("model with every map", ball(), {.mainTexture = paint, .normalTexture = paint});
    addDrawing("painted model that morphs in every frame", ball(2), {.mainTexture = paint},
               Change::Shape);
    addDrawing("transparent video", Mesh::rectangle({1, 1.33}),
               {.mainTexture = {quadrants({1080, 720})},
                .alpha = Material::Alpha::Blend,
                .hasSideBySideMatte = true,
                .isLit = false},
               Change::Picture);
    // As many targets as the limit allows on a head of 40,000 vertices, all moving positions and
    // normals.
    constexpr std::uint32_t steps = 199;
    constexpr auto vertices = std::int64_t(steps + 1) * (steps + 1);
    benchmark::RegisterBenchmark("model at the morph limit whose weights all change in every frame",
                                 morphing,
                                 ball(int(BundleLimits::morphedVertices / vertices), steps, true))
        ->Iterations(6)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("playing video", playingVideo)
        ->Iterations(4000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("swapping content", swappingContent)
        ->Iterations(1200)
        ->Unit(benchmark::kMillisecond);
}

} // namespace
} // namespace orbicard

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    orbicard::Log::setEcho(false);
    orbicard::addBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
}
