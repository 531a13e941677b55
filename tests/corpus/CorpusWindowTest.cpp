#include "ar/Current.h"
#include "frame/HalvoDebug.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/content/MeshView.h"
#include "support/TerminalCapture.h"
#include "support/app/ScreenFixture.h"

#include <QFile>
#include <QFileInfo>

namespace orbicard {
namespace {

/// What the 3D preview makes of a file.
enum class Outcome {
    /// Seen whole, with its pictures.
    Drawn,
    /// Seen, with something lost: the table's note says what, or its list of the objects that
    /// draw.
    DrawnPartly,
    /// Not drawn, and one line on the terminal says why.
    Refused,
};

/// A colour by its hue, in degrees, for pictures whose colours are strong.
struct Hue {
    const char* name;
    int degrees;
};

constexpr Hue sky{"the sky blue", 210};
constexpr Hue grass{"the grass green", 90};
constexpr Hue tick{"the tick's green", 120};
constexpr Hue cross{"the cross's red", 0};
constexpr Hue notSupported{"the yellow of \"not supported\"", 60};
constexpr Hue leaf{"the leaf green", 120};
constexpr Hue paint{"the red paint", 0};

enum class Folder { Corpus, Package };

/// An object of a model, by the name of its node in the file, and the triangles that it draws.
struct Shape {
    const char* object;
    int triangles;
};

struct Case {
    Folder folder;
    const char* file;
    /// What made the file from its source, if not the package's makers.
    const char* madeBy;
    Outcome outcome;
    /// What the one line that names the file must say besides its name, for a refusal or a lost
    /// picture.
    const char* note = "";
    /// Colours that must each cover part of the model, and colours that must not.
    std::vector<Hue> shows = {};
    std::vector<Hue> never = {};
    /// Its first animation changes what is seen while the model does not turn.
    bool moves = false;
    /// For a model drawn in part that the terminal says nothing of: the objects that draw, each
    /// with its triangles. The model's other objects draw nothing.
    std::vector<Shape> drawnOnly = {};

    [[nodiscard]] QString path() const
    {
        return QString(folder == Folder::Corpus ? CORPUS_MODELS : PACKAGE_MODELS) + "/" + file;
    }
    [[nodiscard]] QString name() const { return QFileInfo(file).fileName(); }
};

void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.file;
    if (*row.madeBy)
        *out << " (" << row.madeBy << ")";
}

// clang-format off
const std::vector<Case> corpus = {
    // From the package, as they are.
    {Folder::Package, "2CylinderEngine-glTF-Binary/2CylinderEngine.glb", "", Outcome::Drawn},
    {Folder::Package, "BoxBadNormals-glTF-Binary/BoxBadNormals.glb", "", Outcome::Drawn},
    {Folder::Package, "BoxTextured-glTF-Binary/BoxTextured.glb", "", Outcome::Drawn, "", {sky, grass}},
    {Folder::Package, "BoxTextured-glTF-Embedded/BoxTextured.gltf", "", Outcome::Drawn, "", {sky, grass}},
    {Folder::Package, "BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb", "", Outcome::Refused, "not a number"},
    {Folder::Package, "MissingBin/BoxTextured.gltf", "", Outcome::Refused, "another file"},
    {Folder::Package, "RecursiveNodes/RecursiveNodes.gltf", "", Outcome::Refused, "tree"},
    {Folder::Package, "TestNoRootNode/NoScene.gltf", "", Outcome::Refused, "scenes"},
    {Folder::Package, "TestNoRootNode/SceneWithoutNodes.gltf", "", Outcome::Refused, "no model"},
    {Folder::Package, "issue_3269/texcoord_crash.gltf", "", Outcome::Drawn},
    {Folder::Package, "simple_skin/simple_skin.gltf", "", Outcome::Drawn, "", {}, {}, true},
    // Packed into one file as they are.
    {Folder::Corpus, "boxTexcoords.glb", "packed", Outcome::Drawn, "", {leaf}},
    {Folder::Corpus, "BoxTextured-specGloss.glb", "packed", Outcome::Drawn, "", {sky, grass}},
    {Folder::Corpus, "BoxTextured-techniqueWebGL.glb", "packed", Outcome::Refused, "KHR_technique_webgl"},
    {Folder::Corpus, "ClearCoatTest.glb", "packed", Outcome::Drawn, "", {paint}},
    // Its lines are not drawn, nor the two corners that end a list of triangles' corners short.
    {Folder::Corpus, "IncorrectVertexArrays.glb", "packed", Outcome::DrawnPartly, "", {}, {}, false,
     {{"Cube", 12}, {"TruncatedCube", 11}, {"IndexedCube", 12}, {"TruncatedIndexedCube", 11}}},
    {Folder::Corpus, "IndexOutOfRange.glb", "packed", Outcome::Refused, "out of range"},
    {Folder::Corpus, "AllIndicesOutOfRange.glb", "packed", Outcome::Refused, "out of range"},
    {Folder::Corpus, "Cameras.glb", "packed", Outcome::Drawn},
    {Folder::Corpus, "2CylinderEngine-draco.glb", "packed", Outcome::Drawn},
    {Folder::Corpus, "AnimatedMorphCube.glb", "packed", Outcome::Drawn, "", {}, {}, true},
    {Folder::Corpus, "TextureTransformTest.glb", "packed", Outcome::Drawn, "", {tick}, {cross, notSupported}},
    // Its mesh's list of parts is a record.
    {Folder::Corpus, "badArray.glb", "packed", Outcome::Refused, "a list is something else"},
    // Its normal texture names no texture, which is read before its scale, which is text.
    {Folder::Corpus, "badNumber.glb", "packed", Outcome::Refused, "an index or a count is missing or not a whole number"},
    // A texture's index is −1.
    {Folder::Corpus, "badUint.glb", "packed", Outcome::Refused, "an index or a count is missing or not a whole number"},
    {Folder::Corpus, "Mesh_PrimitiveMode_00.glb", "packed", Outcome::Refused, "no model"},
    {Folder::Corpus, "Mesh_PrimitiveMode_01.glb", "packed", Outcome::Refused, "no model"},
    {Folder::Corpus, "Mesh_PrimitiveMode_04.glb", "packed", Outcome::Drawn},
    {Folder::Corpus, "Mesh_PrimitiveMode_05.glb", "packed", Outcome::Drawn},
    {Folder::Corpus, "Mesh_PrimitiveMode_06.glb", "packed", Outcome::Drawn},
    {Folder::Corpus, "Mesh_PrimitiveMode_14.glb", "packed", Outcome::Drawn},
    // Through the optimisers.
    {Folder::Corpus, "BoxTextured.gltfpack.glb", "gltfpack", Outcome::Drawn, "", {sky, grass}},
    {Folder::Corpus, "BoxTextured.gltfpack-noq.glb", "gltfpack -noq", Outcome::Drawn, "", {sky, grass}},
    {Folder::Corpus, "BoxTextured.gltfpack-c.glb", "gltfpack -c", Outcome::Drawn, "", {sky, grass}},
    {Folder::Corpus, "BoxTextured.gltfpack-cc.glb", "gltfpack -cc", Outcome::Drawn, "", {sky, grass}},
    {Folder::Corpus, "BoxTextured.gltfpack-kn.glb", "gltfpack -kn", Outcome::Drawn, "", {sky, grass}},
    {Folder::Corpus, "2CylinderEngine.gltfpack-c.glb", "gltfpack -c", Outcome::Drawn},
    {Folder::Corpus, "simple_skin.gltfpack-c.glb", "gltfpack -c", Outcome::Drawn, "", {}, {}, true},
    {Folder::Corpus, "AnimatedMorphCube.gltfpack.glb", "gltfpack", Outcome::Drawn, "", {}, {}, true},
    {Folder::Corpus, "TextureTransformTest.gltfpack-noq.glb", "gltfpack -noq", Outcome::Drawn, "", {tick}, {cross, notSupported}},
    {Folder::Corpus, "BoxTextured.gt-draco.glb", "gltf-transform draco", Outcome::Drawn, "", {sky, grass}},
    {Folder::Corpus, "BoxTextured.gt-meshopt.glb", "gltf-transform meshopt", Outcome::Drawn, "", {sky, grass}},
    {Folder::Corpus, "BoxTextured.gt-quantize.glb", "gltf-transform quantize", Outcome::Drawn, "", {sky, grass}},
    {Folder::Corpus, "BoxTextured.gt-webp.glb", "gltf-transform webp", Outcome::Drawn, "", {sky, grass}},
    {Folder::Corpus, "BoxTextured.gt-optimize.glb", "gltf-transform optimize", Outcome::Drawn, "", {sky, grass}},
    {Folder::Corpus, "BoxTextured.gt-optimize-draco-webp.glb", "gltf-transform optimize --compress draco --texture-compress webp", Outcome::Drawn, "", {sky, grass}},
    {Folder::Corpus, "2CylinderEngine.gt-draco.glb", "gltf-transform draco", Outcome::Drawn},
    {Folder::Corpus, "2CylinderEngine.gt-meshopt.glb", "gltf-transform meshopt", Outcome::Drawn},
    {Folder::Corpus, "AnimatedMorphCube.gt-meshopt.glb", "gltf-transform meshopt", Outcome::Drawn, "", {}, {}, true},
    {Folder::Corpus, "simple_skin.gt-quantize.glb", "gltf-transform quantize", Outcome::Drawn, "", {}, {}, true},
    // With KTX2 pictures.
    {Folder::Corpus, "BoxTextured.basisu-beside-png.glb", "basisu, beside the PNG", Outcome::Drawn, "", {sky, grass}},
    {Folder::Corpus, "BoxTextured.basisu.glb", "basisu, for the PNG", Outcome::DrawnPartly, "is drawn without its picture 0: it is KTX2"},
    {Folder::Corpus, "TextureTransformTest.basisu-arrow.glb", "basisu, for one PNG of five", Outcome::DrawnPartly, "is drawn without its picture 1: it is KTX2", {tick}},
};
// clang-format on

/// Where the model's pixels differ from the backdrop, and what colours they have.
struct Footprint {
    int pixels = 0;
    QRect bounds;
    std::vector<QColor> colours;

    [[nodiscard]] double shareOf(int hueDegrees) const
    {
        constexpr int hueTolerance = 25;
        constexpr double strongSaturation = 0.35;
        const auto near = [&](const QColor& colour) {
            const int distance = std::abs(colour.hsvHue() - hueDegrees) % 360;
            return colour.hsvSaturationF() > strongSaturation &&
                   std::min(distance, 360 - distance) <= hueTolerance;
        };
        return colours.empty() ? 0.0
                               : double(std::ranges::count_if(colours, near)) / colours.size();
    }
};

Footprint difference(const QImage& withModel, const QImage& backdrop)
{
    constexpr int threshold = 24; // Of the largest channel difference, out of 255.
    Footprint footprint;
    for (int y = 0; y < withModel.height(); ++y) {
        for (int x = 0; x < withModel.width(); ++x) {
            const QColor seen = withModel.pixelColor(x, y);
            const QColor behind = backdrop.pixelColor(x, y);
            if (std::max({std::abs(seen.red() - behind.red()),
                          std::abs(seen.green() - behind.green()),
                          std::abs(seen.blue() - behind.blue())}) < threshold)
                continue;
            ++footprint.pixels;
            footprint.bounds |= QRect(x, y, 1, 1);
            footprint.colours.push_back(seen);
        }
    }
    return footprint;
}

/// The corners of the triangles that an object's own mesh draws, three to a triangle.
int cornersOf(const SceneObject& object)
{
    const auto* view = object.component<MeshView>();
    if (!view)
        return 0;
    std::size_t corners = 0;
    for (const Mesh::Part& part : view->mesh()->parts())
        corners += part.indices.size();
    return static_cast<int>(corners);
}

class CorpusTest : public ScreenFixture, public testing::WithParamInterface<Case> {
protected:
    /// As far as the details of a card whose model is the file.
    CorpusTest()
    {
        site.write(GetParam().name(), readFile(GetParam().path()));
        site.writePicture("card.jpg", 1);
        site.write("catalog.json", R"({"albums": [{"num": "A1", "name": "样本", "recommend": true,
            "detail": [{"num": "c1", "name": "样本", "cover": "card.jpg",
                        "resource": {"cate": "AR_MODEL", "key": ")" +
                                       GetParam().name().toUtf8() + R"("}}]}]})");
        launch();
        // The app's own log, which the user may switch on, is how the test learns of a failure
        // that the terminal is not told of. The fixture's end puts the switch back as a new process
        // finds it, with the rest of the process-wide state.
        HalvoDebug::EnableLog = true;
        tapItem("ListTuiJian", 0);
        tapItem("LishMap", 0);
        EXPECT_TRUE(awaitShown("ButtonVR"));
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    /// Opens the preview, and waits until its model is there or has failed to load.
    [[nodiscard]] bool openPreview()
    {
        tap("ButtonVR");
        return runUntil([] { return Current::TrackerObject != nullptr || !refusal().isEmpty(); });
    }

    /// The app's lines on the terminal that name the file, and not those of the demo service that
    /// runs in this process.
    [[nodiscard]] QStringList appLines()
    {
        static const QRegularExpression appLine("^orbicard: ");
        return terminal.linesWith(GetParam().name()).filter(appLine);
    }

    /// What the app's log says of a failure to load.
    [[nodiscard]] static QString refusal()
    {
        return logged().filter("Cannot load the bundle").join('\n');
    }

    /// The preview's pixels that the model changes, once it has settled in the pose that the
    /// preview first gives it.
    Footprint modelOnScreen()
    {
        tap("ButtonAutoRotation");
        advance(0.5s);
        return difference(user.screenshot(GetParam().name()), backdrop());
    }

    /// The preview without the model, which is then shown again.
    QImage backdrop()
    {
        Current::TrackerObject->setActive(false);
        step(2);
        QImage pixels = user.screenshot("backdrop");
        Current::TrackerObject->setActive(true);
        step(2);
        return pixels;
    }

    TerminalCapture terminal;
};

TEST_P(CorpusTest, ThePreviewDrawsTheFileOrSaysWhyNot)
{
    const Case& row = GetParam();
    ASSERT_TRUE(openPreview()) << "neither drawn nor refused; the log:\n"
                               << logged().join('\n').toStdString();
    const QStringList lines = appLines();

    if (row.outcome == Outcome::Refused) {
        EXPECT_FALSE(Current::TrackerObject) << "drawn, though it should be refused";
        ASSERT_EQ(lines.size(), 1) << "one line names the file: " << lines.join('\n').toStdString()
                                   << "\nthe app's log: " << refusal().toStdString();
        EXPECT_TRUE(lines[0].startsWith("orbicard: cannot show " + row.name() + ": ") &&
                    lines[0].contains(row.note, Qt::CaseInsensitive))
            << lines[0].toStdString();
        tap("ButtonBack");
        EXPECT_TRUE(shows("ButtonVR")) << "the app is still usable";
        return;
    }

    ASSERT_TRUE(Current::TrackerObject) << "refused: " << refusal().toStdString();
    ASSERT_EQ(row.outcome == Outcome::DrawnPartly, *row.note || !row.drawnOnly.empty())
        << "the table names what a model drawn in part loses, and only for such a model";
    if (*row.note) {
        ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines[0].contains(row.note)) << lines[0].toStdString();
    } else {
        EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
    }
    const Footprint model = modelOnScreen();
    const QSize view = user.screenshot("view").size();
    // A model seen whole covers a fair part of the view, in both directions, and stays inside it.
    constexpr double leastShare = 0.02;
    constexpr double leastExtent = 0.1;
    EXPECT_GT(model.pixels, leastShare * view.width() * view.height()) << "blank, or a speck";
    EXPECT_GT(model.bounds.width(), leastExtent * view.width()) << "a line";
    EXPECT_GT(model.bounds.height(), leastExtent * view.height()) << "a line";
    EXPECT_TRUE(QRect({}, view).adjusted(1, 1, -1, -1).contains(model.bounds))
        << "runs off the view: " << model.bounds.x() << ", " << model.bounds.y() << " "
        << model.bounds.width() << " × " << model.bounds.height();

    constexpr double leastColourShare = 0.03;
    for (const Hue& hue : row.shows)
        EXPECT_GT(model.shareOf(hue.degrees), leastColourShare) << hue.name << " is missing";
    for (const Hue& hue : row.never)
        EXPECT_LT(model.shareOf(hue.degrees), leastColourShare) << hue.name << " shows";

    if (row.moves) {
        // Loading takes a number of frames that varies, so the motion may be at a still moment of
        // its loop; it counts as moving when it has moved within a few seconds.
        const QImage before = user.screenshot("before");
        int moved = 0;
        for (int look = 0; look < 12 && moved <= leastShare * model.pixels; ++look) {
            advance(0.25s);
            moved = difference(user.screenshot("after"), before).pixels;
        }
        EXPECT_GT(moved, leastShare * model.pixels) << "the animation does nothing";
    }

    if (!row.drawnOnly.empty()) {
        // Each object draws the triangles that the table gives it and the others draw none; with
        // the former hidden, nothing of the model is seen.
        int drawing = 0;
        for (SceneObject* object : Current::TrackerObject->subtree()) {
            const auto shape = std::ranges::find_if(
                row.drawnOnly, [&](const Shape& each) { return object->name() == each.object; });
            const bool draws = shape != row.drawnOnly.end();
            EXPECT_EQ(cornersOf(*object), draws ? 3 * shape->triangles : 0)
                << "the triangles' corners of " << object->name().toStdString();
            if (draws) {
                object->setActive(false);
                ++drawing;
            }
        }
        EXPECT_EQ(drawing, std::ssize(row.drawnOnly)) << "objects that the table names";
        step(2);
        const QImage rest = user.screenshot("what the other objects draw");
        EXPECT_EQ(difference(rest, backdrop()).pixels, 0) << "what is left out is seen";
    }
}

INSTANTIATE_TEST_SUITE_P(, CorpusTest, testing::ValuesIn(corpus), [](const auto& info) {
    QString name = info.param.file;
    name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
    return name.toStdString();
});

} // namespace
} // namespace orbicard
