#include "CountingAllocator.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/bundle/BundleError.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "platform/scene/bundle/Lantern.h"
#include "platform/scene/bundle/gltf/File.h"
#include "support/content/DracoStreams.h"
#include "support/content/GlbBuilder.h"
#include "support/content/TestMedia.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

#include <draco/compression/decode.h>
#include <draco/compression/encode.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <tuple>

namespace orbicard {
namespace {

/// How far what a read allocates at its most may pass what the reader charged at its most. Its own
/// lists are charged at their size, and the description, the pictures and libdraco's steps by
/// estimates measured with the libraries here; the files below come within a few hundred bytes of
/// their charge at most, a compressed ball without normals the nearest. A tenth leaves room for a
/// library that takes a little more than it did, while a part that is not charged at all, or a walk
/// of a stream that reads the wrong counts, shows as a multiple.
constexpr double margin = 0.10;
/// What a read allocates that is no part's to charge, whatever the file's size: the records that
/// the reader walks, the error that refuses a file, a picture reader and its device, libdraco's
/// decoder. Small or refused files came to at most 40 KB above the margin.
constexpr std::int64_t slack = 128 * 1024;
/// What each test must show for its checks to tell of anything: a few files read, and at least one
/// that held more than the slack and came within this much of its charge, as a count that missed
/// the reader's allocations would pass every read. Each test's nearest read comes to 0.54 of its
/// charge or more; a quarter leaves room for a library that takes less.
constexpr int fewestReads = 3;
constexpr double leastRatio = 0.25;

/// What one read took at its most above where it began, and what came of it.
struct Reading {
    std::string name;
    std::int64_t held = 0;
    std::int64_t charged = 0;
    std::string outcome;

    [[nodiscard]] double ratio() const
    {
        return double(held) / double(std::max<std::int64_t>(charged, 1));
    }
    [[nodiscard]] bool isWithinCharge() const
    {
        return double(held) <= double(charged) * (1 + margin) + double(slack);
    }
};

std::ostream& operator<<(std::ostream& out, const Reading& reading)
{
    return out << reading.name << " (" << reading.outcome << "): held " << reading.held
               << " bytes at most, charged " << reading.charged << ", " << reading.ratio()
               << " times";
}

Reading read(const std::string& name, const QByteArray& bytes)
{
    Reading reading{.name = name};
    const std::int64_t heldBefore = CountingAllocator::liveBytes();
    const qint64 chargedBefore = gltf::File::chargedNow();
    gltf::File::resetMostCharged();
    CountingAllocator::resetMostLive();
    try {
        const Bundle bundle = Bundle::parse(bytes);
        reading.outcome = bundle.lostPictures().empty() ? "read" : "read without a picture";
    } catch (const BundleError& error) {
        reading.outcome = "refused, " + error.reason();
    }
    reading.held = CountingAllocator::mostLiveBytes() - heldBefore;
    reading.charged = gltf::File::mostCharged() - chargedBefore;
    return reading;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A model of one square with a JPEG picture.
QByteArray jpegModel()
{
    GlbBuilder glb;
    glb.set("nodes/0/mesh", QString::number(glb.addSquare()));
    const int picture =
        glb.add("images", QString(R"({"bufferView": %1, "mimeType": "image/jpeg"})")
                              .arg(glb.addView(encoded(quadrants({64, 64}), "JPEG"))));
    glb.add("textures", QString(R"({"source": %1})").arg(picture));
    glb.set("meshes/0/primitives/0/material",
            QString::number(glb.add("materials", R"({"pbrMetallicRoughness":
                                                        {"baseColorTexture": {"index": 0}}})")));
    return glb.bytes();
}

/// A bumpy ball of `steps` + 1 rows of as many points, with normals and texture coordinates.
struct Ball {
    explicit Ball(int steps)
    {
        for (int row = 0; row <= steps; ++row) {
            const double polar = M_PI * row / steps;
            for (int column = 0; column <= steps; ++column) {
                const double azimuth = 2 * M_PI * column / steps;
                const double x = std::sin(polar) * std::cos(azimuth);
                const double y = std::cos(polar);
                const double z = std::sin(polar) * std::sin(azimuth);
                const double radius = 0.4 + 0.02 * std::sin(9 * polar) * std::sin(7 * azimuth);
                positions.insert(positions.end(),
                                 {float(x * radius), float(y * radius), float(z * radius)});
                normals.insert(normals.end(), {float(x), float(y), float(z)});
                uvs.insert(uvs.end(), {float(column) / float(steps), float(row) / float(steps)});
                const auto here = std::uint32_t(row * (steps + 1) + column);
                const auto below = here + std::uint32_t(steps) + 1;
                if (row < steps && column < steps)
                    corners.insert(corners.end(),
                                   {here, below, below + 1, here, below + 1, here + 1});
            }
        }
    }

    [[nodiscard]] std::size_t points() const { return positions.size() / 3; }

    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<float> uvs;
    std::vector<std::uint32_t> corners;
};

/// A picture of `side` pixels that does not compress away.
QImage noisyPicture(int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    std::mt19937 random{7};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, int(random() % 64)));
    }
    return picture;
}

/// Gives `glb`'s first mesh a material with a picture of `pictureSide` pixels, unless that is 0.
void addPicture(GlbBuilder& glb, int pictureSide)
{
    if (pictureSide == 0)
        return;
    glb.add("textures", QString(R"({"source": %1})").arg(glb.addImage(noisyPicture(pictureSide))));
    glb.set("meshes/0/primitives/0/material",
            QString::number(glb.add("materials", R"({"pbrMetallicRoughness":
                                                        {"baseColorTexture": {"index": 0}}})")));
}

/// How a plain ball is written besides its positions and texture coordinates.
struct Plainly {
    int pictureSide = 0;
    bool hasNormals = true;
    /// Its corners taken as a strip rather than as triangles.
    bool isStrip = false;
    /// A morph target that moves every vertex.
    bool morphs = false;
};

QByteArray plainBall(const Ball& ball, Plainly plainly)
{
    GlbBuilder glb;
    QString attributes = QString(R"("POSITION": %1, "TEXCOORD_0": %2)")
                             .arg(glb.addFloats("VEC3", ball.positions))
                             .arg(glb.addFloats("VEC2", ball.uvs));
    if (plainly.hasNormals)
        attributes += QString(R"(, "NORMAL": %1)").arg(glb.addFloats("VEC3", ball.normals));
    QString more = plainly.isStrip ? R"(, "mode": 5)" : "";
    if (plainly.morphs)
        more +=
            QString(R"(, "targets": [{"POSITION": %1}])").arg(glb.addFloats("VEC3", ball.normals));
    glb.add("meshes", QString(R"({"primitives": [{"indices": %1, "attributes": {%2} %3}]})")
                          .arg(glb.addCorners(ball.corners))
                          .arg(attributes, more));
    glb.set("nodes/0/mesh", "0");
    addPicture(glb, plainly.pictureSide);
    return glb.bytes();
}

/// A square that a motion of `keys` keys moves, or, with `morphTargets`, whose weights it moves.
QByteArray longMotion(int keys, int morphTargets = 0)
{
    GlbBuilder glb;
    QStringList targets;
    for (int target = 0; target < morphTargets; ++target)
        targets << QString(R"({"POSITION": %1})")
                       .arg(glb.addFloats("VEC3", std::vector<float>(12, float(target))));
    glb.set("nodes/0/mesh",
            QString::number(glb.addSquare(
                {}, targets.empty() ? "" : R"(, "targets": [)" + targets.join(',') + "]")));
    std::vector<float> times(static_cast<std::size_t>(keys));
    for (int key = 0; key < keys; ++key)
        times[std::size_t(key)] = float(key) / 60;
    const int input = glb.addFloats("SCALAR", times);
    const bool isWeights = morphTargets > 0;
    const int output =
        glb.addFloats(isWeights ? "SCALAR" : "VEC3",
                      std::vector<float>(std::size_t(keys) * (isWeights ? morphTargets : 3), 0.5F));
    glb.add("animations", QString(R"({"samplers": [{"input": %1, "output": %2}], "channels":
        [{"sampler": 0, "target": {"node": 0, "path": "%3"}}]})")
                              .arg(input)
                              .arg(output)
                              .arg(isWeights ? "weights" : "translation"));
    return glb.bytes();
}

/// The ball compressed as the usual tools do by default: positions quantized to 11 bits, normals
/// to 8 and texture coordinates to 10, at `level` with `method`.
QByteArray dracoBall(const Ball& ball, int pictureSide, draco::MeshEncoderMethod method,
                     bool hasNormals = true, int level = 7)
{
    draco::Mesh mesh;
    mesh.set_num_points(std::uint32_t(ball.points()));
    const auto add = [&](draco::GeometryAttribute::Type type, int width,
                         const std::vector<float>& values) {
        draco::GeometryAttribute attribute;
        attribute.Init(type, nullptr, std::uint8_t(width), draco::DT_FLOAT32, false,
                       std::int64_t(sizeof(float)) * width, 0);
        draco::PointAttribute& added =
            *mesh.attribute(mesh.AddAttribute(attribute, true, std::uint32_t(ball.points())));
        for (std::size_t point = 0; point < ball.points(); ++point)
            added.SetAttributeValue(draco::AttributeValueIndex(std::uint32_t(point)),
                                    &values[point * width]);
    };
    add(draco::GeometryAttribute::POSITION, 3, ball.positions);
    if (hasNormals)
        add(draco::GeometryAttribute::NORMAL, 3, ball.normals);
    add(draco::GeometryAttribute::TEX_COORD, 2, ball.uvs);
    for (std::size_t first = 0; first < ball.corners.size(); first += 3)
        mesh.AddFace({draco::PointIndex(ball.corners[first]),
                      draco::PointIndex(ball.corners[first + 1]),
                      draco::PointIndex(ball.corners[first + 2])});

    draco::Encoder encoder;
    encoder.SetAttributeQuantization(draco::GeometryAttribute::POSITION, 11);
    encoder.SetAttributeQuantization(draco::GeometryAttribute::NORMAL, 8);
    encoder.SetAttributeQuantization(draco::GeometryAttribute::TEX_COORD, 10);
    encoder.SetSpeedOptions(10 - level, 10 - level);
    encoder.SetEncodingMethod(method);
    draco::EncoderBuffer encoded;
    if (!encoder.EncodeMeshToBuffer(mesh, &encoded).ok())
        return {};
    const QByteArray stream(encoded.data(), qsizetype(encoded.size()));

    // The encoder may part or merge points, and numbers the attributes as it likes.
    draco::DecoderBuffer buffer;
    buffer.Init(stream.data(), std::size_t(stream.size()));
    const auto decoded = draco::Decoder().DecodeMeshFromBuffer(&buffer);
    if (!decoded.ok())
        return {};
    const draco::Mesh& again = *decoded.value();

    std::vector<DracoStreams::Attribute> attributes;
    for (const auto& [name, type, width] :
         {std::tuple("POSITION", draco::GeometryAttribute::POSITION, "VEC3"),
          std::tuple("NORMAL", draco::GeometryAttribute::NORMAL, "VEC3"),
          std::tuple("TEXCOORD_0", draco::GeometryAttribute::TEX_COORD, "VEC2")}) {
        if (const draco::PointAttribute* attribute = again.GetNamedAttribute(type))
            attributes.push_back({name, width, attribute->unique_id()});
    }
    GlbBuilder glb = DracoStreams::compressedModel(stream, again.num_points(), attributes);
    glb.set("extensionsRequired", R"(["KHR_draco_mesh_compression"])");
    addPicture(glb, pictureSide);
    return glb.bytes();
}

/// A square that shows `picture`.
QByteArray pictured(const QByteArray& picture)
{
    GlbBuilder glb;
    glb.set("nodes/0/mesh", QString::number(glb.addSquare({}, R"(, "material": 0)")));
    glb.add("images", QString(R"({"bufferView": %1})").arg(glb.addView(picture)));
    glb.set("textures", R"([{"source": 0}])");
    glb.set("materials", R"([{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}])");
    return glb.bytes();
}

/// `image` in `format` at `quality`, as Qt's writers write it.
QByteArray written(const QImage& image, const char* format, int quality = -1,
                   bool isProgressive = false)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QImageWriter writer(&bytes, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(isProgressive);
    return writer.write(image) ? bytes.data() : QByteArray();
}

/// The binary model `glb` as text, its buffer in a "data:" address.
QByteArray asText(const QByteArray& glb)
{
    const auto word = [&](qsizetype at) { return qFromLittleEndian<quint32>(glb.data() + at); };
    const qsizetype jsonEnd = 20 + word(12);
    QJsonObject json = QJsonDocument::fromJson(glb.sliced(20, word(12))).object();
    QJsonArray buffers = json["buffers"].toArray();
    QJsonObject buffer = buffers[0].toObject();
    buffer["uri"] = QString("data:application/octet-stream;base64," +
                            glb.sliced(jsonEnd + 8, word(jsonEnd)).toBase64());
    buffers[0] = buffer;
    json["buffers"] = buffers;
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

/// Keeps the compiler from leaving out the allocation of `block`, unused as it is.
void keep(const void* block)
{
    asm volatile("" : : "r"(block) : "memory");
}

/// Whether a block of a megabyte, while it is held, shows in the count: allocated by the C
/// library, by the C++ one, and by Qt's own library.
void expectBlocksCounted()
{
    static constexpr std::int64_t size = 1 << 20;
    const auto grows = [](const char* how, const auto& allocate, const auto& release) {
        const std::int64_t before = CountingAllocator::liveBytes();
        auto* block = allocate();
        keep(block);
        const std::int64_t grown = CountingAllocator::liveBytes() - before;
        release(block);
        EXPECT_GE(grown, size) << "a block of " << size << " bytes from " << how
                               << " is not counted";
    };
    grows(
        "malloc", [] { return std::malloc(size); }, [](void* block) { std::free(block); });
    grows(
        "operator new", [] { return ::operator new(size); },
        [](void* block) { ::operator delete(block); });
    grows(
        "Qt", [] { return new QByteArray(size, 'x'); },
        [](const QByteArray* bytes) { delete bytes; });
}

class ReaderMemoryTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Libraries and plug-ins load, and the reader's tables are made, on the first read.
        if (!CountingAllocator::isCounting())
            return;
        for (const char* copy :
             {"", "webp", "draco", "quantized-draco", "meshopt", "meshopt-filtered"})
            (void)read(copy, lantern(copy));
        (void)read("jpeg", jpegModel());
    }

    void SetUp() override
    {
        if (!CountingAllocator::isCounting())
            GTEST_SKIP() << "the sanitizers take the allocation functions for themselves";
        ASSERT_NO_FATAL_FAILURE(expectBlocksCounted());
        ASSERT_FALSE(HasFailure()) << "the count misses allocations, so it can tell of nothing";
    }

    /// Reads `bytes`, checks what that took against what it was charged and keeps the largest
    /// ratio of the two, of reads that took more than the slack, as the ratio of those that took
    /// less tells of nothing but the slack.
    std::string check(const std::string& name, const QByteArray& bytes)
    {
        const Reading reading = read(name, bytes);
        m_last = reading;
        std::cout << reading << "\n";
        EXPECT_TRUE(reading.isWithinCharge()) << reading;
        if (reading.held > slack && (m_worst.name.empty() || reading.ratio() > m_worst.ratio()))
            m_worst = reading;
        ++m_read;
        return reading.outcome;
    }

    /// The read that `check` made last.
    [[nodiscard]] const Reading& lastReading() const { return m_last; }

    void TearDown() override
    {
        if (IsSkipped() || HasFatalFailure())
            return;
        std::printf("Of %d files, the largest ratio of held to charged: %s\n", m_read,
                    m_worst.name.empty() ? "none held more than the slack"
                                         : (std::ostringstream() << m_worst).str().c_str());
        EXPECT_GE(m_read, fewestReads) << "too few files were read to tell of anything";
        EXPECT_FALSE(m_worst.name.empty()) << "no file held more than the slack";
        if (!m_worst.name.empty()) {
            EXPECT_GE(m_worst.ratio(), leastRatio)
                << "no file came near its charge, as if the count missed what was read";
        }
    }

private:
    Reading m_worst;
    Reading m_last;
    int m_read = 0;
};

TEST_F(ReaderMemoryTest, TheCorpusTakesNoMoreThanItIsCharged)
{
    const QDir corpus(CORPUS_MODELS);
    const QStringList models = corpus.entryList({"*.glb"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(models.empty());
    for (const QString& model : models)
        check(model.toStdString(), contentsOf(corpus.filePath(model)));

    // The package's models that are single files, as the corpus's window test reads them.
    // A machine without the package reads the corpus alone.
    if (!QDir(PACKAGE_MODELS).exists()) {
        std::cout << "The package of test models is not installed\n";
        return;
    }
    for (const char* model :
         {"2CylinderEngine-glTF-Binary/2CylinderEngine.glb",
          "BoxBadNormals-glTF-Binary/BoxBadNormals.glb", "BoxTextured-glTF-Binary/BoxTextured.glb",
          "BoxTextured-glTF-Embedded/BoxTextured.gltf",
          "BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb", "MissingBin/BoxTextured.gltf",
          "RecursiveNodes/RecursiveNodes.gltf", "TestNoRootNode/NoScene.gltf",
          "TestNoRootNode/SceneWithoutNodes.gltf", "issue_3269/texcoord_crash.gltf",
          "simple_skin/simple_skin.gltf"}) {
        const QByteArray bytes = contentsOf(QString(PACKAGE_MODELS) + "/" + model);
        ASSERT_FALSE(bytes.isEmpty()) << model << " is missing from the package of test models";
        check(model, bytes);
    }
}

TEST_F(ReaderMemoryTest, CompressedStreamsTakeNoMoreThanTheyAreCharged)
{
    for (const char* copy : {"", "draco", "quantized-draco", "meshopt", "meshopt-filtered", "webp"})
        EXPECT_EQ(check(std::string("lantern ") + copy, lantern(copy)), "read") << copy;

    const QByteArray grid = contentsOf(":/bundle/Glb/flat-grid.drc");
    ASSERT_FALSE(grid.isEmpty());
    check("a flat grid of 5.76 million points", DracoStreams::model(grid, 5'760'000));
    const auto attributes = std::uint32_t(BundleLimits::decodedBytes / 200);
    check("a stream describing too many attributes",
          DracoStreams::model(DracoStreams::describing({}, attributes), 3));
    const int outer = int(BundleLimits::decodedBytes / (256 * 160));
    check("a stream of too much metadata",
          DracoStreams::model(DracoStreams::describing(DracoStreams::metadataParts(outer), 1), 3));
    check("a stream of more values than can be made",
          DracoStreams::model(DracoStreams::describing({}, 20'000, 1600), 1600));
    check("a stream describing a thousand attributes",
          DracoStreams::model(DracoStreams::describing({}, 1000), 3));
}

TEST_F(ReaderMemoryTest, DracoMetadataAndLinksTakeNoMoreThanTheyAreCharged)
{
    // Each is small enough to be given to libdraco, which reads it whole and builds what the
    // reader charged for, before it draws the model or finds it damaged: a metadata's parts, its
    // entries, an entry's value as it is copied in, the stack of parts waiting to be read, and
    // what a stream's links claim.
    constexpr std::uint32_t few = 3;
    const auto metadata = [](const QByteArray& metadata) {
        return DracoStreams::model(
            DracoStreams::withMetadata(DracoStreams::storedPositions(few), metadata), few);
    };
    const auto links = [](std::uint32_t faces, std::uint8_t seamTables, std::uint32_t splits) {
        constexpr std::uint32_t vertices = 100'000;
        return DracoStreams::model(DracoStreams::claimedLinks(faces, vertices, seamTables, splits),
                                   vertices);
    };
    constexpr std::uint32_t points = 1'100'000;
    const QByteArray grid = DracoStreams::grid(400, 8);
    const QStringList taken = {"POSITION", "NORMAL"};
    const std::string damaged = "refused, a compressed mesh is damaged";
    for (const auto& [name, bytes, outcome] :
         std::vector<std::tuple<std::string, QByteArray, std::string>>{
             {"102,400 parts of no entries", metadata(DracoStreams::metadataParts(400)), "read"},
             {"100,000 named parts with an entry each",
              metadata(DracoStreams::namedMetadata(100'000)), "read"},
             {"100,000 entries of a byte", metadata(DracoStreams::largeEntries(100'000, 1)),
              "read"},
             {"four entries of a megabyte", metadata(DracoStreams::largeEntries(4, 1 << 20)),
              "read"},
             {"a thousand nested parts announcing a thousand each",
              DracoStreams::model(
                  DracoStreams::describing(DracoStreams::nestedMetadata(1000, 1000), 1), few),
              damaged},
             {"a large stream with a little metadata",
              DracoStreams::model(DracoStreams::withMetadata(DracoStreams::storedPositions(points),
                                                             DracoStreams::namedMetadata(3)),
                                  points),
              "read"},
             {"links with seam tables", links(200'000, 12, 0), damaged},
             {"links without seam tables", links(200'000, 0, 0), damaged},
             {"links with splits", links(1'000'000, 0, 1'000'000), damaged},
             {"links without splits", links(1'000'000, 0, 0), damaged},
             {"a grid of 160,000 points",
              DracoStreams::model(DracoStreams::grid(400), 400 * 400, taken), "read"},
             {"a grid of 160,000 points and eight more attributes",
              DracoStreams::model(grid, 400 * 400, taken), "read"},
             {"five meshes of that grid", DracoStreams::model(grid, 400 * 400, taken, 5),
              "read"}}) {
        EXPECT_EQ(check(name, bytes), outcome) << name;
        // What libdraco reads whole, it builds: little below the charge shows that it did.
        if (outcome == "read") {
            EXPECT_GE(lastReading().ratio(), leastRatio) << lastReading();
        }
    }
}

TEST_F(ReaderMemoryTest, ALargeModelTakesNoMoreThanItIsCharged)
{
    // About 90,000 points, as a textured model of a few megabytes has. Each must be read whole, so
    // that a stream that libdraco no longer reads cannot pass for one that fits its charge.
    const Ball ball(300);
    const auto checkRead = [&](const std::string& name, const QByteArray& bytes) {
        ASSERT_FALSE(bytes.isEmpty()) << "libdraco cannot encode " << name;
        EXPECT_EQ(check(name, bytes), "read") << name;
    };
    for (const auto& [name, method] : {std::pair("edgebreaker", draco::MESH_EDGEBREAKER_ENCODING),
                                       std::pair("sequential", draco::MESH_SEQUENTIAL_ENCODING)}) {
        for (const int pictureSide : {0, 1024})
            checkRead(std::string("a ball in Draco, ") + name + ", with a picture of " +
                          std::to_string(pictureSide),
                      dracoBall(ball, pictureSide, method));
    }
    checkRead("a ball in Draco at level 10",
              dracoBall(ball, 0, draco::MESH_EDGEBREAKER_ENCODING, true, 10));
    checkRead("a plain ball with a picture", plainBall(ball, {.pictureSide = 1024}));

    // Lists that the reader fills as it goes, which would hold up to twice what they are charged
    // for if they grew as they were filled: each triangle's vertices where a part has no normals,
    // a strip's triangles, a motion's keys.
    checkRead("a ball in Draco without normals, with a picture",
              dracoBall(ball, 1024, draco::MESH_EDGEBREAKER_ENCODING, false));
    checkRead("a plain ball without normals", plainBall(ball, {.hasNormals = false}));
    checkRead("a plain ball without normals that morphs",
              plainBall(ball, {.hasNormals = false, .morphs = true}));
    checkRead("a plain ball as a strip", plainBall(ball, {.isStrip = true}));
    checkRead("a long motion", longMotion(600'000));
    checkRead("a long motion of weights", longMotion(70'000, 8));

    // The address is copied as text and as Latin-1 before its bytes are decoded.
    GlbBuilder addressed;
    addressed.set("nodes/0/mesh", QString::number(addressed.addSquare()));
    addressed.addView(QByteArray(5'000'000, 'x'));
    checkRead("a model in text with a buffer of 5 MB", asText(addressed.bytes()));
    // A sound is copied out of the file, and an MP3 one's frames are gathered beside the copy.
    for (const auto& [name, sound] : {std::pair("a model with a WAV sound", silentWav(1800s)),
                                      {"a model with an MP3 sound", silentMp3(1800s)}}) {
        GlbBuilder sounding;
        sounding.set("nodes/0/mesh", QString::number(sounding.addSquare()));
        sounding.addSound(sound);
        checkRead(name, sounding.bytes());
    }
}

TEST_F(ReaderMemoryTest, APictureTakesNoMoreThanItIsCharged)
{
    // Larger than is kept, so that each is scaled down, in the ways that each reader decodes.
    const QImage colour = noisyPicture(2400);
    const QImage grey = colour.convertToFormat(QImage::Format_Grayscale8);
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, QByteArray>>{
             {"PNG", written(colour, "png")},
             {"grey PNG", written(grey, "png")},
             {"palette PNG", written(colour.convertToFormat(QImage::Format_Indexed8), "png")},
             {"JPEG", written(colour, "jpeg", 90)},
             {"grey JPEG", written(grey, "jpeg", 90)},
             {"progressive JPEG", written(colour, "jpeg", 90, true)},
             {"lossy WebP", written(colour, "webp", 80)},
             {"lossless WebP", written(colour, "webp", 100)}}) {
        ASSERT_FALSE(bytes.isEmpty()) << "Qt cannot write a " << name;
        EXPECT_EQ(check("a " + name + " of 2400 pixels", pictured(bytes)), "read") << name;
    }
}

TEST_F(ReaderMemoryTest, AFileOfManyEntriesTakesNoMoreThanItIsCharged)
{
    // A few bytes of description each, for records that the contents keep of some hundreds.
    constexpr int entries = 65'000;
    GlbBuilder square;
    square.set("nodes/0/mesh", QString::number(square.addSquare({}, R"(, "material": 0)")));
    square.set("materials", "[{}]");
    const int time = square.addFloats("SCALAR", {0});
    const int place = square.addFloats("VEC3", {0, 0, 0});
    const auto many = [&](const QString& list, const QString& entry) {
        GlbBuilder glb = square;
        glb.set(list, "[" + QStringList(entries, entry).join(',') + "]");
        return glb;
    };

    GlbBuilder textured = many("materials", R"({"pbrMetallicRoughness":
        {"baseColorTexture": {"index": 0}}, "normalTexture": {"index": 0}})");
    textured.set("textures",
                 QString(R"([{"source": %1}])").arg(textured.addImage(quadrants({4, 4}))));
    GlbBuilder nodes = many("nodes", R"({"name": "a node"})");
    QStringList children;
    for (int child = 1; child < entries; ++child)
        children << QString::number(child);
    nodes.set("nodes/0", QString(R"({"mesh": 0, "children": [%1]})").arg(children.join(',')));

    for (const auto& [name, glb] :
         {std::pair("materials", many("materials", "{}")),
          {"textured materials", textured},
          {"nodes", nodes},
          {"meshes", many("meshes", R"({"primitives": [{"attributes": {"POSITION": 0},
                                                         "indices": 2}]})")},
          {"motions", many("animations", QString(R"({"samplers": [{"input": %1, "output": %2}],
                "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]})")
                                             .arg(time)
                                             .arg(place))},
          {"skins", many("skins", R"({"joints": [0]})")}})
        EXPECT_EQ(check(std::string("many ") + name, glb.bytes()), "read") << name;
}

TEST_F(ReaderMemoryTest, StreamsWithAnyBytesChangedTakeNoMoreThanTheyAreCharged)
{
    // The lanterns' streams are small; the ball's are large enough for what a damaged one makes
    // libdraco take to show above the slack.
    const Ball ball(150);
    std::vector<std::pair<std::string, QByteArray>> models;
    for (const char* copy : {"draco", "quantized-draco", "meshopt", "meshopt-filtered"})
        models.emplace_back(std::string("lantern ") + copy, lantern(copy));
    models.emplace_back("a ball in Draco, edgebreaker",
                        dracoBall(ball, 0, draco::MESH_EDGEBREAKER_ENCODING));
    models.emplace_back("a ball in Draco, sequential",
                        dracoBall(ball, 0, draco::MESH_SEQUENTIAL_ENCODING));

    std::mt19937 random{20270103};
    for (const auto& [name, whole] : models) {
        // The chunks' headers and the description lie before the streams.
        const qsizetype streams = whole.indexOf(QByteArray("BIN", 4)) + 4;
        for (int round = 0; round < 100; ++round) {
            QByteArray bytes = whole;
            for (int flips = 1 + int(random() % 4); flips > 0; --flips)
                bytes[streams + qsizetype(random() % (whole.size() - streams))] = char(random());
            check(name + ", round " + std::to_string(round), bytes);
        }
    }
}

} // namespace
} // namespace orbicard
