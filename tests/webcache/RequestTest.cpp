/*
 * Follows single requests from the address to the decoded result: keys, what is sent, how bodies
 * become pictures, text, sounds or bundles, and how failures are told. Most tests set up an
 * answer, load, let settle() finish the work and then inspect the request and its data. Where a
 * second decoding from disk matters, restart() comes in between, so that memory cannot answer.
 * ThumbnailTest adds a small picture that stands in until the full one arrives.
 */
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/media/SoundClip.h"
#include "platform/scene/bundle/Bundle.h"
#include "support/TerminalCapture.h"
#include "support/webcache/CacheFixture.h"
#include "webcache/AssetBundleRequest.h"
#include "webcache/AudioClipRequest.h"
#include "webcache/TextRequest.h"

#include <QFile>

namespace orbicard {
namespace {

using namespace testing;
using enum ESourceType;

using RequestTest = CacheFixture;

TEST_F(RequestTest, KeysAreTheHashOfTheSelectedAddressAndTheMethod)
{
    // Fixed numbers, because cache files are found by their key: another hash would miss
    // everything stored before.
    EXPECT_EQ(Request::hashOf(u""), 371857150);
    EXPECT_EQ(Request::hashOf(u"abc"), 1099313834);
    // The hash ends at the first NUL, so of these seven characters only abc counts.
    EXPECT_EQ(Request::hashOf(QStringView(u"abc\0def", 7)), 1099313834);
    EXPECT_EQ(Request::GetKey("http://h/图.jpg", "GET"), "-1107365009");
    EXPECT_EQ(Request::GetKey("http://h/a.jpg\nmore", "POST"), "1873509594");

    const QString& noQuery = Request::KEY_PATTEN_WITHOUT_QUERY;
    // The cut is made at the last question mark, so a?x?y keeps its a?x.
    EXPECT_EQ(Request::GetKey("http://h/a?x?y", "GET", noQuery),
              Request::GetKey("http://h/a?x", "GET"));
    // The key is made from the part that the pattern matches, here 12.
    EXPECT_EQ(Request::GetKey("http://h/a12", "GET", R"(\d+)"), Request::GetKey("12", "GET"));
    EXPECT_THAT(logged(), IsEmpty());

    // A pattern that matches nothing, as there is no query here, and one that is no valid
    // expression both fall back to the whole address, with a message.
    for (const QString& pattern : {noQuery, QString("(")}) {
        EXPECT_EQ(Request::GetKey("http://h/a", "GET", pattern),
                  Request::GetKey("http://h/a", "GET"));
        EXPECT_EQ(logged().last(), "invild key patten:" + pattern);
    }
}

TEST_F(RequestTest, MethodQueryHeadersAndBodyReachTheServer)
{
    server.on("/a", {.body = "ok"});
    const auto request = requestFor("/a?v=%7e", std::any(), "POST");
    request->SetQuery({{"z", 1}, {"none", {}}, {"a", "x/y"}})
        .SetHeader({{"X-Count", 3}})
        .SetBody("payload")
        .Send(patience);
    settle();

    const ServedRequest sent = server.lastRequest();
    EXPECT_EQ(sent.method, "POST");
    // The address already has a query, so the pairs are added with an ampersand, in the order
    // given. The %7e stays as written, and an empty value leaves none= behind.
    EXPECT_EQ(sent.target, "/a?v=%7e&z=1&none=&a=x/y");
    EXPECT_EQ(sent.headers.value("X-Count"), "3");
    EXPECT_EQ(sent.body, "payload");
    EXPECT_EQ(Request::GetFullUrl("u", {{"a", 1}, {"b", 2}}), "u?a=1&b=2");
    // The answer to this POST is kept in neither tier.
    EXPECT_FALSE(cacher().MemoryCacher().HasKey(request->Key()));
    EXPECT_FALSE(cacher().DiskCacher().HasKey(request->Key()));
}

TEST_F(RequestTest, AnInvalidAddressFailsInsideLoad)
{
    // The scheme is compared with its case, so even HTTP in capitals is refused.
    for (const QString url : {"", "HTTP://host/a", "ftp://host/a"}) {
        const auto request = std::make_shared<Watched<>>(url);
        std::vector<float> progress;
        request->SetProgress([&](Request&, float share) { progress.push_back(share); }).Load();

        // No settle() before this: the handler has already run when Load() returns. Progress still
        // ends at 1.
        EXPECT_THAT(request->calls, ElementsAre(Completion{false, 0, None, "Invalid url"}));
        EXPECT_THAT(progress, ElementsAre(1));
        EXPECT_FALSE(request->isLoading());
    }
    EXPECT_EQ(cacher().Statistics().GetInfo(), "statistic info:\n\t total:3");
}

TEST_F(RequestTest, PicturesAreSizedAsPaddedTextures)
{
    server.on("/opaque", {.body = pictureFile(Qt::red, {100, 33}, "JPEG")});
    server.on("*", {.body = pictureFile({200, 100, 50, 0}, {64, 3})});
    const auto opaque = load<Texture2DRequest>("/opaque");
    const auto drawable = load<Texture2DRequest>("/drawable");
    const auto readable = load<Texture2DRequest>("/readable", std::any(), "GET", true);
    settle();

    EXPECT_EQ(opaque->Data->texture().size(), QSize(100, 33));
    // Each side is rounded up to a power of two, 100 to 128 and 33 to 64, with three bytes for a
    // pixel without alpha.
    EXPECT_EQ(opaque->Data->MemorySize, 128 * 64 * 3);
    EXPECT_EQ(opaque->Data->Size(), opaque->ResponseRaw()->size());
    // 64 is a power of two already and 3 becomes 4; alpha makes it four bytes a pixel.
    EXPECT_EQ(drawable->Data->MemorySize, 64 * 4 * 4);
    EXPECT_EQ(drawable->Data->texture().format(), QImage::Format_ARGB32_Premultiplied);
    // Premultiplying by an alpha of 0 would wipe out the colour, so a readable picture has to keep
    // its plain values.
    EXPECT_EQ(readable->Data->texture().pixel(0, 0), qRgba(200, 100, 50, 0));
}

TEST_F(RequestTest, TextIsDecodedInItsEncodingAlsoFromDisk)
{
    server.on("/gbk", {.body = QByteArray::fromHex("c7e0e1b0")});
    // These bytes are GBK. The default encoding cannot decode them, and an unknown name is a
    // failure, not a fallback.
    EXPECT_FALSE(fetch<TextRequest>("/gbk").success);
    EXPECT_FALSE(fetch<TextRequest>("/gbk", std::any(), "GET", "no such encoding").success);
    EXPECT_TRUE(fetch<TextRequest>("/gbk", std::any(), "GET", "GBK").success);

    restart();
    // The request below names no encoding, so the bytes from disk are decoded with this default.
    CacherSettings::DefaultEncoding = "GBK";
    const auto request = load<TextRequest>("/gbk");
    settle();
    EXPECT_EQ(request->SourceType(), Disk);
    EXPECT_EQ(request->Data->text(), "青岚");
}

TEST_F(RequestTest, ABodyThatIsNoWholePictureFailsAndIsNotCached)
{
    // Without the last 50 bytes the header is still intact, so a decoder that is content with part
    // of a picture would let these pass.
    const QByteArray jpeg = pictureFile(Qt::red, {200, 200}, "JPEG");
    const QByteArray png = pictureFile(Qt::red, {200, 200});
    for (const QByteArray& body :
         {QByteArray("<html>"), QByteArray(), jpeg.chopped(50), png.chopped(50)}) {
        // All rounds use one address, so a body wrongly kept from one round would show up in the
        // next as another source than Origin.
        server.on("/a", {.body = body});
        const auto request = load<Texture2DRequest>("/a");
        settle();

        EXPECT_THAT(request->calls, ElementsAre(Completion{false, 200, Origin,
                                                           "The data is not a whole picture."}));
        EXPECT_EQ(request->Data, nullptr);
        EXPECT_FALSE(cacher().MemoryCacher().HasKey(request->Key()));
        EXPECT_FALSE(QFile::exists(cacheFile(request->Key())));
    }
}

TEST_F(RequestTest, SoundsAndBundlesAreDecodedAndDisposedLikePictures)
{
    server.on("/sound", {.body = Files::read(":/UI/PublicPackage/Effect_Tick.wav").value()});
    server.on("/bundle", {.body = Files::read(":/Prefab/PrefabImage.gltf").value()});
    // The same sound succeeds below, where its type is given.
    EXPECT_FALSE(fetch<AudioClipRequest>("/sound").success);
    EXPECT_FALSE(fetch<AudioClipRequest>("/bundle").success);
    EXPECT_FALSE(fetch<AssetBundleRequest>("/sound").success);

    const auto sound = load<AudioClipRequest>("/sound", std::any(), "GET", AudioType::WAV);
    const auto bundle = load<AssetBundleRequest>("/bundle");
    settle();
    ASSERT_TRUE(sound->Data && bundle->Data);
    EXPECT_GT(sound->Data->audioClip()->duration(), 0s);
    EXPECT_GT(bundle->Data->assetBundle()->instantiate(nullptr).childCount(), 0);

    cacher().MemoryCacher().Collect(true);
    // The requests still own their data objects, but the content in them has been disposed.
    EXPECT_EQ(sound->Data->audioClip(), nullptr);
    EXPECT_EQ(bundle->Data->assetBundle(), nullptr);
}

TEST_F(RequestTest, ABundleThatCannotBeShownIsToldOnTheTerminalByTheNameInItsAddress)
{
    // The JSON escape puts a real escape character into the extension's name, which must reach the
    // terminal in visible form.
    const QByteArray needy =
        R"({"asset": {"version": "2.0"}, "extensionsRequired": ["KHR_\u001bc"]})";
    server.on("/models/needy%1B%5B2J%0A.gltf", {.body = needy});
    server.on("/models/", {.body = needy});
    TerminalCapture terminal;
    EXPECT_FALSE(fetch<AssetBundleRequest>("/models/needy%1B%5B2J%0A.gltf?at=1").success);
    // There is no name after the last slash, so the whole address is told, but without its query.
    EXPECT_FALSE(fetch<AssetBundleRequest>("/models/?token=secret").success);
    EXPECT_THAT(terminal.linesWith("orbicard: "),
                ElementsAre(R"(orbicard: cannot show needy\x1b[2J\n.gltf: it needs the extension )"
                            R"(KHR_\x1bc)",
                            "orbicard: cannot show " + server.url("/models/") +
                                R"(: it needs the extension KHR_\x1bc)"));
}

TEST_F(RequestTest, ABundleReadBackFromTheCacheIsToldByTheNameInItsAddress)
{
    // A triangle, and a picture that is not one.
    const QByteArray lossy = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                       "min": [0, 0, 0], "max": [1, 1, 0]}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}],
        "buffers": [{"byteLength": 36, "uri":
            "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}],
        "images": [{"uri": "data:image/gif;base64,R0lGODlh"}], "textures": [{"source": 0}]})";
    server.on("/models/lossy.gltf", {.body = lossy});
    TerminalCapture terminal;
    EXPECT_EQ(fetch<AssetBundleRequest>("/models/lossy.gltf").source, ESourceType::Origin);
    // Makes the second fetch decode the stored bytes again, which prints the message again. It has
    // to name the address, not the cache file.
    restart();
    EXPECT_EQ(fetch<AssetBundleRequest>("/models/lossy.gltf").source, ESourceType::Disk);
    const QString line =
        "orbicard: lossy.gltf is drawn without its picture 0: it is not PNG, JPEG or WebP";
    EXPECT_THAT(terminal.linesWith("orbicard: "), ElementsAre(line, line));
}

TEST_F(RequestTest, AResultReadAsAnotherKindIsNone)
{
    server.on("/a", {.body = pictureFile(Qt::red)});
    const auto bytes = load("/a");
    const auto picture = load<Texture2DRequest>("/a");
    settle();

    // Both loads share one result, made the way the first of them asked, so the second finds plain
    // bytes instead of a picture.
    ASSERT_EQ(picture->Data, bytes->Data);
    EXPECT_EQ(picture->Data->bytes(), pictureFile(Qt::red));
    EXPECT_TRUE(picture->Data->texture().isNull());
    EXPECT_EQ(picture->Data->text(), std::nullopt);
    EXPECT_EQ(picture->Data->audioClip(), nullptr);
    EXPECT_EQ(picture->Data->assetBundle(), nullptr);
}

TEST_F(RequestTest, ALocalFileLoadsLikeAnyAddress)
{
    // The percent sign, the space and the # go into the address as they are and must not be taken
    // for an escape or a fragment.
    const QString path = device.dataFolder() + "/100% 图#1.png";
    ASSERT_TRUE(Files::writeAtomically(path, "local"));
    const auto request = std::make_shared<Watched<>>("file://" + path);
    request->Send(patience);
    settle();
    EXPECT_THAT(request->calls, ElementsAre(Completion{true, 200, Origin, "local"}));
}

class ThumbnailTest : public CacheFixture {
protected:
    ThumbnailTest()
    {
        server.on("/full", {.body = pictureFile(Qt::red, {8, 8})});
        server.on("/small", {.body = pictureFile(Qt::red, {2, 2})});
        // With a single transfer at a time, the order of the calls decides which picture comes
        // first.
        cacher().setRemoteFileLoadLimitCapcity(1); // Answers come in the order of asking.
    }

    std::shared_ptr<Watched<Texture2DRequest>> full = requestFor<Texture2DRequest>("/full");
    std::vector<QSize> shown;
    RequestThumbnailEventHanlder show = [this](Request& main, const QImage& thumbnail) {
        EXPECT_EQ(&main, full.get());
        shown.push_back(thumbnail.size());
    };
};

TEST_F(ThumbnailTest, IsShownOnlyUntilThePictureItselfArrives)
{
    full->LoadThumbnail(server.url("/small"), show).Load();
    // Asked for after the full picture, so it arrives after it: three requests are made, but only
    // the first thumbnail is shown.
    full->LoadThumbnail(server.url("/small?late"), show);
    settle();
    EXPECT_EQ(server.requestCount(), 3);
    EXPECT_THAT(shown, ElementsAre(QSize(2, 2)));
}

TEST_F(ThumbnailTest, AnAttachedOneIsLoadedUnlessThePictureIsInMemory)
{
    const auto attached = full->SetThumbnail(server.url("/small"), {});
    // The bad address is refused and the attached request stays, yet the handler given here is
    // taken: the first call had none, and show is called below.
    EXPECT_EQ(full->SetThumbnail("nonsense", show), attached);
    EXPECT_THAT(logged(), ElementsAre("invaild url:nonsense"));
    EXPECT_FALSE(attached->isLoading());

    full->Load(true, true, patience, false);
    settle();
    EXPECT_THAT(shown, ElementsAre(QSize(2, 2)));
    EXPECT_TRUE(attached->DiskCacheAsResponse());

    full->Load();
    // One thumbnail and two loads of the picture. The last load finds the picture in memory and
    // leaves the thumbnail alone.
    EXPECT_EQ(cacher().Statistics().Total(), 3);
}

} // namespace
} // namespace orbicard
