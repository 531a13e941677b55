/*
 * Asks a running service for albums, cards, pictures, updates and photo searches, and compares the
 * replies with what the small site's catalogue should yield. The first tests use the catalogue the
 * fixture provides. Those on updates and broken entries write their own catalog.json and restart
 * the service, since a changed catalogue is taken up on a restart, which throws if an entry is
 * wrong.
 */
#include "ServiceFixture.h"

#include <QDateTime>
#include <QFile>

namespace orbicard::demo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using CatalogTest = ServiceFixture;

TEST_F(CatalogTest, WhatTheCatalogueLeavesOutIsFilledIn)
{
    const std::string files = service->settings().baseUrl.toStdString() + "/files/";
    Json album = info("GET /api/ar/album/A1");
    EXPECT_EQ(album["cover"], files + "a.jpg");
    EXPECT_EQ(album["arCount"], 1);
    Json& vase = album["detail"][0];
    // A card must read the same inside its album and on its own.
    EXPECT_EQ(vase, info("GET /api/ar/card/c1"));
    EXPECT_EQ(vase["isVr"], true);
    EXPECT_EQ(vase["audio"], "");
    EXPECT_EQ(vase["arConfig"]["vrRotateX"], 70);
    EXPECT_EQ(vase["resource"]["key"], files + "models/vase.glb");
    EXPECT_EQ(vase["resource"]["name"], "models_vase.glb");
    EXPECT_EQ(vase["resource"]["size"], model.size());
    const qint64 written = QFile(site.path("models/vase.glb"))
                               .fileTime(QFile::FileModificationTime)
                               .toSecsSinceEpoch();
    // The time given lies 1 to 59 seconds before the file's last change, and isn't the change
    // itself.
    EXPECT_THAT(written - vase["resource"]["addTime"].get<qint64>(),
                AllOf(testing::Gt(0), testing::Lt(60)));

    // Assigning a new album destroys the one vase refers into, so vase mustn't be used from here
    // on.
    album = info("GET /api/ar/album/A2");
    Json& stars = album["detail"][0];
    // File names are encoded byte by byte as UTF-8: 星 is %E6%98%9F and the space is %20.
    EXPECT_EQ(stars["cover"], files + "%E6%98%9F%20%E5%9B%BE.png");
    EXPECT_EQ(album["cover"], stars["cover"]);
    EXPECT_EQ(stars["isVr"], false);
    EXPECT_EQ(stars["outOfCard"], false);
    EXPECT_EQ(stars["arConfig"]["arScaleX"], 2);
    EXPECT_EQ(stars["arConfig"]["arScaleY"], 1);
    EXPECT_EQ(stars["resource"]["cate"], "IMAGE");
}

TEST_F(CatalogTest, AlbumsAreFilteredAndPaged)
{
    // Page 2 of size 1 skips (2 - 1) * 1 = 1 album and yields A2. In the last case the skip is
    // 2147483646 * 2147483647, about 4.6e18, which overflows 32 bits but fits 64; the answer must
    // be an empty list, not an error.
    const std::pair<std::string, Nums> cases[] = {
        {"?", {"A1", "A2"}},
        {"?orderBy=order&recommend=True&page=1&pageSize=1000", {"A1"}},
        {"?recommend=False", {"A2"}},
        {"?orderBy=order&cateName=%e7%a7%91%e6%99%ae&page=1&pageSize=1000", {"A2"}},
        {"?page=2&pageSize=1", {"A2"}},
        {"?page=2147483647&pageSize=2147483647", {}}};
    for (const auto& [query, albums] : cases)
        EXPECT_EQ(listed("/api/ar/album/list" + query), albums) << query;
    EXPECT_EQ(errorOf("GET /api/ar/album/list?page=0"), "分页参数无效");
    EXPECT_EQ(errorOf("GET /api/ar/album/A9"), "图录不存在");
    EXPECT_EQ(errorOf("POST /api/ar/search", {{"base64", "c9"}}), "卡片不存在");
}

TEST_F(CatalogTest, AnyPictureIsLookedUpByAddressOrNumber)
{
    const std::string cover = info("GET /api/ar/card/c2")["cover"];
    // The address may hold percent signs already, so they are encoded again (%20 becomes %2520);
    // decoding the query once then gives back the address as served.
    const std::string link = QByteArray::fromStdString(cover).toPercentEncoding().toStdString();
    Json picture = info("GET /api/app/res/info?num=&link=" + link);
    EXPECT_EQ(picture["width"], 480);
    EXPECT_EQ(picture["height"], 360);
    EXPECT_EQ(info("GET /api/app/res/info?link=&num=" + picture["num"].get<std::string>()),
              picture);
    EXPECT_EQ(errorOf("GET /api/app/res/info?num=&link="), "资源不存在");
}

TEST_F(CatalogTest, AnUpdateIsOfferedOnlyToOlderApps)
{
    const std::string check = "GET /api/app/checkUpdate/arApp";
    EXPECT_EQ(info(check), nullptr);
    EXPECT_EQ(info("GET /api/app/version/review"), false);

    // Versions have to compare part by part as numbers: 10 is above 9, though as text "1.10" sorts
    // before "1.9". An explicit shouldUpdate needs no version.
    const std::pair<QByteArray, bool> cases[] = {{R"({"newVersion": "1.10"})", true},
                                                 {R"({"newVersion": "1.9"})", false},
                                                 {R"({"shouldUpdate": true})", true}};
    for (const auto& [update, offered] : cases) {
        site.write("catalog.json", R"({"albums": [], "update": )" + update + "}");
        service->restart();
        EXPECT_EQ(info(check)["shouldUpdate"], offered) << update.data();
    }
}

TEST_F(CatalogTest, PhotoSearchPutsMatchesFirstAndPages)
{
    const std::string search = "/napi/search/photos?query=%e6%98%9f&xp=&per_page=3&page=";
    Json found = Json::parse(send("GET", search + "1").body);
    // Pictures that don't match still count and come after those that do: 4 at 3 a page make 2
    // pages, the second with 4 - 3 = 1.
    EXPECT_EQ(found["total"], 4);
    EXPECT_EQ(found["total_pages"], 2);
    EXPECT_EQ(found["results"][0]["description"], "星图");
    EXPECT_EQ(found["results"][0]["width"], 480);
    const std::string thumb = found["results"][0]["urls"]["thumb"];
    EXPECT_EQ(send("GET", thumb.substr(thumb.find("/files"))).status, 200);
    EXPECT_EQ(Json::parse(send("GET", search + "2").body)["results"].size(), 1u);
}

TEST_F(CatalogTest, ABrokenCatalogueIsRefusedWithTheEntryAtFault)
{
    // The outside file exists, so the two ways to it, by .. and by a link, must fail for where it
    // lies, not for being missing.
    site.write("../outside.jpg", "private");
    QFile::link(site.path("../outside.jpg"), site.path("link.jpg"));
    // Puts the keys into the second card of album A, after card c. Faults are thus at detail[1],
    // and the number c is a duplicate there.
    const auto card = [](const QByteArray& keys) {
        return R"({"albums": [{"num": "A", "detail": [{"num": "c"}, {)" + keys + "}]}]}";
    };
    const std::pair<QByteArray, std::string> cases[] = {
        {"{\n\"albums\": [", "line 2"},
        {QByteArray(100'000, '[') + QByteArray(100'000, ']'), "top level"},
        {"{}", "albums: is missing"},
        {R"({"albums": {}})", "albums: must be a list"},
        {R"({"albums": [7]})", "albums[0]: must be an object"},
        {R"({"albums": [{"num": "A"}, {"num": "A"}]})", "albums[1] (A).num"},
        {R"({"albums": [{"num": "A", "viewCount": 1.5}]})", "albums[0] (A).viewCount"},
        {card(""), "albums[0] (A).detail[1].num: is missing"},
        {card(R"("num": "c")"), "detail[1] (c).num"},
        {card(R"("num": "d", "isVr": "yes")"), "(d).isVr: must be a boolean"},
        {card(R"("num": "d", "cover": "gone.jpg")"), "(d).cover: \"gone.jpg\""},
        {card(R"("num": "d", "cover": "../outside.jpg")"), "(d).cover"},
        {card(R"("num": "d", "cover": "link.jpg")"), "(d).cover"},
        {card(R"("num": "d", "resource": {})"), "(d).resource.key"},
        {card(R"("num": "d", "resource": {"key": "a.jpg", "cate": "MODEL"})"), "resource.cate"}};
    for (const auto& [catalog, fault] : cases) {
        site.write("catalog.json", catalog);
        EXPECT_THAT([&] { service->restart(); },
                    ThrowsMessage<DemoError>(AllOf(HasSubstr("catalog.json"), HasSubstr(fault))));
    }
}

} // namespace
} // namespace orbicard::demo
