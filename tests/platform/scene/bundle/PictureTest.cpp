#include "platform/scene/Scene.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "platform/scene/bundle/gltf/File.h"
#include "platform/scene/content/MeshView.h"
#include "support/LoopFixture.h"
#include "support/content/GlbBuilder.h"
#include "support/content/TestMedia.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>

namespace orbicard {
namespace {

using testing::Each;
using testing::ElementsAreArray;
using testing::Field;
using testing::IsEmpty;

constexpr qint64 keptBytes = qint64(4) * BundleLimits::keptImageSide * BundleLimits::keptImageSide;

std::vector<int> lostImages(const Bundle& bundle)
{
    std::vector<int> images;
    for (const Bundle::LostPicture& lost : bundle.lostPictures())
        images.push_back(lost.image);
    return images;
}

class PictureTest : public LoopFixture {
protected:
    /// A plain model of one square, whose material draws texture 0 of those given as JSON text.
    static GlbBuilder square(const std::vector<QByteArray>& images, const QString& textures)
    {
        GlbBuilder glb;
        glb.addSquare({}, R"(, "material": 0)");
        glb.add("nodes", R"({"mesh": 0})");
        for (const QByteArray& image : images)
            glb.add("images", QString(R"({"bufferView": %1})").arg(glb.addView(image)));
        glb.set("textures", textures);
        glb.set("materials", R"([{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}])");
        return glb;
    }

    /// A plain model of one square, with `count` copies of `picture`, each of its own texture.
    static GlbBuilder ownTextures(const QByteArray& picture, int count)
    {
        GlbBuilder glb = square({}, R"([{"source": 0}])");
        const int view = glb.addView(picture);
        for (int i = 0; i < count; ++i)
            glb.add("images", QString(R"({"bufferView": %1})").arg(view));
        glb.set("textures", "[" + QStringList(count, R"({"source": 0})").join(',') + "]");
        for (int i = 1; i < count; ++i)
            glb.set(QString("textures/%1/source").arg(i), QString::number(i));
        return glb;
    }

    /// The most that reading `glb` charged at once, held or spent.
    static qint64 mostCharged(const GlbBuilder& glb)
    {
        gltf::File::resetMostCharged();
        const qint64 before = gltf::File::chargedNow();
        (void)Bundle::parse(glb.bytes());
        return gltf::File::mostCharged() - before;
    }

    QImage drawnPicture(const Bundle& bundle)
    {
        return bundle.instantiate(&card).componentBelow<MeshView>()->material().mainTexture.image;
    }

    Scene scene;
    SceneObject& card = scene.create("Card");
};

TEST_F(PictureTest, APictureOverTheSizeLimitIsLostAndTheModelDrawn)
{
    for (const int side : {BundleLimits::imageSide, BundleLimits::imageSide + 1}) {
        const bool isOver = side > BundleLimits::imageSide;
        const Bundle bundle = Bundle::parse(
            square({encoded(quadrants({side, 2}), "PNG")}, R"([{"source": 0}])").bytes());
        EXPECT_EQ(drawnPicture(bundle).isNull(), isOver) << side;
        EXPECT_EQ(bundle.lostPictures().size(), isOver ? 1U : 0U) << side;
        if (isOver) {
            EXPECT_EQ(bundle.lostPictures()[0].reason, "it is over 8192 pixels along a side");
        }
    }
}

TEST_F(PictureTest, ALossIsToldOnlyWhereATextureIsLeftWithoutAPicture)
{
    const QByteArray png = encoded(quadrants({8, 8}), "PNG");
    const QByteArray webp = encoded(quadrants({8, 8}, Qt::blue), "WEBP");
    const QByteArray damagedPng = png.first(png.size() / 2);
    const QByteArray damagedWebp = webp.first(20);
    const QByteArray ktx2 = QByteArray("\xABKTX 20\xBB\r\n\x1A\n") + QByteArray(64, '\0');
    const QString withWebp =
        R"([{"source": 0, "extensions": {"EXT_texture_webp": {"source": 1}}}])";
    const struct {
        const char* name;
        std::vector<QByteArray> images;
        QString textures;
        std::vector<int> lost;
        /// Of the drawn picture's top left; none where it is drawn without.
        std::optional<QColor> colour;
    } cases[] = {
        {"damaged plain picture, good WebP form", {damagedPng, webp}, withWebp, {}, Qt::blue},
        {"both forms damaged", {damagedPng, damagedWebp}, withWebp, {0, 1}, std::nullopt},
        {"a damaged image that no texture uses",
         {png, damagedPng},
         R"([{"source": 0}])",
         {},
         Qt::red},
        {"only a KTX2 form",
         {ktx2},
         R"([{"extensions": {"KHR_texture_basisu": {"source": 0}}}])",
         {0},
         std::nullopt},
    };
    for (const auto& [name, images, textures, lost, colour] : cases) {
        SCOPED_TRACE(name);
        const Bundle bundle = Bundle::parse(square(images, textures).bytes());
        EXPECT_THAT(lostImages(bundle), ElementsAreArray(lost));
        const QImage drawn = drawnPicture(bundle);
        ASSERT_EQ(drawn.isNull(), !colour);
        if (colour) {
            EXPECT_TRUE(looksLike(drawn.pixelColor(0, 0), *colour));
        }
    }
}

TEST_F(PictureTest, AnImageThatNoTextureUsesIsToldLostOnlyInAStructuredFile)
{
    // Components, which may draw any image by its index, count only at the top of a structured
    // file; elsewhere they draw no picture of the file.
    const QByteArray png = encoded(quadrants({8, 8}), "PNG");
    const QByteArray damaged = png.first(png.size() / 2);
    const struct {
        const char* name;
        std::vector<std::pair<QString, QString>> changes;
        std::vector<int> lost;
    } cases[] = {
        {"plain, a child with components",
         {{"nodes/0/children", "[1]"}, {"nodes/1", R"({"extras": {"components": []}})"}},
         {}},
        {"plain, a second top node with components",
         {{"scenes/0/nodes", "[0, 1]"},
          {"nodes/1", R"({"extras": {"components": [{"type": "SoundSource"}]}})"}},
         {}},
        {"structured", {{"nodes/0/extras", R"({"components": [{"type": "SoundSource"}]})"}}, {1}},
    };
    for (const auto& [name, changes, lost] : cases) {
        SCOPED_TRACE(name);
        GlbBuilder glb = square({png, damaged}, R"([{"source": 0}])");
        for (const auto& [path, json] : changes)
            glb.set(path, json);
        const Bundle bundle = Bundle::parse(glb.bytes());
        EXPECT_THAT(lostImages(bundle), ElementsAreArray(lost));
        EXPECT_FALSE(drawnPicture(bundle).isNull());
    }

    GlbBuilder structured = flagBundle();
    structured.add("images", QString(R"({"bufferView": %1})").arg(structured.addView(damaged)));
    EXPECT_THAT(lostImages(Bundle::parse(structured.bytes())), ElementsAreArray({1}));
}

TEST_F(PictureTest, AModelOfTwelveLargePicturesDecodedWholeIsDrawnWhole)
{
    // Each WebP picture is decoded whole, 64 MiB at this size, before it is scaled down to the 16
    // that it keeps. Together they keep a quarter of the budget, and only one decodes at a time.
    const QByteArray webp = encoded(quadrants({4096, 4096}), "WEBP");
    const Bundle bundle = Bundle::parse(ownTextures(webp, 12).bytes());
    EXPECT_THAT(bundle.lostPictures(), IsEmpty());
    EXPECT_FALSE(drawnPicture(bundle).isNull());
}

TEST_F(PictureTest, APicturesCostIsWhatItsDecodingHoldsAtItsPeakAndWhatItKeeps)
{
    // A WebP picture is decoded whole, and Qt's smooth scaling writes the kept picture beside it.
    // The charge covers both, and little more.
    constexpr int side = 4096;
    const qint64 peak = qint64(4) * side * side + keptBytes;
    const qint64 charged =
        mostCharged(square({encoded(quadrants({side, side}), "WEBP")}, R"([{"source": 0}])"));
    EXPECT_GE(charged, peak);
    EXPECT_LE(charged, peak * 5 / 4);

    // What each picture keeps stays charged, so more pictures than the budget holds lose those
    // that would pass it. A PNG picture of the kept size is read once, and copied into the format
    // that it is kept in.
    const int count = int(BundleLimits::decodedBytes / keptBytes);
    const QByteArray png =
        encoded(quadrants({BundleLimits::keptImageSide, BundleLimits::keptImageSide}), "PNG");
    const Bundle bundle = Bundle::parse(ownTextures(png, count).bytes());
    const auto& lost = bundle.lostPictures();
    EXPECT_THAT(lost, Each(Field(&Bundle::LostPicture::reason, "it needs too much memory")));
    EXPECT_GE(lost.size(), 1U);
    EXPECT_LE(lost.size(), 3U);
    EXPECT_GE(bundle.decodedBytes(), keptBytes * (count - qsizetype(lost.size())));
}

TEST_F(PictureTest, AJpegOfSeveralScansIsChargedTheCoefficientsThatItGathers)
{
    // Before a progressive picture is decoded at any size, libjpeg gathers two bytes for each of
    // the 64 coefficients of every block: 3 bytes a pixel where the colour is sampled at half.
    constexpr int side = 4096;
    const QImage picture = quadrants({side, side});
    const auto charged = [&](bool isProgressive) {
        QBuffer jpeg;
        jpeg.open(QIODevice::WriteOnly);
        QImageWriter writer(&jpeg, "jpeg");
        writer.setProgressiveScanWrite(isProgressive);
        EXPECT_TRUE(writer.write(picture));
        const GlbBuilder glb = square({jpeg.data()}, R"([{"source": 0}])");
        EXPECT_FALSE(drawnPicture(Bundle::parse(glb.bytes())).isNull()) << isProgressive;
        return mostCharged(glb);
    };
    const qint64 coefficients = qint64(3) * side * side;
    EXPECT_GE(charged(true), coefficients + keptBytes);
    // One scan is decoded a few rows at a time.
    EXPECT_LT(charged(false), coefficients);
}

TEST_F(PictureTest, AnInterlacedPngIsChargedForBeingDecodedWhole)
{
    // Qt's PNG reader scales the rows of a large picture down as it reads them, but gathers
    // interlaced rows whole first, and then scales the whole picture.
    constexpr int side = 4096;
    const QImage picture = quadrants({side, side});
    const auto charged = [&](const QByteArray& png) {
        const GlbBuilder glb = square({png}, R"([{"source": 0}])");
        EXPECT_FALSE(drawnPicture(Bundle::parse(glb.bytes())).isNull());
        return mostCharged(glb);
    };
    const qint64 whole = qint64(4) * side * side;
    EXPECT_GE(charged(interlacedPng(picture)), whole + keptBytes);
    EXPECT_LT(charged(encoded(picture, "PNG")), whole);
}

TEST_F(PictureTest, PicturesPastTheWorkThatAReadMayTakeAreLostAndTheModelDrawn)
{
    // Each picture's copy of its bytes, and its decoding, which a large PNG picture pays for by its
    // pixels, count towards the work, until even the copy would pass it. Decoding each of these
    // finds it damaged at once.
    constexpr int side = BundleLimits::imageSide;
    const QByteArray png = pngOfOneRow({side, side}) + QByteArray(48 * BundleLimits::mebibyte, 0);
    const int count = 12;
    const Bundle bundle = Bundle::parse(ownTextures(png, count).bytes());
    std::vector<std::string> reasons;
    for (const Bundle::LostPicture& lost : bundle.lostPictures())
        reasons.push_back(lost.reason);
    ASSERT_EQ(reasons.size(), std::size_t(count));
    const auto damaged = std::ranges::count(reasons, "it is damaged");
    EXPECT_GE(damaged, 1);
    EXPECT_THAT(std::vector(reasons.begin() + damaged, reasons.end()),
                testing::AllOf(testing::SizeIs(testing::Ge(2)),
                               Each(std::string("it takes too long to read"))));
}

TEST_F(PictureTest, APictureThatTakesLongerThanItHoldsFitsBesideWhatTheOthersKeep)
{
    // The pictures before it keep 656 MiB. The large PNG picture then holds little while it is
    // scaled as it is read, though its pixels count as more work: work, not memory.
    const int kept = 41;
    const QByteArray jpeg =
        encoded(quadrants({BundleLimits::keptImageSide, BundleLimits::keptImageSide}), "JPEG");
    GlbBuilder glb = ownTextures(jpeg, kept);
    glb.add(
        "images",
        QString(R"({"bufferView": %1})").arg(glb.addView(encoded(quadrants({4096, 4096}), "PNG"))));
    glb.add("textures", QString(R"({"source": %1})").arg(kept));
    const Bundle bundle = Bundle::parse(glb.bytes());
    EXPECT_THAT(bundle.lostPictures(), IsEmpty());
    EXPECT_GE(bundle.decodedBytes(), (kept + 1) * keptBytes);
}

TEST_F(PictureTest, AFormatWhoseReaderIsMissingIsSaidToBeUnreadableHere)
{
    // In a process of its own, whose image plug-ins can be hidden before any is loaded. Only the
    // picture's first bytes tell its format.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QByteArray webp = QByteArray("RIFF\x40\0\0\0WEBPVP8 ", 16) + QByteArray(52, '\0');
    EXPECT_EXIT(
        {
            QCoreApplication::setLibraryPaths({});
            const bool isHidden = !QImageReader::supportedImageFormats().contains("webp");
            const Bundle bundle = Bundle::parse(square({webp}, R"([{"source": 0}])").bytes());
            const bool isTold =
                bundle.lostPictures().size() == 1 &&
                bundle.lostPictures()[0].reason == "it is WebP, which cannot be read here";
            std::fprintf(stderr, "hidden %d, told %d\n", isHidden, isTold);
            std::_Exit(isHidden && isTold ? 0 : 1);
        },
        testing::ExitedWithCode(0), "hidden 1, told 1");
}

TEST_F(PictureTest, ALargePictureIsKeptScaledDownInEachFormat)
{
    const QImage large = quadrants({3000, 2400});
    const struct {
        const char* name;
        QImage picture;
        const char* format;
    } pictures[] = {
        {"PNG", large, "PNG"},
        {"PNG with transparency", large.convertToFormat(QImage::Format_ARGB32), "PNG"},
        {"grey PNG", large.convertToFormat(QImage::Format_Grayscale8), "PNG"},
        {"JPEG", large, "JPEG"},
        {"WebP", large, "WEBP"},
    };
    for (const auto& [name, picture, format] : pictures) {
        SCOPED_TRACE(name);
        const QImage kept = drawnPicture(
            Bundle::parse(square({encoded(picture, format)}, R"([{"source": 0}])").bytes()));
        constexpr int keptSide = BundleLimits::keptImageSide;
        ASSERT_EQ(kept.size(), QSize(keptSide, keptSide));
        const QImage expected = picture.scaled(kept.size());
        for (const QPoint at :
             {QPoint(500, 500), QPoint(1500, 500), QPoint(500, 1500), QPoint(1500, 1500)}) {
            EXPECT_TRUE(looksLike(kept.pixelColor(at), expected.pixelColor(at)))
                << at.x() << at.y();
        }
    }
}

} // namespace
} // namespace orbicard
