#include "Lantern.h"
#include "platform/core/Files.h"
#include "platform/core/Outcome.h"
#include "platform/scene/Scene.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "platform/scene/content/MeshView.h"
#include "platform/scene/content/MotionPlayer.h"
#include "support/LoopFixture.h"
#include "support/TerminalCapture.h"
#include "support/content/DracoStreams.h"
#include "support/content/GlbBuilder.h"
#include "support/content/TestMedia.h"

#include <QFile>
#include <QTemporaryDir>

#include <random>

namespace orbicard {
namespace {

using testing::HasSubstr;

/// The whole number at a path such as "bufferViews/2/byteLength", or -1.
int wholeNumberAt(const QJsonObject& json, const QString& path)
{
    QJsonValue value = json;
    for (const QString& step : path.split('/')) {
        bool isIndex = false;
        const int index = step.toInt(&isIndex);
        value = isIndex ? value[index] : value[step];
    }
    return value.toInt(-1);
}

std::string complaintAbout(const QByteArray& bytes)
{
    try {
        (void)Bundle::parse(bytes);
        return "accepted";
    } catch (const BundleError& error) {
        return error.what();
    }
}

TEST(HostileBundleTest, ItsNameAndTextReachTheTerminalWithTheirControlCharactersShown)
{
    // Each would clear the screen, move the cursor, end the line or start another escape.
    const QString name = "a\x1b[2J\nb\r\tc\x7f\u009b.glb";
    const QString shownName = R"(a\x1b[2J\nb\r\tc\x7f\u009b.glb)";
    const QTemporaryDir folder;
    GlbBuilder needy = flagBundle();
    needy.set("extensionsRequired", R"(["KHR_\u001b]0;x\u0007\norbicard: 图\\n"])");
    GlbBuilder cut = flagBundle();
    cut.set("images/0", QString(R"({"bufferView": %1})").arg(cut.addView("GIF89a")));
    ASSERT_TRUE(Files::writeAtomically(folder.filePath("needy " + name), needy.bytes()));
    ASSERT_TRUE(Files::writeAtomically(folder.filePath("cut " + name), cut.bytes()));

    TerminalCapture terminal;
    EXPECT_TRUE(Outcome(Bundle::load(folder.filePath("needy " + name))).failed());
    EXPECT_FALSE(Outcome(Bundle::load(folder.filePath("cut " + name))).failed());
    EXPECT_THAT(
        terminal.linesWith("orbicard: "),
        testing::ElementsAre("orbicard: cannot show needy " + shownName +
                                 R"(: it needs the extension KHR_\x1b]0;x\x07\norbicard: 图\\n)",
                             "orbicard: cut " + shownName +
                                 " is drawn without its picture 0: it is not PNG, JPEG or WebP"));
}

TEST(HostileBundleTest, EachFaultIsRefusedForItsOwnReason)
{
    const struct {
        const char* path;
        const char* value;
        const char* complaint;
    } faults[] = {
        {"asset/version", R"("1.0")", "not glTF 2"},
        {"extensionsRequired", R"(["KHR_texture_foo"])", "needs the extension"},
        {"buffers/0/uri", R"("/etc/passwd")", "another file or address"},
        {"images/0/uri", R"("http://127.0.0.1/a.png")", "another file or address"},
        {"extras/sounds/0/uri", R"("../other.mp3")", "another file or address"},
        {"buffers/0/byteLength", "99999", "buffer is cut short"},
        {"bufferViews/0/byteOffset", "2147483647", "past its buffer"},
        {"bufferViews/0/byteOffset", "-4", "whole number"},
        {"bufferViews/0/byteStride", "2147483647", "past its buffer view"},
        {"accessors/0/count", "5", "past its buffer view"},
        {"accessors/0/count", "2000000000", "too long"},
        {"accessors/0/type", R"("VEC2")", "wrong type"},
        {"accessors/1/count", "3", "differ in length"},
        {"accessors/2/bufferView", "0", "index is out of range"},
        {"accessors/5/count", "1", "lacks bind matrices"},
        {"accessors/7/count", "1", "differ in number"},
        {"accessors/6/bufferView", "4", "run backwards"},
        {"meshes/0/primitives/0/material", "1", "out of range for materials"},
        {"textures/0/source", "1", "out of range for images"},
        {"extras/sounds/0/bufferView", "0", "not MP3 or WAV"},
        {"skins/0/joints", "[7]", "joint that its skin lacks"},
        {"meshes/0/primitives/0/targets", R"([{"POSITION": 9}])", "differ in length"},
        {"meshes/0/primitives/0/targets", R"([{"NORMAL": 1}])", "wrong type"},
        {"nodes/6/weights", "[1]", "number of weights"},
        {"skins/0/joints", "[7, 9]", "out of range for nodes"},
        {"animations/0/channels/0/sampler", "1", "samplers"},
        {"nodes/8/children", "[0]", "do not form a tree"},
        {"nodes/8/children", "[8]", "do not form a tree"},
        {"nodes/5/children", "[6]", "do not form a tree"},
        {"nodes/8/translation", "[0, 1e300, 0]", "number is something else"},
        {"scene", "1", "out of range for scenes"},
        {"scenes/0/nodes", "[7]", "no model"},
    };
    for (const auto& [path, value, complaint] : faults)
        EXPECT_THAT(complaintAbout(flagBundle().set(path, value).bytes()), HasSubstr(complaint))
            << path << " = " << value;
}

TEST(HostileBundleTest, ACompressedStreamThatLiesOrIsCutIsRefused)
{
    const char* const meshopt = "bufferViews/1/extensions/EXT_meshopt_compression/";
    const char* const meshoptCorners = "bufferViews/4/extensions/EXT_meshopt_compression/";
    const char* const draco = "meshes/0/primitives/0/extensions/KHR_draco_mesh_compression/";
    const struct {
        const char* copy;
        QString path;
        const char* value;
        const char* complaint;
    } faults[] = {
        {"meshopt", QString(meshopt) + "byteLength", "500", "buffer view is damaged"},
        {"meshopt", QString(meshopt) + "count", "5000", "buffer view is damaged"},
        {"meshopt", QString(meshopt) + "count", "2000000000", "too much memory"},
        {"meshopt", QString(meshopt) + "count", "50", "buffer view is damaged"},
        {"meshopt", "accessors/0/count", "90", "past its buffer view"},
        {"meshopt", QString(meshopt) + "byteStride", "6", "wrong stride"},
        {"meshopt", QString(meshopt) + "byteStride", "512", "wrong stride"},
        {"meshopt", QString(meshopt) + "byteOffset", "2147483000", "past its buffer"},
        {"meshopt", QString(meshopt) + "mode", R"("POINTS")", "unknown mode"},
        {"meshopt", QString(meshopt) + "filter", R"("SPIRAL")", "unknown filter"},
        {"meshopt", QString(meshopt) + "filter", R"("OCTAHEDRAL")", "wrong stride"},
        {"meshopt", QString(meshoptCorners) + "count", "359", "wrong count"},
        {"meshopt", QString(meshoptCorners) + "byteStride", "1", "wrong stride"},
        {"meshopt", QString(meshoptCorners) + "filter", R"("EXPONENTIAL")", "wrong filter"},
        {"meshopt", "buffers/1/extensions", "{}", "buffer is cut short"},
        {"meshopt", "bufferViews/0/buffer", "1", "past its buffer"},
        {"draco", "bufferViews/2/byteLength", "400", "compressed mesh is damaged"},
        {"draco", "bufferViews/2/byteOffset", "0", "compressed mesh is damaged"},
        {"draco", "accessors/1/count", "88", "differs from its accessors"},
        {"draco", "accessors/2/type", R"("VEC4")", "differs from its accessors"},
        {"draco", "accessors/1/componentType", "5121", "values that its accessor cannot"},
        {"draco", QString(draco) + "attributes/NORMAL", "7", "differs from its accessors"},
        {"draco", QString(draco) + "attributes/COLOR_0", "1", "index or a count is missing"},
        {"draco", QString(draco) + "bufferView", "9", "out of range for bufferViews"},
    };
    for (const auto& [copy, path, value, complaint] : faults) {
        EXPECT_THAT(complaintAbout(GlbBuilder::read(lantern(copy)).set(path, value).bytes()),
                    HasSubstr(complaint))
            << copy << ": " << path.toStdString() << " = " << value;
    }

    // Triangles from the stream over positions that are not in it, and fewer than its points.
    GlbBuilder stray = GlbBuilder::read(lantern("draco"));
    const int fewPositions = stray.addFloats("VEC3", {0, 0, 0, 1, 0, 0, 0, 1, 0});
    stray.set(QString(draco) + "attributes", "{}")
        .set("meshes/0/primitives/0/attributes", QString(R"({"POSITION": %1})").arg(fewPositions));
    EXPECT_THAT(complaintAbout(stray.bytes()), HasSubstr("differs from its accessors"));

    const struct {
        const char* copy;
        QString length;
    } streams[] = {{"meshopt", QString(meshopt) + "byteLength"},
                   {"meshopt", QString(meshoptCorners) + "byteLength"},
                   {"draco", "bufferViews/2/byteLength"}};
    for (const auto& [copy, length] : streams) {
        GlbBuilder glb = GlbBuilder::read(lantern(copy));
        const int whole = wholeNumberAt(glb.json(), length);
        ASSERT_GT(whole, 0) << copy << ": " << length.toStdString();
        for (int cut = 0; cut < whole; cut += 1 + cut / 8)
            EXPECT_NE(complaintAbout(glb.set(length, QString::number(cut)).bytes()), "accepted")
                << copy << ": " << length.toStdString() << " = " << cut;
    }
}

TEST(HostileBundleTest, ASmallFileCannotAskForEndlessWork)
{
    GlbBuilder deep;
    for (int i = 1; i <= 200; ++i)
        deep.add("nodes", QString(R"({"children": [%1]})").arg(i));
    deep.add("nodes", "{}");
    EXPECT_THAT(complaintAbout(deep.bytes()), HasSubstr("too deeply"));

    GlbBuilder crowded;
    crowded.add("accessors", R"({"type": "VEC3", "componentType": 5126, "count": 30000})");
    crowded.add("meshes", R"({"primitives": [{"attributes": {"POSITION": 0}}]})");
    for (int i = 0; i < 250; ++i)
        crowded.add("nodes", R"({"mesh": 0})");
    EXPECT_THAT(complaintAbout(crowded.bytes()), HasSubstr("too much to draw"));

    // Each skin's matrices are given back once it is read, but reading them all would take long.
    constexpr qint64 matrices = 500'000;
    GlbBuilder greedy;
    greedy.add("accessors",
               QString(R"({"type": "MAT4", "componentType": 5126, "count": %1})").arg(matrices));
    for (qint64 i = 0; i <= BundleLimits::decodingWork / (matrices * 16 * 4); ++i)
        greedy.add("skins", R"({"inverseBindMatrices": 0})");
    EXPECT_THAT(complaintAbout(greedy.bytes()), HasSubstr("it takes too long to read"));

    GlbBuilder shapely = flagBundle();
    shapely.set("meshes/0/primitives/0/targets",
                "[" + QStringList(300, R"({"POSITION": 0})").join(',') + "]");
    EXPECT_THAT(complaintAbout(shapely.bytes()), HasSubstr("too many morph targets"));

    // Twelve kilobytes of Draco that libdraco would take about the whole budget to decode, before
    // what is drawn of its 5.76 million points could be counted.
    QFile gridStream(":/bundle/Glb/flat-grid.drc");
    ASSERT_TRUE(gridStream.open(QIODevice::ReadOnly));
    EXPECT_THAT(complaintAbout(DracoStreams::model(gridStream.readAll(), 5'760'000)),
                HasSubstr("a compressed mesh needs too much memory to decode"));

    EXPECT_THAT(complaintAbout(QByteArray(100'000, '[')), HasSubstr("not glTF 2"));
}

TEST(HostileBundleTest, ACompressedStreamPaysForEachStepOfItsDecodingBeforeItIsTaken)
{
    // libdraco makes a few hundred bytes of each attribute that a stream describes, and of each
    // part of its metadata, before any count that the stream gives can be checked: some five
    // bytes of description each, so a stream of tens of megabytes could take gigabytes.
    const auto attributes = std::uint32_t(BundleLimits::decodedBytes / 200);
    const int outer = int(BundleLimits::decodedBytes / (256 * 160));
    for (const auto& [name, stream] :
         {std::pair("descriptions", DracoStreams::describing({}, attributes)),
          {"metadata", DracoStreams::describing(DracoStreams::metadataParts(outer), 1)}})
        EXPECT_THAT(complaintAbout(DracoStreams::model(stream, 3)),
                    HasSubstr("a compressed mesh needs too much memory to decode"))
            << name << ", a stream of " << stream.size() << " bytes";

    // Few enough descriptions to be made, of more values than could be.
    EXPECT_THAT(
        complaintAbout(DracoStreams::model(DracoStreams::describing({}, 20'000, 1600), 1600)),
        HasSubstr("a compressed mesh needs too much memory to decode"));

    // A few of either are no more than a damaged stream.
    EXPECT_EQ(complaintAbout(DracoStreams::model(DracoStreams::describing({}, 1000), 3)),
              "Cannot load the bundle: a compressed mesh is damaged");
}

TEST(HostileBundleTest, ACompressedStreamsMetadataIsChargedForWhatItHoldsAndKeepsWaiting)
{
    // Each of a thousand nested parts announces 100,000 more, which libdraco keeps waiting before
    // it reads any of them: gigabytes, from a hundred kilobytes.
    const QByteArray nested =
        DracoStreams::describing(DracoStreams::nestedMetadata(1000, 100'000), 1);
    EXPECT_THAT(complaintAbout(DracoStreams::model(nested, 3)),
                HasSubstr("a compressed mesh needs too much memory to decode"));
    // A stream older than version 1.3 has no metadata, whatever its flags say, and what follows
    // its header is read as its mesh.
    QByteArray older = nested;
    older[5] = 1;
    older[6] = 2;
    EXPECT_EQ(complaintAbout(DracoStreams::model(older, 3)),
              "Cannot load the bundle: a compressed mesh is damaged");

    // A large stream with a little metadata is charged by what the metadata holds, not by its
    // own size.
    constexpr std::uint32_t points = 1'100'000;
    const QByteArray large = DracoStreams::withMetadata(DracoStreams::storedPositions(points),
                                                        DracoStreams::namedMetadata(3));
    ASSERT_GT(large.size() * 64, BundleLimits::decodedBytes);
    EXPECT_EQ(complaintAbout(DracoStreams::model(large, points)), "accepted");
}

TEST(HostileBundleTest, ACompressedStreamsSeamsAndSplitsAreChargedWithItsLinks)
{
    // What libdraco makes for the links' seam tables and splits is charged with the links, before
    // it reads them; without those charges, each of these would fit and be found damaged.
    const struct {
        const char* name;
        std::uint32_t faces;
        std::uint32_t vertices;
        std::uint8_t seamTables;
        std::uint32_t splits;
        const char* complaint;
    } cases[] = {
        {"seam tables", 2'000'000, 1'000'000, 12, 0, "needs too much memory to decode"},
        {"no seam tables", 2'000'000, 1'000'000, 0, 0, "a compressed mesh is damaged"},
        {"splits", 10'000'000, 1'000'000, 0, 10'000'000, "needs too much memory to decode"},
        {"no splits", 10'000'000, 1'000'000, 0, 0, "a compressed mesh is damaged"},
    };
    for (const auto& claim : cases) {
        const QByteArray stream =
            DracoStreams::claimedLinks(claim.faces, claim.vertices, claim.seamTables, claim.splits);
        EXPECT_THAT(complaintAbout(DracoStreams::model(stream, claim.vertices)),
                    HasSubstr(claim.complaint))
            << claim.name;
    }
}

TEST(HostileBundleTest, CompressedMeshesGiveBackWhatTheirDecodingHeldAndAddUpTheirWork)
{
    // Decoding this grid of 160,000 points holds about 160 MB, most of it for the eight attributes
    // that the model does not take, and leaves some 18 MB. Five such meshes are drawn, as each
    // decode gives back what it held, though together the decodes held more than the budget.
    const QByteArray grid = DracoStreams::grid(400, 8);
    const QStringList taken = {"POSITION", "NORMAL"};
    EXPECT_EQ(complaintAbout(DracoStreams::model(grid, 400 * 400, taken, 5)), "accepted");

    // But the work adds up: thirty take too long to read.
    EXPECT_THAT(complaintAbout(DracoStreams::model(grid, 400 * 400, taken, 30)),
                HasSubstr("it takes too long to read"));
}

TEST(HostileBundleTest, MorphingIsBoundedByTargetsTimesTheVerticesOfEachShownCopy)
{
    // Each copy of the mesh is blended on its own, so 32 copies of 250 targets on 1000 vertices
    // are at the limit of 8 million. With normals, the vertices are those of the file.
    const auto shown = [](int copies, int targets, int vertices) {
        GlbBuilder glb;
        std::vector<float> positions;
        for (int i = 0; i < vertices; ++i)
            positions.insert(positions.end(), {float(i % 10), float(i / 10 % 10), float(i / 100)});
        glb.addFloats("VEC3", positions);
        glb.add("accessors",
                QString(R"({"type": "VEC3", "componentType": 5126, "count": %1})").arg(vertices));
        glb.add("meshes", QString(R"({"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1},
            "targets": [%1]}]})")
                              .arg(QStringList(targets, R"({"POSITION": 1})").join(',')));
        QStringList children;
        for (int i = 1; i <= copies; ++i)
            children << QString::number(i);
        glb.add("nodes", R"({"children": [)" + children.join(',') + "]}");
        for (int i = 1; i <= copies; ++i)
            glb.add("nodes", R"({"mesh": 0})");
        return complaintAbout(glb.bytes());
    };
    EXPECT_EQ(shown(32, 250, 1000), "accepted");
    for (const auto& [copies, targets, vertices] :
         {std::tuple(33, 250, 1000), {32, 251, 1000}, {32, 250, 1001}})
        EXPECT_THAT(shown(copies, targets, vertices), HasSubstr("too much to morph"))
            << copies << " copies of " << targets << " targets on " << vertices << " vertices";
}

TEST(HostileBundleTest, AFileCutAnywhereIsRefused)
{
    const QByteArray whole = flagBundle().bytes();
    for (qsizetype size = 0; size < whole.size(); size += size < 32 ? 1 : 97)
        EXPECT_NE(complaintAbout(whole.first(size)), "accepted") << size;
}

void collectPaths(const QJsonValue& value, const QString& path, QStringList& paths)
{
    paths << path.mid(1);
    for (const QString& key : value.toObject().keys())
        collectPaths(value[key], path + '/' + key, paths);
    for (qsizetype i = 0; i < value.toArray().size(); ++i)
        collectPaths(value[i], path + '/' + QString::number(i), paths);
}

class BundleFuzzTest : public LoopFixture {
protected:
    /// Of `rounds` mutations of `intact`, how many are accepted. Each of those is played. With
    /// `mayUnwrap`, a third of them have their node 1 as the only top node.
    int playable(const GlbBuilder& intact, int rounds, bool mayUnwrap)
    {
        const QStringList oddValues =
            QString(
                R"(-1 0 1 2 3 4 5 6 7 8 9 16 255 0.5 5120 5121 5122 5125 5126 65536 2147483647 )"
                R"(1e38 1e300 null true "" "VEC3" "SCALAR" "CUBICSPLINE" "rotation" )"
                R"("MotionPlayer" "ATTRIBUTES" "TRIANGLES" "INDICES" "OCTAHEDRAL" "QUATERNION" )"
                R"("EXPONENTIAL" [] [0] [6,7] [0,0,0,0] [3e38,3e38,3e38] {})")
                .split(' ');
        QStringList paths;
        collectPaths(intact.json(), {}, paths);

        const auto below = [&](qsizetype count) { return qsizetype(random() % count); };
        int accepted = 0;
        for (int round = 0; round < rounds; ++round) {
            GlbBuilder glb = intact;
            if (mayUnwrap && round % 3 == 0)
                glb.set("scenes/0/nodes", "[1]").set("nodes/1/extras", "{}");
            // Deeper paths first, since a change may take away what lies below it.
            std::vector<qsizetype> changes(below(4));
            std::ranges::generate(changes, [&] { return 1 + below(paths.size() - 1); });
            std::ranges::sort(changes, std::greater());
            for (const qsizetype change : changes)
                glb.set(paths[change], oddValues[below(oddValues.size())]);
            QByteArray bytes = glb.bytes();
            for (int flips = changes.empty() ? 1 + int(below(3)) : 0; flips > 0; --flips)
                bytes[below(bytes.size())] = char(random());

            accepted += play(bytes);
        }
        return accepted;
    }

    /// Whether `bytes` are accepted. What is accepted is made, its motions are played and its
    /// meshes are read as drawing reads them.
    bool play(const QByteArray& bytes)
    {
        try {
            SceneObject& content = Bundle::parse(bytes).instantiate(nullptr);
            for (MotionPlayer* player : content.componentsBelow<MotionPlayer>()) {
                for (const QString& name : player->motionNames())
                    player->crossFade(name);
            }
            for (const MeshView* view : content.componentsBelow<MeshView>()) {
                for (const Mesh::Part& part : view->mesh()->parts()) {
                    EXPECT_EQ(part.indices.size() % 3, 0U);
                    EXPECT_TRUE(std::ranges::all_of(part.indices, [&](std::uint32_t corner) {
                        return corner < part.vertices.size();
                    })) << "a triangle has a corner that its part lacks";
                }
            }
            content.destroy();
            jump(200ms);
            return true;
        } catch (const BundleError&) {
            return false;
        }
    }

    /// For a long run, best under the sanitizers, set ORBICARD_FUZZ_ROUNDS.
    const int rounds = std::max(qEnvironmentVariableIntValue("ORBICARD_FUZZ_ROUNDS"), 1500);
    Scene scene;
    std::mt19937 random{20240305};
};

TEST_F(BundleFuzzTest, AMutatedBundleIsRefusedOrCanBePlayed)
{
    GlbBuilder intact = flagBundle();
    intact.addSound(silentMp3(110ms));
    intact.set("nodes/7/matrix", "[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]");
    intact.set("animations/0/samplers/0/interpolation", R"("LINEAR")");
    intact.set("meshes/0/primitives/0/mode", "4").set("bufferViews/0/byteStride", "12");
    intact.set("accessors/0/sparse", R"({"count": 2, "values": {"bufferView": 7, "byteOffset": 0},
                                        "indices": {"bufferView": 2, "componentType": 5123}})");
    intact.set("meshes/0/primitives/0/targets", R"([{"POSITION": 0, "NORMAL": 0}])");
    intact.set("meshes/0/weights", "[0.5]");
    const int weights = intact.addFloats("SCALAR", {0, 1});
    intact.set("animations/0/samplers/1", QString(R"({"input": 6, "output": %1})").arg(weights));
    intact.set("animations/0/channels/1",
               R"({"sampler": 1, "target": {"node": 6, "path": "weights"}})");
    intact.set("materials/0/pbrMetallicRoughness/baseColorTexture/extensions",
               R"({"KHR_texture_transform": {"offset": [0, 1], "rotation": 1, "scale": [2, 2],
                                             "texCoord": 0}})");
    intact.set("materials/0/extensions/KHR_materials_emissive_strength",
               R"({"emissiveStrength": 3})");
    const int accepted = playable(intact, rounds, true);
    EXPECT_GT(accepted, rounds / 10) << "the mutations should not all be stopped at the door";
    EXPECT_LT(accepted, rounds * 9 / 10);
}

TEST_F(BundleFuzzTest, ACompressedStreamWithAnyBytesChangedIsRefusedOrDrawn)
{
    random.seed(20261230);
    for (const char* copy : {"meshopt", "meshopt-filtered", "draco"}) {
        const QByteArray whole = lantern(copy);
        // The chunks' headers and the description lie before the streams.
        const qsizetype streams = whole.indexOf(QByteArray("BIN", 4)) + 4;
        int accepted = 0;
        for (int round = 0; round < 400; ++round) {
            QByteArray bytes = whole;
            for (int flips = 1 + int(random() % 4); flips > 0; --flips)
                bytes[streams + qsizetype(random() % (whole.size() - streams))] = char(random());
            accepted += play(bytes);
        }
        EXPECT_GT(accepted, 0) << copy << ": the streams should not all be refused";
    }
}

TEST_F(BundleFuzzTest, AMutatedCompressedBundleIsRefusedOrCanBePlayed)
{
    for (const char* copy : {"meshopt-filtered", "quantized-draco"}) {
        const int accepted = playable(GlbBuilder::read(lantern(copy)), rounds / 3, false);
        EXPECT_GT(accepted, rounds / 30) << copy;
        EXPECT_LT(accepted, rounds * 3 / 10) << copy;
    }
}

} // namespace
} // namespace orbicard
