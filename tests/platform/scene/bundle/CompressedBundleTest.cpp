/*
 * Builds small GLB models in memory, parses them into bundles, makes scene objects from those
 * under a shared card and checks what would be drawn. One test reduces the lantern and its
 * compressed copies to the same plain record and compares them corner by corner. The others start
 * from the flag model, change parts of its JSON or add pictures, and look at the material shown,
 * the pictures reported as lost, the error thrown or the text on stderr.
 */
#include "Lantern.h"
#include "platform/core/Files.h"
#include "platform/core/Outcome.h"
#include "platform/scene/Scene.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/content/MeshView.h"
#include "platform/scene/content/MotionPlayer.h"
#include "support/LoopFixture.h"
#include "support/SpaceMatchers.h"
#include "support/content/GlbBuilder.h"
#include "support/content/TestMedia.h"

#include <QTemporaryDir>

namespace orbicard {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// The 12-byte KTX2 identifier followed by 64 zero bytes: enough to be recognised by its first
// bytes, with no picture behind it.
QByteArray ktx2()
{
    // The zeros need the constructor that takes a count, as a string literal would end at its
    // first zero.
    return QByteArray("\xABKTX 20\xBB\r\n\x1A\n") + QByteArray(64, '\0');
}

/// The lantern as it is drawn: each corner of each triangle where it shows, with its normal and
/// where it is in the picture, and how it is turned a quarter of the way through its motion.
struct Drawn {
    // One entry for each index, not for each stored vertex, so copies that share or order their
    // vertices differently still give lists of equal length.
    std::vector<Mesh::Vertex> corners;
    QQuaternion turn;
    QImage picture;
};

// Holds the scene and the card that the models are made under. Objects that a test does not
// destroy stay below the card, so lookups start from the object that instantiate() has just
// returned.
class CompressedBundleTest : public LoopFixture {
protected:
    /// The flag's own red picture shows, as another form of it beside it costs nothing.
    void expectPlainPictureShown(const GlbBuilder& glb)
    {
        const Bundle bundle = Bundle::parse(glb.bytes());
        EXPECT_TRUE(bundle.lostPictures().empty());
        EXPECT_EQ(bundle.instantiate(&card)
                      .find(u"Model/Flag")
                      ->component<MeshView>()
                      ->material()
                      .mainTexture.image.pixelColor(0, 0),
                  Qt::red);
    }

    // Puts a model into a form that does not depend on how the file stores it: positions and
    // normals in world space, texture coordinates as places in the picture. The content is
    // destroyed before returning, so the result holds copies and no references into the scene.
    Drawn draw(const QByteArray& bytes)
    {
        SceneObject& content = Bundle::parse(bytes).instantiate(&card);
        const MeshView& view = *content.componentBelow<MeshView>();
        const Texture& texture = view.materials()[0].mainTexture;
        Drawn drawn{.picture = texture.image};
        for (const Mesh::Part& part : view.mesh()->parts()) {
            for (const std::uint32_t corner : part.indices) {
                Mesh::Vertex vertex = part.vertices.at(corner);
                // Positions are compared in the world, as a copy may store them on another scale
                // and undo that in its node's matrix.
                vertex.position = view.object().worldMatrix().map(vertex.position);
                vertex.normal = (view.object().worldRotation() * vertex.normal).normalized();
                vertex.uv = QVector2D(texture.placing.map(vertex.uv.toPointF()));
                drawn.corners.push_back(vertex);
            }
        }
        // Played after the corners are gathered, so that they are those of the model at rest and a
        // difference in the motion shows up in the turn alone.
        content.componentBelow<MotionPlayer>()->play("Turn");
        advance(250ms);
        drawn.turn = view.object().worldRotation();
        content.destroy();
        return drawn;
    }

    // Must stay declared before the card, which is made from it when the fixture is constructed.
    Scene scene;
    SceneObject& card = scene.create("Card");
};

TEST_F(CompressedBundleTest, EachCompressedCopyIsDrawnAsTheOriginal)
{
    const Drawn original = draw(lantern());
    // 12 * 10 * 3 = 360 corners, which is 120 triangles. The check stops the test on failure,
    // since the search below would have no nearest corner to point at in an empty list.
    ASSERT_EQ(original.corners.size(), 12U * (6 * 2 - 2) * 3);
    ASSERT_FALSE(original.picture.isNull());

    const struct {
        const char* copy;
        /// Quantized positions move by a little of the lantern's size, which is about 1.
        float nearness;
    } copies[] = {
        {"meshopt", 1e-4F},
        // Its texture coordinates are quantized, with a transform of the texture that scales them
        // back.
        {"meshopt-filtered", 0.02F},
        {"draco", 0.01F},
        {"quantized-draco", 0.01F},
        {"webp", 1e-4F},
    };
    for (const auto& [copy, nearness] : copies) {
        SCOPED_TRACE(copy);
        const Drawn drawn = draw(lantern(copy));
        ASSERT_EQ(drawn.corners.size(), original.corners.size());
        // Compressors reorder the triangles: each corner is matched to the nearest corner of the
        // uncompressed lantern. On the seam and at the poles, corners that lie together differ in
        // texture coordinates.
        for (const Mesh::Vertex& corner : drawn.corners) {
            // The distance adds position and texture coordinates. Of two corners in the same place
            // with u = 0 and u = 1, the wrong one is farther by 1, far more than the tolerances.
            const auto nearest = std::ranges::min_element(original.corners, {}, [&](auto& other) {
                return (other.position - corner.position).lengthSquared() +
                       (other.uv - corner.uv).lengthSquared();
            });
            ASSERT_THAT(corner.position, IsWithin(nearness, nearest->position));
            EXPECT_THAT(corner.normal, IsWithin(0.05F, nearest->normal));
            EXPECT_THAT(QVector3D(corner.uv), IsWithin(2e-3F, QVector3D(nearest->uv)));
        }
        // A quaternion and its negative are the same rotation, hence the absolute value. A product
        // of 0.9999 allows the two turns to differ by about 1.6 degrees.
        EXPECT_NEAR(std::abs(QQuaternion::dotProduct(drawn.turn, original.turn)), 1, 1e-4);
        ASSERT_EQ(drawn.picture.size(), original.picture.size());
        for (const QPoint pixel : {QPoint(0, 0), QPoint(5, 1), QPoint(7, 7)}) {
            const QColor expected = original.picture.pixelColor(pixel);
            // Lossy compression shifts colours, so a channel may be off by 0.1, or about 25 steps
            // of 255.
            EXPECT_NEAR(drawn.picture.pixelColor(pixel).redF(), expected.redF(), 0.1);
            EXPECT_NEAR(drawn.picture.pixelColor(pixel).blueF(), expected.blueF(), 0.1);
        }
    }
}

// Covers a known format that is not read, a known format cut in half and bytes of no accepted
// format. In each case the model still loads, reports exactly one loss and keeps its material's
// colour.
TEST_F(CompressedBundleTest, APictureThatCannotBeDecodedCostsOnlyItself)
{
    const QByteArray png = encoded(quadrants({8, 8}), "PNG");
    const struct {
        QByteArray picture;
        const char* reason;
    } pictures[] = {
        {ktx2(), "it is KTX2, which is not read"},
        {png.first(png.size() / 2), "it is damaged"},
        {"GIF89a", "it is not PNG, JPEG or WebP"},
    };
    for (const auto& [picture, reason] : pictures) {
        GlbBuilder glb = flagBundle();
        glb.set("images/0", QString(R"({"bufferView": %1})").arg(glb.addView(picture)));
        // These factors are exact in binary, so the colour can be compared for equality below.
        glb.set("materials/0/pbrMetallicRoughness/baseColorFactor", "[0.5, 0.25, 1, 1]");
        const Bundle bundle = Bundle::parse(glb.bytes());
        EXPECT_THAT(bundle.lostPictures(),
                    ElementsAre(Field(&Bundle::LostPicture::reason, reason)));

        MeshView& flag = *bundle.instantiate(&card).find(u"Model/Flag")->component<MeshView>();
        EXPECT_TRUE(flag.material().mainTexture.image.isNull());
        EXPECT_EQ(flag.material().colour, (Colour{0.5, 0.25, 1, 1}));
    }

    // A KTX2 form beside a plain one is no loss.
    GlbBuilder both = flagBundle();
    // The new image gets its own index and the texture's plain source stays as it was, so the
    // texture now offers two forms.
    const int other =
        both.add("images", QString(R"({"bufferView": %1})").arg(both.addView(ktx2())));
    both.set("textures/0/extensions",
             QString(R"({"KHR_texture_basisu": {"source": %1}})").arg(other));
    expectPlainPictureShown(both);
}

TEST_F(CompressedBundleTest, ATexturesWebpFormIsTakenBeforeItsPlainPicture)
{
    GlbBuilder glb = flagBundle();
    // Blue in the corner where the flag's own picture is red, so pixel (0, 0) tells which of the
    // two was taken.
    const QByteArray webp = encoded(quadrants({8, 8}, Qt::blue), "WEBP");
    const int other = glb.add("images", QString(R"({"bufferView": %1})").arg(glb.addView(webp)));
    glb.set("textures/0/extensions", QString(R"({"EXT_texture_webp": {"source": %1}})").arg(other));
    const QImage shown = Bundle::parse(glb.bytes())
                             .instantiate(&card)
                             .find(u"Model/Flag")
                             ->component<MeshView>()
                             ->materials()[0]
                             .mainTexture.image;
    EXPECT_LT(qAbs(shown.pixelColor(0, 0).blue() - 255), 30);
    EXPECT_LT(shown.pixelColor(0, 0).red(), 30);

    // A WebP form that cannot be decoded leaves the plain picture, and that is no loss.
    GlbBuilder broken = flagBundle();
    // Twenty bytes hold the 12-byte RIFF header and the 8-byte header of the first chunk: still
    // recognisable as WebP, but without image data.
    const int damaged =
        broken.add("images", QString(R"({"bufferView": %1})").arg(broken.addView(webp.first(20))));
    broken.set("textures/0/extensions",
               QString(R"({"EXT_texture_webp": {"source": %1}})").arg(damaged));
    expectPlainPictureShown(broken);
}

TEST_F(CompressedBundleTest, OnlyExtensionsThatAreReadOrNotNeededMayBeRequired)
{
    // Required one at a time, so a refusal points to the extension at fault.
    for (const char* extension :
         {"EXT_meshopt_compression", "KHR_draco_mesh_compression", "EXT_texture_webp",
          "KHR_texture_transform", "KHR_lights_punctual", "KHR_materials_emissive_strength",
          "KHR_mesh_quantization", "KHR_materials_unlit", "KHR_texture_basisu"}) {
        const QString list = QString(R"(["%1"])").arg(extension);
        EXPECT_NO_THROW((void)Bundle::parse(flagBundle().set("extensionsRequired", list).bytes()))
            << extension;
    }
    GlbBuilder glb = flagBundle();
    // Used but not required: the unknown extension is ignored, even with a bare number where an
    // object would be expected. The next parse differs from this one just in requiring it.
    glb.set("extensionsUsed", R"(["EXT_unknown"])")
        .set("nodes/1/extensions", R"({"EXT_unknown": 1})");
    EXPECT_NO_THROW((void)Bundle::parse(glb.bytes()));
    EXPECT_THROW((void)Bundle::parse(glb.set("extensionsRequired", R"(["EXT_unknown"])").bytes()),
                 BundleError);
}

TEST_F(CompressedBundleTest, LoadingTellsTheTerminalWhatCannotBeShownWithTheFilesName)
{
    const QTemporaryDir folder;
    GlbBuilder needy = flagBundle();
    needy.set("extensionsRequired", R"(["KHR_foo"])");
    GlbBuilder cut = flagBundle();
    cut.set("images/0", QString(R"({"bufferView": %1})").arg(cut.addView(ktx2())));
    ASSERT_TRUE(Files::writeAtomically(folder.filePath("needy.glb"), needy.bytes()));
    ASSERT_TRUE(Files::writeAtomically(folder.filePath("cut.glb"), cut.bytes()));

    // The capture spans both loads and ends before the expectations, so that their own failure
    // messages are not swallowed.
    testing::internal::CaptureStderr();
    const Outcome<Bundle> refused(Bundle::load(folder.filePath("needy.glb")));
    const Outcome<Bundle> shown(Bundle::load(folder.filePath("cut.glb")));
    const std::string told = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(refused.failed());
    EXPECT_THAT(refused.errorText().toStdString(), HasSubstr("it needs the extension KHR_foo"));
    EXPECT_FALSE(shown.failed());
    // The file name follows directly after the fixed words, so a message that gave the whole path
    // of the temporary folder would not match.
    EXPECT_THAT(told,
                HasSubstr("orbicard: cannot show needy.glb: it needs the extension KHR_foo\n"));
    EXPECT_THAT(told, HasSubstr("orbicard: cut.glb is drawn without its picture 0: it is KTX2, "
                                "which is not read\n"));
}

} // namespace
} // namespace orbicard
