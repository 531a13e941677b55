/*
 * Tests the service as a whole: its port, stored state, parallel connections and the hook that can
 * alter answers. The last two tests run the separate program instead, on the same content, state
 * folder and port, so the fixture's client reaches it unchanged once the service inside the test
 * has stopped. Its output is read line by line to follow its progress.
 */
#include "ServiceFixture.h"
#include "platform/core/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <future>
#include <latch>

namespace orbicard::demo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int patienceMs = 120'000;

class DemoServiceTest : public ServiceFixture {
protected:
    // The program takes over the port of the service inside the test, so that has to be stopped
    // first. Errors are merged into the normal output for nextLine() to read.
    void startProgram()
    {
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationDirPath() + "/orbicard-demo",
                      {"--content", site.path(), "--state", site.stateFolder(), "--port",
                       QString::number(service->port()), "--write-config", settingsPath});
    }

    // Blocks until a whole line is there; on a timeout or the program's end it returns what is
    // left, which may be empty.
    std::string nextLine()
    {
        while (!program.canReadLine() && program.waitForReadyRead(patienceMs)) {
        }
        return program.readLine().toStdString();
    }

    const QString settingsPath = site.path("../settings.json");
    QProcess program;
};

TEST_F(DemoServiceTest, KeepsToItsLastPortUnlessThatIsTaken)
{
    const int port = service->port();
    service->stop();
    EXPECT_EQ(send("GET", "/files/a.jpg").status, -1);
    start();
    EXPECT_EQ(service->port(), port);

    // With the plain options, a second service settles on another port while the first runs;
    // naming the taken one is an error.
    DemoService::Options options = site.options();
    EXPECT_NE(DemoService(options).port(), port);
    options.port = port;
    EXPECT_THAT([&] { DemoService{options}; }, ThrowsMessage<DemoError>(HasSubstr("port")));
}

TEST_F(DemoServiceTest, TheLinksInTheSettingsLeadToPages)
{
    Json settings = Json::parse(service->settings().toJson().toStdString());
    httplib::Client browser(settings["links"]["shortLinkHost"].get<std::string>());
    for (const auto& [path, title] : {std::pair{"/q0", "<h1>使用帮助"}, {"/q1", "<h1>用户协议"}}) {
        const httplib::Result page = browser.Get(path);
        ASSERT_TRUE(page);
        EXPECT_THAT(page->body, HasSubstr(title));
    }
}

TEST_F(DemoServiceTest, DamagedStateIsReportedAndLeftAlone)
{
    site.write("../state/state.json", "{\"keys\":");
    EXPECT_THAT([&] { service->restart(); }, ThrowsMessage<DemoError>(HasSubstr("state.json")));
    EXPECT_EQ(Files::read(site.stateFolder() + "/state.json").value().toStdString(), "{\"keys\":");
}

TEST_F(DemoServiceTest, ServesManyConnectionsAtOnceAndLosesNoChange)
{
    constexpr int count = 24;
    std::latch allArrived(count);
    service->intercept([&](const ServedRequest&, const auto& serve) {
        // No request passes until 24 are inside at once, so a service with fewer parallel
        // connections would hang here.
        allArrived.arrive_and_wait();
        return serve();
    });
    std::vector<std::future<Json>> views;
    views.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        views.push_back(
            std::async(std::launch::async, [&] { return call("GET /api/ar/album/A1"); }));
    // Destroying a future from std::async waits for its call, so the 24 views are done after this.
    views.clear();

    // The next call would otherwise arrive at a latch already at zero, which isn't allowed. It
    // counts as a view too, hence 24 + 1 = 25.
    service->intercept({});
    EXPECT_EQ(info("GET /api/ar/album/A1")["viewCount"], count + 1);
}

TEST_F(DemoServiceTest, RequestsAreRecordedAndCanBeFailedOrCutShort)
{
    service->intercept([](const ServedRequest& request, const auto& serve) {
        if (request.path.starts_with("/api/"))
            return Answer::failure(Answer::Ok, "账号被锁定");
        Answer answer = serve();
        // Lets the first piece go and refuses the next, so the client sees a broken transfer as
        // -1.
        answer.beforePiece = [](qint64 sent) { return sent == 0; };
        return answer;
    });
    EXPECT_EQ(errorOf("GET /api/ar/album/list?cateName=%e6%96%87"), "账号被锁定");
    EXPECT_EQ(send("GET", "/files/models/vase.glb").status, -1);

    const std::vector<ServedRequest> requests = service->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/api/ar/album/list?cateName=%e6%96%87");
    // The target is kept as sent, while parameter() decodes it: %e6%96%87 is 文.
    EXPECT_EQ(requests[0].parameter("cateName"), "文");
    EXPECT_EQ(requests[0].header("X-Timestamp"), "1700000000000");
}

TEST_F(DemoServiceTest, TheProgramWritesSettingsPrintsCodesAndEndsOnASignal)
{
    service->stop();
    startProgram();
    ASSERT_THAT(nextLine(), HasSubstr(service->settings().baseUrl.toStdString()));
    // Read without another wait, so the settings have to be written before the first line is
    // printed.
    Json settings = Json::parse(Files::read(settingsPath).value().toStdString());
    EXPECT_EQ(settings["api"]["appSecret"], service->settings().appSecret.toStdString());
    EXPECT_EQ(settings["recognition"]["url"], service->settings().recognitionUrl.toStdString());
    for (const QString& path : {settingsPath, site.stateFolder() + "/state.json"})
        EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));

    requestCode(phone);
    const std::string line = nextLine();
    // The code is the six characters after the last space; the length leaves out the line break.
    const std::string code = line.substr(line.rfind(' ') + 1, 6);
    EXPECT_EQ(errorOf("POST /api/member/login", {{"phone", phone}, {"code", code}}), "");

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(patienceMs));
    // A termination signal left unhandled would show as a crash exit, so the program has to catch
    // it and end with 0.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}

TEST_F(DemoServiceTest, TheProgramStopsOnABrokenCatalogueInOneLine)
{
    service->stop();
    // The JSON escapes become a real escape character and line break in the number; the message
    // has to show them as \x1b and \n to stay on one line.
    site.write("catalog.json", R"({"albums": [{"num": "A1\u001b[2J\nB", "cover": "gone.jpg"}]})");
    startProgram();
    ASSERT_TRUE(program.waitForFinished(patienceMs));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_THAT(nextLine(), HasSubstr(R"(catalog.json: albums[0] (A1\x1b[2J\nB).cover)"));
    EXPECT_FALSE(QFile::exists(settingsPath));
}

} // namespace
} // namespace orbicard::demo
