/*
 * Checks the requests sent to the vendor's service for error reports and feedback, byte for byte,
 * against a local test server and a simulated device. The fixture fills the global AppConfig and
 * the device values, a test sends through ArUtils, and the server's last request is compared with
 * a body built here. The authentication code differs between requests, so it is read back from the
 * body and the token is recomputed from it. A separate test at the end projects a touch point into
 * the scene and back.
 */
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ViewCamera.h"
#include "support/LoopFixture.h"
#include "support/device/TestDevice.h"
#include "support/net/TestServer.h"
#include "util/AppConfig.h"
#include "util/ArUtils.h"
#include "util/Tools.h"
#include "util/Utils.h"

#include <nlohmann/json.hpp>

namespace orbicard::Brisma {
namespace {

class VendorService : public LoopFixture {
protected:
    VendorService()
    {
        AppConfig::AppKey = "0123456789";
        AppConfig::AppSecret = secret;
        AppConfig::ApiPostUrl = server.url("/v1/");
        // The ampersand would end a form field, so the expected description further down has the
        // name without it, leaving two blanks.
        device.system().values.name = "Ann & Bob's";
        server.on("*", {.body = R"( {"code": 1} )"});
    }

    QString body() const { return server.lastRequest().body; }
    QString authcode() const
    {
        // The pattern wants an ampersand on both sides, so the code must sit between two other
        // fields.
        return QRegularExpression(R"(&authcode=(\d{4})&)").match(body()).captured(1);
    }

    const QString secret = "00112233445566778899aabbccddeeff";
    const QString description =
        R"({OperatingSystem: "Test OS 1.0", SystemMemorySize: "4096", GraphicsMemorySize: "512", )"
        R"(GraphicsDeviceName: "Test Graphics", GraphicsShaderLevel: "45", )"
        R"(GraphicsPixelFillrate: "-1", SupportsShadows: "True", SupportsRenderTextures: "True", )"
        R"(DeviceUniqueIdentifier: "", DeviceName: "Ann  Bob's", DeviceModel: "Test Model"})";
    TestDevice device;
    TestServer server;
};

TEST_F(VendorService, ErrorReportCarriesAnUppercaseTokenOverTheIdentifier)
{
    const auto answer = ArUtils::HttpErrorTracker(std::range_error("出错"), "scan");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->at("code"), 1);

    // The blank after the identifier is part of the signed text, just as it is part of the field
    // in the body.
    const QString token = Utils::MD5("com.sarvek.orbicard #" + authcode() + "#" + secret).toUpper();
    EXPECT_EQ(server.lastRequest().target, "/v1/infotracker/apphandleerrorinfo");
    EXPECT_EQ(body(),
              "app_key=0123456789&appidentifier=com.sarvek.orbicard &authcode=" + authcode() +
                  "&access_token=" + token + "&appversion=1.0.1&deviceinfo=" + description +
                  "&error=scan__std::range_error: 出错");
}

TEST_F(VendorService, FeedbackCannotInjectFieldsAndIsSignedOverThePlainAddress)
{
    EXPECT_TRUE(ArUtils::HttpSendFeedBack("a+b@c.cn", "100% 好&app_key=1"));

    const QString token = Utils::MD5("a+b@c.cn#" + authcode() + "#" + secret);
    EXPECT_EQ(server.lastRequest().target, "/v1/msg/add");
    EXPECT_EQ(body(), "app_key=0123456789&access_token=" + token + "&authcode=" + authcode() +
                          "&device_num=test-identifier&content=100%25 好%26app_key=1"
                          "&email=a%2Bb@c.cn&appidentifier=com.sarvek.orbicard &deviceinfo=" +
                          description);
}

TEST_F(VendorService, OnlyAnAnswerThatIsNotJsonRaises)
{
    const auto send = [] { return ArUtils::HttpSendFeedBack("a@b.cn", "hello"); };
    server.on("*", {.body = "<html>"});
    EXPECT_THROW(send(), nlohmann::json::parse_error);

    server.on("*", {.body = " \r\n"});
    EXPECT_FALSE(send());
    server.on("*", {.status = 500, .body = "{}"});
    EXPECT_FALSE(send());
    server.stop();
    EXPECT_FALSE(send());
    AppConfig::ApiPostUrl.clear();
    EXPECT_FALSE(send());
    // The three are the HTML, the blank and the status 500 answers; the stopped server and the
    // cleared address add none.
    EXPECT_EQ(server.requestCount(), 3);
    EXPECT_TRUE(logged().isEmpty());
}

using WorldPosition = LoopFixture;

TEST_F(WorldPosition, LiesOnThePlaneBehindTheScreenPoint)
{
    Scene scene;
    scene.mainCamera().object().setLocalPosition({1, 2, -10});
    const QPointF touch(100, 200);

    const QVector3D point = Tools::GetWorldPos(touch);
    EXPECT_NEAR(point.z(), 0, 1e-4);
    // Projecting the point back must hit the touched pixel, which also catches a point that is on
    // the plane but off the viewing ray.
    EXPECT_LT((scene.mainCamera().toScreen(point).value() - touch).manhattanLength(), 0.01);
}

} // namespace
} // namespace orbicard::Brisma
