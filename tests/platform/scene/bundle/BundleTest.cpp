/*
 * Builds small glTF bundles in memory, instantiates them under a card and checks the objects,
 * components, meshes and motions that come out. Many tests take the flag bundle and change single
 * entries of its JSON by path before it is parsed; others start from a bare square, a file on disk
 * or a built-in template. A probe component, registered under a type name that the descriptions
 * use, shows how editor values are read.
 */
#include "platform/core/Files.h"
#include "platform/core/Outcome.h"
#include "platform/scene/Scene.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/bundle/ComponentRegistry.h"
#include "platform/scene/content/MeshView.h"
#include "platform/scene/content/MotionPlayer.h"
#include "platform/scene/content/SoundSource.h"
#include "platform/scene/content/VideoSource.h"
#include "support/LoopFixture.h"
#include "support/SpaceMatchers.h"
#include "support/content/GlbBuilder.h"
#include "support/content/TestMedia.h"

#include <QTemporaryDir>

namespace orbicard {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// Reads one editor value of every kind.
struct Probe : Component {
    // Flag, count and rate bring their own fallback for a value that cannot be read. An object or
    // component that cannot be found comes out as null.
    explicit Probe(const ComponentValues& values)
        : flag(values.flag(u"flag", true)),
          count(values.integer(u"count", 7)),
          rate(values.number(u"rate", 30)),
          motions(values.texts(u"motions")),
          model(values.object(u"aniModel")),
          path(values.objects(u"path")),
          sound(values.component<SoundSource>(u"sound")),
          sprites(values.textures(u"sprites"))
    {
    }

    void onCreated() override
    {
        // Counted here and not in the constructor, to show that the components of the whole
        // content can be found by the time this runs.
        sourcesWhenCreated = object().componentsBelow<SoundSource>().size();
    }

    bool flag;
    int count;
    float rate;
    QStringList motions;
    SceneObject* model;
    std::vector<SceneObject*> path;
    SoundSource* sound;
    std::vector<Texture> sprites;
    std::size_t sourcesWhenCreated = 0;
};

class BundleTest : public LoopFixture {
protected:
    // Must happen before a bundle that uses the type is instantiated. Plain models with animations
    // get a component of this type name too, so the probe also turns up there.
    BundleTest() { ComponentRegistry::add<Probe>("PlayAnimationController"); }

    SceneObject& make(const GlbBuilder& glb)
    {
        // The bundle is a temporary that ends with this statement, so the tests that use this
        // helper also rely on the content outliving it.
        return Bundle::parse(glb.bytes()).instantiate(&card);
    }

    const Probe& probeWith(const QString& fields)
    {
        // The fields are raw JSON placed after the type and a comma, so they must hold at least
        // one member. Node 0 is the root of the content, which is why the probe is found on the
        // returned object itself.
        GlbBuilder glb = flagBundle();
        glb.add("nodes/0/extras/components",
                R"({"type": "PlayAnimationController", )" + fields + "}");
        return *make(glb).component<Probe>();
    }

    static void expectStandardChildren(const SceneObject& content)
    {
        // The order of the children counts: the model, three sound sources, then an object that
        // starts inactive. A failed assertion leaves only this helper, and the calling test goes
        // on.
        ASSERT_EQ(content.childCount(), 5);
        for (const int index : {1, 2, 3})
            EXPECT_TRUE(content.child(index)->component<SoundSource>());
        EXPECT_FALSE(content.child(4)->isActive());
        EXPECT_TRUE(content.child(0)->localMatrix().isIdentity());
    }

    static Bounds boundsInScene(const MeshView& view)
    {
        Bounds bounds;
        // Maps each vertex instead of the corners of the mesh's own box, so the result stays tight
        // when the object is turned. Only the first part of the mesh is measured.
        for (const Mesh::Vertex& vertex : view.mesh()->parts()[0].vertices)
            bounds.include(view.object().worldMatrix().map(vertex.position));
        return bounds;
    }

    Scene scene;
    // Initialised from the scene, so it has to stay declared after it.
    SceneObject& card = scene.create("Card");
};

TEST_F(BundleTest, LoadsInTheBackgroundAndItsObjectsOutliveIt)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(Files::writeAtomically(folder.filePath("flag"), flagBundle().bytes()));
    SceneObject& content =
        Outcome(Bundle::load(folder.filePath("flag"))).value().instantiate(&card);

    expectStandardChildren(content);
    EXPECT_EQ(content.parent(), &card);
    EXPECT_TRUE(content.child(1)->component<SoundSource>()->clip());
    EXPECT_FALSE(content.child(2)->component<SoundSource>()->clip());
    auto& flag = *content.find(u"Model/Flag")->component<MeshView>();
    EXPECT_THAT(flag.mesh()->bounds().size(), IsNear({1, 1, 0}));
    EXPECT_EQ(flag.material().mainTexture.image.pixelColor(0, 0), Qt::red);
    EXPECT_EQ(flag.joints().at(1).object, content.find(u"Model/Base/Top"));

    EXPECT_THAT(Outcome(Bundle::load(folder.filePath("missing"))).errorText().toStdString(),
                testing::HasSubstr("cannot read"));
}

TEST_F(BundleTest, PosesComeOutInTheScenesAxes)
{
    // Both turn the child's x axis to the viewer, and double it.
    for (const char* pose :
         {R"("translation": [1, 2, 3], "rotation": [0, -0.70711, 0, 0.70711], "scale": [2, 1, 1])",
          R"("matrix": [0, 0, 2, 0,  0, 1, 0, 0,  -1, 0, 0, 0,  1, 2, 3, 1])",
          R"("matrix": [0, 0, 2, 0,  0, 1, 0, 0,   1, 0, 0, 0,  1, 2, 3, 1])"}) {
        // The point 1, 1, 0 is stretched to 2, 1, 0, turned to 0, 1, 2 and moved to 1, 3, 5; the
        // scene's z axis runs opposite to glTF's, which gives -5. glTF lists matrices column by
        // column. The last matrix also mirrors the third axis, which does not move a point whose z
        // is 0.
        const SceneObject& content = make(flagBundle().set("nodes/5", QString("{%1}").arg(pose)));
        EXPECT_THAT(content.child(4)->worldMatrix().map(QVector3D(1, 1, 0)), IsNear({1, 3, -5}));
    }
}

TEST_F(BundleTest, AComponentGetsItsValuesAndFindsTheWholeContent)
{
    // Objects are given as node indexes. Node 1 is the root's first child, so sound 4 is child 3,
    // and the path 8, 7 gives Top before Base: the order is kept. Sprites are texture indexes and
    // may repeat.
    const Probe& probe = probeWith(R"("flag": false, "count": 3, "rate": 12.5, "aniModel": 1,
        "motions": ["Lean", "Lift"], "path": [8, 7], "sound": 4, "sprites": [0, 0])");
    const SceneObject& content = probe.object();

    EXPECT_FALSE(probe.flag);
    EXPECT_EQ(probe.count, 3);
    EXPECT_EQ(probe.rate, 12.5F);
    EXPECT_THAT(probe.motions, ElementsAre("Lean", "Lift"));
    EXPECT_EQ(probe.model, content.child(0));
    EXPECT_THAT(probe.path,
                ElementsAre(content.find(u"Model/Base/Top"), content.find(u"Model/Base")));
    EXPECT_EQ(probe.sound, content.child(3)->component<SoundSource>());
    EXPECT_EQ(probe.sprites.size(), 2U);
    EXPECT_EQ(probe.sourcesWhenCreated, 3U);
}

TEST_F(BundleTest, AComponentsValuesCountInWhatTheBundleKeeps)
{
    // A component keeps its part of the description after the rest of it is given back: here a
    // list of 100,000 numbers, sixteen bytes each at the least.
    constexpr int numbers = 100'000;
    GlbBuilder glb = flagBundle();
    const qint64 without = Bundle::parse(glb.bytes()).decodedBytes();
    glb.set("nodes/2/extras/components/1",
            R"({"type": "SoundSource", "path": [)" + QStringList(numbers, "0").join(',') + "]}");
    // The difference leaves out what the flag bundle takes by itself, so at least 1,600,000 bytes
    // must come from the list.
    EXPECT_GE(Bundle::parse(glb.bytes()).decodedBytes() - without, 16 * numbers);
}

TEST_F(BundleTest, WrongValuesReadAsTheDefaults)
{
    // The count is too large for an int and the rate for a float, no node has the index 99, node 1
    // exists but has no sound source, and the sprites are not a list.
    const Probe& probe = probeWith(R"("flag": "no", "count": 1e30, "rate": 1e300, "aniModel": 99,
        "motions": [4, "Lift"], "path": [-1, "x", 7], "sound": 1, "sprites": 0)");

    EXPECT_TRUE(probe.flag);
    EXPECT_EQ(probe.count, 7);
    EXPECT_EQ(probe.rate, 30);
    // A list of texts keeps an empty text in place of a wrong entry, while the list of objects
    // below drops what it cannot resolve: of -1, "x" and 7 only the last remains.
    EXPECT_THAT(probe.motions, ElementsAre("", "Lift"));
    EXPECT_FALSE(probe.model);
    EXPECT_EQ(probe.path.size(), 1U);
    EXPECT_FALSE(probe.sound);
    EXPECT_TRUE(probe.sprites.empty());
}

TEST_F(BundleTest, APlainModelIsCentredFittedAndStoodUprightFacingTheBottomEdge)
{
    GlbBuilder glb;
    glb.addSquare();
    glb.add("nodes", R"({"mesh": 0, "translation": [40, 7, -3], "scale": [10, 20, 1]})");
    SceneObject& content = make(glb);

    expectStandardChildren(content);
    EXPECT_FALSE(content.component<Probe>()) << "there is nothing to animate";
    const MeshView& view = *content.child(0)->componentBelow<MeshView>();
    // The square has sides of 1, so the node makes it 10 by 20. Fitting scales that by 0.04 to 0.4
    // by 0.8. The node's translation no longer shows: x is centred on 0 and z runs from -0.8 at
    // the top edge to 0 at the bottom one.
    EXPECT_THAT(boundsInScene(view).lowest, IsNear({-0.2F, 0, -0.8F}));
    EXPECT_THAT(boundsInScene(view).highest, IsNear({0.2F, 0, 0}));
    const Mesh::Vertex topLeft = view.mesh()->parts()[0].vertices[0];
    EXPECT_THAT(view.object().worldMatrix().map(topLeft.position), IsNear({-0.2F, 0, -0.8F}));
    EXPECT_THAT(view.object().worldRotation() * topLeft.normal, IsNear(-yAxis));
}

TEST_F(BundleTest, APlainSkinIsFittedByItsJointsAndItsAnimationsBecomeMotions)
{
    GlbBuilder glb = flagBundle();
    // With nodes 6 and 7 as roots, node 0 and its standard structure are left out, and the content
    // is treated as a plain model. The joint's scale of 4 has to enter into the fitting, or Top
    // would not end at -0.8.
    glb.set("scenes/0/nodes", "[6, 7]").set("nodes/7/scale", "[4, 4, 4]");
    // Both animations get the same name, a single space. The index added to it keeps the motions
    // apart.
    glb.set("animations/0/name", R"(" ")").set("animations/1/name", R"(" ")");
    SceneObject& content = make(glb);

    EXPECT_THAT(content.find(u"Model/Fit/Base/Top")->worldPosition(), IsNear({0, 0, -0.8F}));
    const Probe& controller = *content.component<Probe>();
    EXPECT_EQ(controller.motions, controller.model->component<MotionPlayer>()->motionNames());
    EXPECT_THAT(controller.motions, ElementsAre(" #0", " #1"));
}

TEST_F(BundleTest, ReadsStridedSparseAndNormalisedAccessorsAndStrips)
{
    GlbBuilder glb = flagBundle();
    // Thirty-two shorts are eight colours of 8 bytes. A stride of 16 reads every second one, which
    // leaves four for the four corners. Each value is 13107, and 13107 / 65535 is 0.2.
    const int colours = glb.addShorts("VEC4", std::vector<quint16>(32, 0xFFFF / 5));
    // These indexes are fixed numbers, so an accessor or buffer view added to the flag bundle
    // would shift them.
    glb.set("accessors/10/normalized", "true").set("accessors/10/count", "4");
    glb.set("bufferViews/12/byteStride", "16");
    // This call and the next append buffer views 13 and 14, in this order. Together they replace
    // the position of vertex 2 by 9, 8, 7, which the scene reads as 9, 8, -7; the other vertices
    // keep theirs.
    glb.addShorts("SCALAR", {2});
    glb.addFloats("VEC3", {9, 8, 7});
    glb.set("accessors/0/sparse", R"({"count": 1, "values": {"bufferView": 14},
                                      "indices": {"bufferView": 13, "componentType": 5123}})");
    glb.set("meshes/0/primitives/0", QString(R"({"mode": 5,
        "attributes": {"POSITION": 0, "NORMAL": 0, "COLOR_0": %1}})")
                                         .arg(colours));

    const Mesh::Part& part = make(glb).componentBelow<MeshView>()->mesh()->parts().at(0);
    // Every second triangle of a strip runs the other way round, so the second one is 2, 1, 3 and
    // not 1, 2, 3; otherwise it would face backwards.
    EXPECT_THAT(part.indices, ElementsAre(0, 1, 2, 2, 1, 3));
    EXPECT_THAT(part.vertices[1].position, IsNear({-0.5, -0.5, 0}));
    EXPECT_THAT(part.vertices[2].position, IsNear({9, 8, -7}));
    EXPECT_FLOAT_EQ(part.vertices[3].colour.w(), 0.2F);
}

TEST_F(BundleTest, EmissiveStrengthBrightensTheGlow)
{
    GlbBuilder glb = flagBundle();
    glb.set("materials/0/emissiveFactor", "[0.5, 0.25, 0]");
    const Material& plain = make(glb).componentBelow<MeshView>()->material();
    EXPECT_THAT(plain.emission, IsNear({0.5, 0.25, 0}));

    glb.set("materials/0/extensions/KHR_materials_emissive_strength", R"({"emissiveStrength": 4})");
    const Material& strong = make(glb).componentBelow<MeshView>()->material();
    // Each channel is multiplied by 4, and the result may exceed 1: 0.5 becomes 2.
    EXPECT_THAT(strong.emission, IsNear({2, 1, 0}));
}

TEST_F(BundleTest, MorphTargetsMoveAMeshByWeightsFromItsNodeAndItsMotions)
{
    // Two targets: one raises the top right corner, the other brings it towards the viewer.
    const auto morphing = [](const QString& interpolation, const std::vector<float>& weights) {
        GlbBuilder glb;
        // Three numbers for each corner; only the last corner, the top right one, moves.
        const int raise = glb.addFloats("VEC3", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0});
        const int bring = glb.addFloats("VEC3", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
        const int normals = glb.addFloats("VEC3", {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1});
        glb.addSquare(
            QString(R"(, "NORMAL": %1)").arg(normals),
            QString(R"(, "targets": [{"POSITION": %1}, {"POSITION": %2}])").arg(raise).arg(bring));
        // The mesh's own weights, which hold until a motion plays, unless the node brings its own.
        glb.set("meshes/0/weights", "[0.5, 0]");
        glb.add("nodes", R"({"mesh": 0})");
        const int times = glb.addFloats("SCALAR", {0, 1});
        const int values = glb.addFloats("SCALAR", weights);
        glb.set("animations", QString(R"([{"name": "Wave", "extras": {"loop": false},
            "samplers": [{"input": %1,
            "output": %2, "interpolation": "%3"}],
            "channels": [{"sampler": 0, "target": {"node": 0, "path": "weights"}}]}])")
                                  .arg(times)
                                  .arg(values)
                                  .arg(interpolation));
        return glb;
    };
    const auto topRight = [](const MeshView& view) {
        // Works on what the morphing returns and leaves the mesh alone, as a check below confirms.
        return Mesh::morphed(view.mesh()->parts()[0], view.weights())[3].position;
    };

    // A quarter of the way from the first key to the second, which lie a second apart.
    constexpr float share = 0.25F;
    // The cubic Hermite curve that glTF prescribes. At 0.25 its factors are 0.84375, 0.140625,
    // 0.15625 and -0.046875, so the first weight becomes exactly 1. The tangents would have to be
    // multiplied by the time between the keys, which is 1 here.
    const auto spline = [&](float from, float leaving, float to, float arriving) {
        const float s = share;
        return (2 * s * s * s - 3 * s * s + 1) * from + (s * s * s - 2 * s * s + s) * leaving +
               (3 * s * s - 2 * s * s * s) * to + (s * s * s - s * s) * arriving;
    };
    // A spline's key holds the tangent that arrives, the value and the tangent that leaves. The
    // two tangents that this stretch uses differ, and the two that it does not use are wild.
    const struct {
        QString interpolation;
        // Each key has one number per target. The spline's keys have three such pairs: in the
        // first key 9, 9 arrives, 0.5, 0 is the value and 2, -1 leaves.
        std::vector<float> weights;
        std::vector<float> atShare;
    } cases[] = {
        {"LINEAR", {0.5, 0, 1, 0.25}, {0.625F, 0.0625F}},
        {"CUBICSPLINE",
         {9, 9, 0.5, 0, 2, -1, -3, 4, 1, 0.25, 9, 9},
         {spline(0.5, 2, 1, -3), spline(0, -1, 0.25, 4)}},
        {"STEP", {0.5, 0, 1, 0.25}, {0.5, 0}},
    };
    for (const auto& [interpolation, weights, atShare] : cases) {
        SceneObject& content = make(morphing(interpolation, weights));
        const MeshView& view = *content.componentBelow<MeshView>();
        EXPECT_THAT(view.weights(), ElementsAre(0.5, 0));
        // Half of the first target lifts the corner from 0.5 to 1.
        EXPECT_THAT(topRight(view), IsNear({0.5, 1, 0}));
        EXPECT_THAT(view.mesh()->parts()[0].vertices[3].position, IsNear({0.5, 0.5, 0}))
            << "the mesh itself stays as it was";

        content.componentBelow<MotionPlayer>()->play("Wave");
        advance(Seconds(share));
        EXPECT_THAT(view.weights(), Pointwise(FloatNear(1e-5F), atShare))
            << interpolation.toStdString();
        // This makes 1.1 seconds, past the last key. The motion does not loop, so it stays at the
        // weights 1 and 0.25 whatever the interpolation.
        advance(0.85s);
        EXPECT_THAT(topRight(view), IsNear({0.5, 1.5, -0.25})) << interpolation.toStdString();
        content.destroy();
    }

    // The node's weights win over the mesh's 0.5, 0. No motion is played here, so only the second
    // target acts, by its full length.
    SceneObject& content = make(morphing("LINEAR", {0, 0, 1, 1}).set("nodes/0/weights", "[0, 1]"));
    EXPECT_THAT(topRight(*content.componentBelow<MeshView>()), IsNear({0.5, 0.5, -1}));
}

TEST_F(BundleTest, TheTemplatesHaveTheStandardStructure)
{
    for (const QString name : {"PrefabImage", "PrefabVideo", "PrefabTransparencyVideo"}) {
        const SceneObject& content = Bundle::builtIn("Prefab/" + name).instantiate(&card);
        expectStandardChildren(content);
        // The last name contains both words looked for, so that template must have a matte as well
        // as a video source.
        EXPECT_EQ(content.child(0)->component<MeshView>()->material().hasSideBySideMatte,
                  name.contains("Transparency"));
        EXPECT_EQ(content.child(0)->component<VideoSource>() != nullptr, name.contains("Video"));
    }
    EXPECT_THROW((void)Bundle::builtIn("Prefab/Missing"), BundleError);
}

TEST_F(BundleTest, ASoundStopsWithItsObjectAndMayStartWithIt)
{
    SceneObject& content = make(flagBundle());
    // The last argument lets the source start with its object; no call to play() is needed.
    auto& source = content.addChild("Music").addComponent<SoundSource>(
        SoundClip::fromBytes(silentWav()), true);
    EXPECT_TRUE(source.isPlaying());

    content.setActive(false);
    EXPECT_FALSE(source.isPlaying());
    // Playing on an inactive object has no effect.
    source.play();
    EXPECT_FALSE(source.isPlaying());

    content.setActive(true);
    EXPECT_TRUE(source.isPlaying());
    // This source has a clip too but was not told to start with its object, so activating the
    // content leaves it silent.
    EXPECT_FALSE(content.child(1)->component<SoundSource>()->isPlaying());
}

} // namespace
} // namespace orbicard
