/*
 * Draws scenes into a real window and compares pixels of the grabbed image with the colours that
 * should be there. A test changes the scene, calls `draw`, and asks `seenAt` for the colour at a
 * point of the card, which the scene's own camera projects to the screen. The cases cover the
 * camera picture, meshes, skins, morphs, videos, materials, lighting and several cameras, and also
 * what must not happen, such as keeping destroyed content or repainting a scene at rest.
 */
#include "platform/core/Files.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ViewCamera.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/content/MeshView.h"
#include "platform/scene/content/MotionPlayer.h"
#include "platform/scene/content/VideoSource.h"
#include "support/LoopFixture.h"
#include "support/content/GlbBuilder.h"
#include "support/content/TestMedia.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace orbicard {
namespace {

// The colour of the camera picture, which shows wherever no content covers it. None of its
// channels is at an extreme, so blending with it can be measured.
const QColor desk(90, 60, 120);
// Must be the same as the colour of the rectangle in the layout below.
const QColor uiColour(Qt::cyan);

// Compares with the tolerance of `looksLike`, since video encoding and rendering shift colours a
// little, and names the colour found when it fails.
MATCHER_P(LooksLike, expected, "looks like " + QColor(expected).name().toStdString())
{
    *result_listener << "which is " << arg.name().toStdString();
    return looksLike(arg, expected);
}

/// A window of 360 × 640 with a hidden, opaque UI between the two layers, a camera picture of one
/// colour, and a card that is tilted and off centre.
class SceneRendererTest : public LoopFixture {
protected:
    void SetUp() override
    {
        QQmlComponent layout(&engine);
        layout.setData(R"(import QtQuick
            Window { width: 360; height: 640; color: "black"; visible: true
                Item { objectName: "backdrop"; anchors.fill: parent }
                Rectangle { objectName: "ui"; anchors.fill: parent; color: "cyan"; visible: false }
                Item { objectName: "foreground"; anchors.fill: parent }
            })",
                       {});
        window.reset(qobject_cast<QQuickWindow*>(layout.create()));
        // Nothing can be drawn or grabbed before the window is exposed. The check for null comes
        // first because `create` returns none when the layout has an error.
        ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window.get(), 60'000));
        // The camera projects for this size, so it must match the window, or `seenAt` would look
        // in the wrong places.
        scene.setScreenSize(window->size());
        // The renderer needs the two items, which exist only once the layout has been created.
        renderer.emplace(engine, item("backdrop"), item("foreground"));

        camera.setBackdrop(quadrants({640, 480}, desk, desk, desk, desk));
        card.setLocalPosition({0.1F, -0.3F, 2.6F});
        card.setLocalEulerAngles({35, -20, 10});
    }

    // Gives null for a name that the layout does not have.
    QQuickItem* item(const char* name) const { return window->findChild<QQuickItem*>(name); }

    void draw()
    {
        // The step carries changes of the scene to the renderer before the image is taken.
        step();
        drawn = window->grabWindow();
    }

    /// The drawn colour where the camera sees a point of the card's space.
    QColor seenAt(float x, float y, float z = 0) const
    {
        // The place is worked out by the camera and the colour comes from the renderer, so a test
        // passes only when both agree on the projection.
        const QPointF place = camera.toScreen(card.worldMatrix().map(QVector3D(x, y, z))).value();
        return drawn.pixelColor(int(place.x()), int(place.y()));
    }

    /// The four colours of `quadrants` lie on the card, up to these edges and no further.
    void expectQuadrantsWithin(float right, float top) const
    {
        // With an edge at 0.5, the colours are checked at 0.485 and the desk at 0.515.
        constexpr float nearly = 0.015F; // About three pixels.
        const float x = right - nearly;
        const float y = top - nearly;
        EXPECT_THAT(seenAt(-x, y), LooksLike(Qt::red));
        EXPECT_THAT(seenAt(x, y), LooksLike(Qt::green));
        EXPECT_THAT(seenAt(-x, -y), LooksLike(Qt::blue));
        EXPECT_THAT(seenAt(x, -y), LooksLike(Qt::yellow));
        for (const float side : {-1.0F, 1.0F}) {
            EXPECT_THAT(seenAt(side * (right + nearly), y), LooksLike(desk));
            EXPECT_THAT(seenAt(x, side * (top + nearly)), LooksLike(desk));
        }
    }

    // The square reaches from -0.5 to 0.5 in both directions. The returned view lets a test change
    // its material or move its object.
    static MeshView& addSquare(SceneObject& parent, Material material)
    {
        return parent.addChild("Square").addComponent<MeshView>(Mesh::rectangle({1, 1}),
                                                                std::vector{std::move(material)});
    }

    // Unlit, so that the drawn colours are those of the picture.
    static Material fourColours() { return {.mainTexture = {quadrants({64, 64})}, .isLit = false}; }

    void showVideo(const char* prefab, const QImage& picture)
    {
        const QString path = folder.filePath("video.mp4");
        ASSERT_TRUE(Files::writeAtomically(path, mp4Of({picture})));
        // The player belongs to a component somewhere below the prefab's root, and the prefab
        // hangs under the card so that `seenAt` fits it.
        VideoPlayer& player =
            Bundle::builtIn(prefab).instantiate(&card).componentBelow<VideoSource>()->player();
        player.setPath(path);
        // Without a prepared first picture there would be nothing to draw yet.
        ASSERT_TRUE(runUntil([&] { return player.isPrepared(); }));
        draw();
    }

    QTemporaryDir folder;
    Scene scene;
    // The references point into `scene`, which must be declared before them. Members are destroyed
    // in reverse order, so the renderer goes before the window and the engine, and all three go
    // before the scene.
    ViewCamera& camera = scene.mainCamera();
    SceneObject& card = scene.create("Card");
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::optional<SceneRenderer> renderer;
    QImage drawn;
};

TEST_F(SceneRendererTest, ThePictureIsCroppedEvenlyAndContentStaysOnItsPixels)
{
    // A mark that a camera of 50° sees 60 pixels right of its centre and 90 above.
    for (const QSize size : {QSize(640, 480), QSize(240, 800)}) {
        QImage picture = quadrants(size, desk, desk, desk, desk);
        // The mark is 40 pixels wide and begins 40 right of the centre and 110 above it, so its
        // middle lies at 60 and 90.
        QPainter(&picture).fillRect(size.width() / 2 + 40, size.height() / 2 - 110, 40, 40,
                                    Qt::white);
        camera.setBackdrop(picture, 50);
        // Draws the picture alone first, to learn where the mark really is in the window.
        card.setActive(false);
        draw();
        const QImage bare = drawn;

        // The size of one pixel of the picture at a distance of 1: half of the 50° gives the
        // tangent, and twice that is the picture's whole height.
        const float pixel = 2 * std::tan(qDegreesToRadians(25.0F)) / float(size.height());
        // Position and size are both multiplied by 3, so the square stands three times as far away
        // and still covers just the mark.
        card.setLocalPosition(QVector3D(60 * pixel, 90 * pixel, 1) * 3);
        card.setLocalRotation({});
        card.setLocalScale(unitScale * 40 * pixel * 3);
        card.setActive(true);
        addSquare(card, {.colour = {0, 0, 0, 1}, .isLit = false});
        draw();

        int marked = 0;
        int misplaced = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                // 172 lies halfway between the red of the desk, 90, and that of white, 255.
                const bool isMark = bare.pixelColor(x, y).red() > 172;
                marked += isMark;
                // The black square should cover the mark and nothing else, so a pixel is wrong
                // when it is dark outside the mark or not dark within it.
                misplaced += isMark != (drawn.pixelColor(x, y).red() < 64);
            }
        }
        // The picture fills the window, so the larger of the two ratios counts: 640 / 480 makes
        // the side 53.3 pixels, and 360 / 240 makes it 60.
        const double side = 40 * std::max(360.0 / size.width(), 640.0 / size.height());
        // The tolerance is half a pixel along the four sides, for example 3600 ± 120.
        EXPECT_NEAR(marked, side * side, 2 * side);
        EXPECT_LT(misplaced, 2 * side) << "less than a pixel off";
    }
}

TEST_F(SceneRendererTest, ContentLandsOnATiltedCardUnmirroredAndFollowsIt)
{
    addSquare(card, fourColours());
    draw();
    expectQuadrantsWithin(0.5, 0.5);

    card.setLocalPosition({-0.2F, 0.6F, 3});
    // The second pose turns the card almost upside down, so colours that stuck to the screen
    // instead of the card would be found.
    card.setLocalEulerAngles({-10, 30, 140});
    draw();
    expectQuadrantsWithin(0.5, 0.5);
}

TEST_F(SceneRendererTest, ASkinFollowsItsJoints)
{
    SceneObject& content = Bundle::parse(flagBundle().bytes()).instantiate(&card);
    draw();
    expectQuadrantsWithin(0.5, 0.5);

    card.setLocalPosition({-0.2F, 0, 3});
    content.componentBelow<MotionPlayer>()->play("Lean");
    advance(1100ms);
    draw();
    // The top edge has leaned to the right: green lies beyond the old edge at 0.5, the desk shows
    // where red was, and the bottom left corner has stayed.
    EXPECT_THAT(seenAt(0.95F, 0.48F), LooksLike(Qt::green));
    EXPECT_THAT(seenAt(-0.1F, 0.48F), LooksLike(desk));
    EXPECT_THAT(seenAt(-0.45F, -0.48F), LooksLike(Qt::blue));
}

TEST_F(SceneRendererTest, AMorphingMeshTakesTheShapeOfItsWeightsAndLeavesItsTwinsAlone)
{
    // A target that moves the right edge of a square 0.5 further right.
    Mesh::Part part = Mesh::rectangle({1, 1})->parts()[0];
    part.targets = {{.positions = {{}, {}, {0.5, 0, 0}, {0.5, 0, 0}}}};
    // The mesh starts with a weight of 0 and so with its own shape. It is shared by both views,
    // while each view has weights of its own.
    const auto mesh = std::make_shared<Mesh>(std::vector{part}, std::vector{0.0F});
    auto& morphing = card.addChild("Morphing")
                         .addComponent<MeshView>(
                             mesh, std::vector{Material{.colour = {1, 0, 0, 1}, .isLit = false}});
    auto& twin = card.addChild("Twin").addComponent<MeshView>(
        mesh, std::vector{Material{.colour = {0, 0, 1, 1}, .isLit = false}});
    // Moves the right edge from 0.5 to 0.1.
    morphing.object().setLocalPosition({-0.4F, 0, 0});
    twin.object().setLocalPosition({0, 0.6F, 0});
    twin.object().setLocalScale(unitScale * 0.5F);
    draw();
    EXPECT_THAT(seenAt(0.3F, 0), LooksLike(desk));

    // Going from 1 back to 0.2 shows that a weight applies to the original shape and does not add
    // to the last one.
    for (const float weight : {1.0F, 0.2F}) {
        morphing.setWeight(0, weight);
        draw();
        // The edge lies at 0.1 + 0.5 × weight, so at 0.6 and then at 0.2, and the two points are
        // 0.05 to either side of it.
        EXPECT_THAT(seenAt(0.05F + 0.5F * weight, 0), LooksLike(Qt::red)) << weight;
        EXPECT_THAT(seenAt(0.15F + 0.5F * weight, 0), LooksLike(desk)) << weight;
        // At half size the twin's edge is at 0.25, between these two points. A weight of 1 would
        // move it to 0.5.
        EXPECT_THAT(seenAt(0.2F, 0.6F), LooksLike(Qt::blue));
        EXPECT_THAT(seenAt(0.3F, 0.6F), LooksLike(desk)) << "the twin keeps its shape";
    }
}

TEST_F(SceneRendererTest, AVideoIsAsWideAsTheCardAndKeepsItsProportions)
{
    showVideo("Prefab/PrefabVideo", quadrants({160, 96}));
    // 96 / 160 = 0.6 is the height for a width of 1, hence 0.3 above and below the middle.
    expectQuadrantsWithin(0.5, 0.3F);
}

TEST_F(SceneRendererTest, ATransparentVideoShowsThePictureThroughItsMatte)
{
    // The left half holds the colours and the right half the matte, so the visible video is 160 ×
    // 96.
    QImage halves(320, 96, QImage::Format_RGB32);
    QPainter(&halves).drawImage(0, 0, quadrants({160, 96}));
    QPainter(&halves).drawImage(
        160, 0, quadrants({160, 96}, Qt::white, Qt::black, QColor(128, 128, 128), Qt::white));
    showVideo("Prefab/PrefabTransparencyVideo", halves);

    EXPECT_THAT(seenAt(-0.48F, 0.28F), LooksLike(Qt::red));
    EXPECT_THAT(seenAt(0.25F, 0.15F), LooksLike(desk));
    // The matte is half grey here, so blue and the desk are mixed evenly: (90 + 0) / 2 = 45, (60 +
    // 0) / 2 = 30 and (120 + 255) / 2 ≈ 188.
    EXPECT_THAT(seenAt(-0.25F, -0.15F), LooksLike(QColor(45, 30, 188)));
    EXPECT_THAT(seenAt(0.48F, -0.28F), LooksLike(Qt::yellow));
    EXPECT_THAT(seenAt(0.48F, -0.32F), LooksLike(desk));
}

TEST_F(SceneRendererTest, ChangesToAMaterialAreDrawn)
{
    MeshView& square = addSquare(card, fourColours());
    draw();
    square.material().mainTexture = {quadrants({16, 8}, Qt::white)};
    draw();
    EXPECT_THAT(seenAt(-0.3F, 0.3F), LooksLike(Qt::white));
    // The new picture is as large as the last one, so the change can't be recognised by its size.
    square.material().mainTexture = {quadrants({16, 8}, Qt::white, Qt::black)};
    draw();
    EXPECT_THAT(seenAt(0.3F, 0.3F), LooksLike(Qt::black));

    square.material().colour.alpha = 0.5;
    square.material().alpha = Material::Alpha::Blend;
    draw();
    // Half of white and half of the desk, for example (90 + 255) / 2 ≈ 172 for red.
    EXPECT_THAT(seenAt(-0.3F, 0.3F), LooksLike(QColor(172, 157, 187)));

    square.material().alpha = Material::Alpha::Cutout;
    // The alpha of 0.5 is still set and lies below this limit, so the whole white part disappears.
    square.material().alphaCutoff = 0.6F;
    draw();
    EXPECT_THAT(seenAt(-0.3F, 0.3F), LooksLike(desk));
}

TEST_F(SceneRendererTest, ATexturesTransformScalesTurnsAndMovesItsPicture)
{
    // The square's corners have the coordinates (u, v) = (x + 0.5, 0.5 - y) in the first set, and
    // the second set mirrors them left to right.
    struct Case {
        QString use;
        QPointF point;
        QColor expected;
    };
    const auto transform = [](const char* json) {
        return QString(R"({"index": 0, "extensions": {"KHR_texture_transform": %1}})").arg(json);
    };
    // The first point has u = 0.8 and v = 0.2, which is the green quadrant. Coordinates outside 0
    // to 1 wrap around: in the combined case u = 0.2 and v = 0.1 become 0.35 and -0.4, which is
    // read at 0.6 and is blue. A set that the mesh lacks leaves the surface white.
    const std::vector<Case> cases{
        {R"({"index": 0})", {0.3, 0.3}, Qt::green},
        {R"({"index": 0, "texCoord": 1})", {0.3, 0.3}, Qt::red},
        {R"({"index": 0, "texCoord": 2})", {0.3, 0.3}, Qt::white},
        {transform(R"({"offset": [0.5, 0]})"), {-0.3, 0.3}, Qt::green},
        {transform(R"({"offset": [0.5, 0.5]})"), {-0.3, 0.3}, Qt::yellow},
        {transform(R"({"scale": [0.5, 1]})"), {0.3, 0.3}, Qt::red},
        {transform(R"({"scale": [2, 2]})"), {-0.1, 0.1}, Qt::yellow},
        // u' = v and v' = -u, so the top right shows what was at the top left.
        {transform(R"({"rotation": 1.5707963})"), {0.3, 0.3}, Qt::red},
        {transform(R"({"rotation": 1.5707963})"), {-0.3, 0.3}, Qt::blue},
        {transform(R"({"rotation": -1.5707963})"), {0.3, 0.3}, Qt::yellow},
        // Scaled first, then turned, then moved: u' = v + 0.25 and v' = -2u.
        {transform(R"({"offset": [0.25, 0], "rotation": 1.5707963, "scale": [2, 1]})"),
         {-0.3, 0.4},
         Qt::blue},
        {transform(R"({"texCoord": 1, "offset": [0.5, 0]})"), {0.3, 0.3}, Qt::green},
    };
    for (const auto& [use, point, expected] : cases) {
        GlbBuilder glb;
        // The second set of coordinates, with u running from right to left.
        const int mirrored = glb.addFloats("VEC2", {1, 0, 1, 1, 0, 1, 0, 0});
        glb.addSquare(QString(R"(, "TEXCOORD_1": %1)").arg(mirrored), R"(, "material": 0)");
        glb.addImage(quadrants({64, 64}));
        glb.set("textures", R"([{"source": 0}])");
        glb.set("materials", QString(R"([{"pbrMetallicRoughness": {"baseColorTexture": %1},
                                          "extensions": {"KHR_materials_unlit": {}}}])")
                                 .arg(use));
        glb.set("nodes", R"([{"mesh": 0, "extras": {"components": [{"type": "MeshView"}]}}])");
        SceneObject& content = Bundle::parse(glb.bytes()).instantiate(&card);
        draw();
        EXPECT_THAT(seenAt(float(point.x()), float(point.y())), LooksLike(expected))
            << use.toStdString();
        // Otherwise the next square would lie in the same place as this one.
        content.destroy();
    }
}

TEST_F(SceneRendererTest, NearerSurfacesCoverFartherOnesAndBacksAreNotDrawn)
{
    // Both kinds must give the same picture, whichever square was added first: red lies in front
    // to begin with, and blue, which was added later, after that.
    for (const auto alpha : {Material::Alpha::Opaque, Material::Alpha::Blend}) {
        MeshView& red = addSquare(card, {.colour = {1, 0, 0, 1}, .alpha = alpha, .isLit = false});
        MeshView& blue = addSquare(card, {.colour = {0, 0, 1, 1}, .alpha = alpha, .isLit = false});
        red.object().setLocalPosition({0, 0, -0.1F});
        draw();
        EXPECT_THAT(seenAt(0, 0), LooksLike(Qt::red));

        blue.object().setLocalPosition({0, 0, -0.2F});
        // A negative scale reverses the order in which the corners run, which must not be mistaken
        // for a back.
        blue.object().setLocalScale({-1, 1, 1});
        draw();
        EXPECT_THAT(seenAt(0, 0), LooksLike(Qt::blue)) << "a mirror image keeps its front";

        // Blue is still the nearer one but shows its back now, so red appears behind it.
        blue.object().setLocalEulerAngles({0, 180, 0});
        draw();
        EXPECT_THAT(seenAt(0, 0), LooksLike(Qt::red));
        red.object().destroy();
        blue.object().destroy();
        step();
    }
}

TEST_F(SceneRendererTest, LitSurfacesAreBrighterTowardsTheLightAndMetalIsNotBlack)
{
    // Multiplying by white changes nothing, so these materials use textures without altering the
    // expected brightness.
    const Texture white{quadrants({2, 2}, Qt::white, Qt::white, Qt::white, Qt::white)};
    const Colour grey{0.5, 0.5, 0.5, 1};
    MeshView& square = addSquare(card, {});
    for (const Material& material :
         {Material{.colour = grey}, Material{.colour = grey, .mainTexture = white},
          Material{.colour = grey, .occlusionTexture = white},
          Material{.colour = grey, .metallic = 1, .roughness = 0.3F}}) {
        square.material() = material;
        // The two poses tilt the card the same amount in opposite directions, so only the
        // direction of the light can make the difference.
        card.setLocalEulerAngles({40, 0, 0});
        draw();
        const int facingUp = seenAt(0, 0).lightness();
        card.setLocalEulerAngles({-40, 0, 0});
        draw();
        EXPECT_GT(facingUp, seenAt(0, 0).lightness() + 30);
        // The card still faces downwards here, so even the darker pose of each material, the metal
        // included, has to stay visible.
        EXPECT_GT(seenAt(0, 0).lightness(), 60);
    }
}

TEST_F(SceneRendererTest, ANormalMapLightsASurfaceAsIfItWereTurned)
{
    MeshView& square = addSquare(card, {.colour = {0.4F, 0.4F, 0.4F, 1}});
    // Each leans 45°: to the picture's top, and to its left.
    for (const auto& [bump, turn] : {std::pair(QColor(128, 218, 218), QVector3D(45, 0, 0)),
                                     std::pair(QColor(37, 128, 218), QVector3D(0, 45, 0))}) {
        // The first drawing must show a surface that is really turned, without the map of the
        // previous round.
        square.material().normalTexture = {};
        card.setLocalEulerAngles(turn);
        draw();
        const QColor turned = seenAt(0, 0);

        // A channel of 128 means 0, 218 about 0.71 and 37 about -0.71, and 0.71 is the sine and
        // cosine of 45°.
        square.material().normalTexture = {quadrants({2, 2}, bump, bump, bump, bump)};
        card.setLocalRotation({});
        draw();
        EXPECT_TRUE(looksLike(seenAt(0, 0), turned, 3));
    }
}

TEST_F(SceneRendererTest, HiddenAndRemovedContentLeavesNothingBehind)
{
    // The test keeps its own handle on the pixels. As long as anyone else shares them,
    // `isDetached` is false, and that is how the end of the test sees that the renderer has let
    // go.
    const QImage picture = quadrants({64, 64});
    MeshView& square = addSquare(card, {.mainTexture = {picture}, .isLit = false});
    draw();
    const auto isDrawn = [&] {
        // Draws anew each time, so the answer reflects the latest change.
        draw();
        return !looksLike(seenAt(0.2F, 0.2F), desk);
    };

    square.setEnabled(false);
    EXPECT_FALSE(isDrawn());
    square.setEnabled(true);
    card.setActive(false);
    EXPECT_FALSE(isDrawn());
    card.setActive(true);
    EXPECT_TRUE(isDrawn());

    // A weak pointer, so that the test does not keep the mesh alive itself.
    const std::weak_ptr<const Mesh> mesh = square.mesh();
    EXPECT_FALSE(picture.isDetached());
    square.object().destroy();
    step();
    EXPECT_FALSE(isDrawn());
    EXPECT_TRUE(mesh.expired());
    // The renderer keeps the pixels only until the render thread is done with them.
    draw();
    EXPECT_TRUE(picture.isDetached());
}

TEST_F(SceneRendererTest, ContentIsStillDrawnAfterTheStageHasBeenRenewed)
{
    SceneObject& crowd = card.addChild("Crowd");
    // One square of full size among many tiny ones makes a lot of content to be cleared away at
    // once.
    for (int i = 0; i < 120; ++i)
        addSquare(crowd, {.isLit = false}).object().setLocalScale(unitScale * (i == 0 ? 1 : 0.01F));
    draw();
    crowd.setActive(false);
    draw();
    // With the crowd hidden, the item that the renderer put into the backdrop has no children
    // left.
    EXPECT_THAT(item("backdrop")->childItems().at(0)->childItems(), testing::IsEmpty());

    addSquare(card, fourColours());
    draw();
    expectQuadrantsWithin(0.5, 0.5);
}

TEST_F(SceneRendererTest, AnotherCameraDrawsOnlyItsOwnContentOnEitherSideOfTheUi)
{
    auto& preview = scene.create("Preview").addComponent<ViewCamera>(2.0F, false);
    addSquare(card, fourColours()).object().setLocalScale(unitScale * 0.2F);
    addSquare(preview.object(), {.isLit = false}).object().setLocalPosition({0, 1.5, 4});
    // The middle of the window's width and well above its centre, where the second camera shows
    // its square.
    const auto previewed = [&] { return drawn.pixelColor(180, 110); };
    draw();
    EXPECT_THAT(previewed(), LooksLike(desk)) << "the main camera does not see it";

    // The UI covers the whole window, so white shows here only if the second camera is drawn in
    // front of it, while the main camera's card stays hidden.
    item("ui")->setVisible(true);
    preview.setEnabled(true);
    draw();
    EXPECT_THAT(previewed(), LooksLike(Qt::white));
    EXPECT_THAT(seenAt(0, 0), LooksLike(uiColour));

    // With this depth the second camera moves behind the UI.
    preview.setDepth(0);
    draw();
    EXPECT_THAT(previewed(), LooksLike(uiColour));

    preview.setDepth(2);
    draw();
    EXPECT_THAT(previewed(), LooksLike(Qt::white));
    preview.setEnabled(false);
    draw();
    EXPECT_THAT(previewed(), LooksLike(uiColour));
}

TEST_F(SceneRendererTest, TheFrameIsReadWithoutTheUiThatCoversIt)
{
    addSquare(card, fourColours());
    item("ui")->setVisible(true);
    // Only a step and no grab, because a grabbed window would show the UI.
    step();

    // Put into `drawn` so that the usual checks work on this image too.
    drawn = renderer->readFrame();
    EXPECT_EQ(drawn.format(), QImage::Format_RGB888);
    ASSERT_EQ(drawn.size(), window->size());
    expectQuadrantsWithin(0.5, 0.5);
}

TEST_F(SceneRendererTest, ASceneAtRestRepaintsNothing)
{
    // A skinned flag and a lit square are both there, since either might ask for new frames
    // without a change.
    Bundle::parse(flagBundle().bytes()).instantiate(&card);
    addSquare(card, {});
    std::atomic<int> repaints = 0;
    // Declared after `repaints` and so destroyed before it, which ends the connection while the
    // counter still exists.
    const QObject listener;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, &listener, [&] { ++repaints; });
    // Quiet means that ten steps with pauses, at least 200 ms together, bring no new frame.
    const auto staysQuiet = [&] {
        const int before = repaints;
        for (int i = 0; i < 10; ++i) {
            step();
            QTest::qWait(20);
        }
        return repaints == before;
    };
    // Without a first frame the quiet would prove nothing.
    ASSERT_TRUE(runUntil([&] { return repaints > 0; }));
    // Asked repeatedly, so a few frames may still pass while the scene settles.
    EXPECT_TRUE(runUntil(staysQuiet));

    const int atRest = repaints;
    // A change must wake the window again, or a renderer that had simply stopped would pass as
    // well.
    card.turnAboutOwnAxis(zAxis, 5);
    EXPECT_TRUE(runUntil([&] { return repaints > atRest; }));
}

} // namespace
} // namespace orbicard
