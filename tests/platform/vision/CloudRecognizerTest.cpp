/*
 * Sends camera frames from a CloudRecognizer to a local TestServer and checks what is posted, how
 * each answer is read and how often the callbacks run. start() builds the rig with a two-second
 * time-out, ask() begins one request whose callbacks fill framesTaken and answers, and
 * awaitAnswer() runs the loop until an answer is there and then empties the list. Whatever stands
 * in answers after that is an extra callback, which the tests use to prove that a request is
 * answered once.
 */
#include "VisionFixture.h"
#include "platform/vision/CardFinder.h"
#include "platform/vision/CloudRecognizer.h"
#include "support/net/TestServer.h"

namespace orbicard {
namespace {

using enum RecognitionStatus;

class CloudRecognizerTest : public VisionFixture {
protected:
    struct Answer {
        std::optional<RecognitionResult> result;
        QString error;
    };

    void start(const QString& url)
    {
        build(settingsFor({camera}, {url, "sesame", 2000ms}));
        source().setEnabled(true);
        camera->hideCard();
    }

    void ask()
    {
        part<CloudRecognizer>().resolve([this] { ++framesTaken; },
                                        [this](const auto& result, const QString& error) {
                                            answers.push_back({result, error});
                                        });
    }

    Answer awaitAnswer()
    {
        EXPECT_TRUE(runUntil([this] { return !answers.empty(); }));
        // The EXPECT above does not stop the test, so after a failed wait at(0) throws instead of
        // reading from an empty vector.
        return std::exchange(answers, {}).at(0);
    }

    TestServer server;
    int framesTaken = 0;
    std::vector<Answer> answers;
};

TEST_F(CloudRecognizerTest, PostsOneScaledFrameAndGetsATargetThatCanBeTracked)
{
    server.on("/look", {.body = foundAnswer("c1", "青花瓷", cardArt(1))});
    start(server.url("/look"));
    camera->show(Studio{{1280, 720}}.photograph(cardArt(1)));
    ask();

    const auto result = awaitAnswer().result;
    ASSERT_TRUE(result && result->target);
    EXPECT_EQ(result->status, TargetFound);
    EXPECT_EQ(result->target->uid(), "c1");
    EXPECT_EQ(result->target->name(), "青花瓷");

    const ServedRequest request = server.lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.value("Authorization"), "Bearer sesame");
    EXPECT_EQ(request.headers.value("Content-Type"), "image/jpeg");
    const QImage sent = QImage::fromData(request.body, "JPEG");
    // The 1280 × 720 frame is halved in both directions before it is sent.
    EXPECT_EQ(sent.size(), QSize(640, 360));
    // The sent JPEG must still hold enough detail for the returned target to be found in it.
    EXPECT_TRUE(CardFinder({*result->target}).find(sent));

    camera->freeze();
    // Three seconds outlast the 2000 ms time-out, so a timer left running after the answer would
    // add a second entry here.
    advance(3s);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(framesTaken, 1);
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(CloudRecognizerTest, EveryOtherAnswerHasItsStatusAndNoTarget)
{
    // The message is looked for as a part of errorMessage. With 401 and 429 the body decides the
    // status, but with 500 even a complete "found" body counts as an error.
    const struct {
        int httpStatus;
        QByteArray body;
        RecognitionStatus status;
        const char* message;
    } cases[] = {
        {200, R"({"status":"notFound"})", TargetNotFound, ""},
        {429, R"({"status":"limitReached"})", AccessLimitReached, ""},
        {429, R"({"status":"tooFrequent"})", RequestIntervalTooLow, ""},
        {401, R"({"status":"error","message":"wrong key"})", UnspecifiedError, "wrong key"},
        {500, foundAnswer("c1", "", cardArt(1)), UnspecifiedError, "500"},
        {200, "<html>", UnspecifiedError, "Unexpected"},
        {200, R"({"status":"found"})", UnspecifiedError, "uid"},
        {200, foundAnswer("../c1", "", cardArt(1)), UnspecifiedError, "uid"},
        {200, R"({"status":"found","target":{"uid":"c1","image":"AAAA"}})", UnspecifiedError,
         "no picture"},
        {200, foundAnswer("c1", "", Studio().expose({}, {})), UnspecifiedError, "detail"},
    };
    start(server.url("/look"));
    for (const auto& each : cases) {
        server.on("/look", {.status = each.httpStatus, .body = each.body});
        ask();
        // value() throws if there is no result, so this also checks that a refusal by the service
        // still arrives as a result.
        const RecognitionResult result = awaitAnswer().result.value();
        EXPECT_EQ(result.status, each.status) << each.message;
        EXPECT_THAT(result.errorMessage.toStdString(), testing::HasSubstr(each.message));
        EXPECT_FALSE(result.target);
    }

    server.stop();
    ask();
    EXPECT_EQ(awaitAnswer().result.value().status, UnspecifiedError);
}

TEST_F(CloudRecognizerTest, WaitsForTheCameraAndThenTimesOutExactlyOnce)
{
    server.on("/look", {.body = R"({"status":"notFound"})"});
    server.hold();
    start(server.url("/look"));
    source().setEnabled(false);
    ask();
    // Waiting for a frame does not use up the time-out: ten seconds pass with the source off, and
    // answers is still empty further down.
    advance(10s);
    EXPECT_EQ(framesTaken, 0);

    source().setEnabled(true);
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 1; }));
    // The jump reaches the two seconds, but the time-out is only reported in the step after it.
    jump(2s);
    EXPECT_TRUE(answers.empty());
    step();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(awaitAnswer().result.value().status, UnspecifiedError);

    server.release();
    ask();
    EXPECT_EQ(awaitAnswer().result.value().status, TargetNotFound);
    // Five more seconds would bring out a late reply to the first request or a second time-out.
    // The two frames are one for each ask().
    jump(5s);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(framesTaken, 2);
}

TEST_F(CloudRecognizerTest, WithoutAServiceThereIsNoResultButAReason)
{
    start("");
    ask();
    const Answer answer = awaitAnswer();
    // Without a service the optional itself is empty and the reason comes as the second argument,
    // unlike a failing service, which gives a result with UnspecifiedError.
    EXPECT_FALSE(answer.result);
    EXPECT_EQ(answer.error, "No recognition service is set.");
}

} // namespace
} // namespace orbicard
