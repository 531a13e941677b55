/*
 * Sends drawn camera frames to the recognition address of a running service and checks which card
 * it names, or which error it gives. frameOf() turns a card picture into a JPEG frame, and post()
 * sends it with a key and a content type. The last test calls Recognition directly on a site of
 * its own, so as to read the warning about a card that cannot be learnt.
 */
#include "ServiceFixture.h"
#include "demo/service/Catalog.h"
#include "demo/service/ContentFolder.h"
#include "demo/service/Recognition.h"
#include "support/TerminalCapture.h"

#include <QBuffer>
#include <QPainter>

namespace orbicard::demo {
namespace {

class RecognitionTest : public ServiceFixture {
protected:
    /// A camera frame with the card lying askew on a grey desk.
    static std::string frameOf(const QImage& card)
    {
        QImage frame(640, 480, QImage::Format_RGB32);
        frame.fill(Qt::gray);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Qt applies the last step first: the card is tilted 25 degrees about its horizontal axis,
        // turned by 20 degrees, and then moved to the middle of the 640 by 480 frame.
        painter.setTransform(QTransform().translate(320, 240).rotate(20).rotate(25, Qt::XAxis));
        // The rectangle is centred on the origin so that the card turns about its middle. 380 by
        // 285 keeps the 4:3 shape of the 480 by 360 cards.
        painter.drawImage(QRectF(-190, -142, 380, 285), card);
        // Painting has to end before the frame is saved.
        painter.end();
        QBuffer jpeg;
        frame.save(&jpeg, "JPEG");
        return jpeg.data().toStdString();
    }

    httplib::Response post(const std::string& body, const QString& key,
                           const std::string& type = "image/jpeg") const
    {
        const DemoService::Settings& settings = service->settings();
        // The setting holds a full address; cutting off the base address leaves the path that
        // send() expects.
        return send("POST", settings.recognitionUrl.mid(settings.baseUrl.size()).toStdString(),
                    {{"Authorization", "Bearer " + key.toStdString()}, {"Content-Type", type}},
                    body);
    }

    // The base class constructor has already started the service, so its settings can be read
    // here.
    const QString key = service->settings().recognitionKey;
};

TEST_F(RecognitionTest, NamesTheCardInAFrameAndSendsItsPicture)
{
    const std::array<std::string, 3> cards[] = {{"c.jpg", "c1", "花瓶"},
                                                {"星 图.png", "c2", "星图"}};
    for (const auto& [file, uid, name] : cards) {
        const QImage card(site.path(QString::fromStdString(file)));
        Json answer = Json::parse(post(frameOf(card), key).body);
        ASSERT_EQ(answer["status"], "found");
        EXPECT_EQ(answer["target"]["uid"], uid);
        EXPECT_EQ(answer["target"]["name"], name);

        const QImage sent = QImage::fromData(
            QByteArray::fromBase64(QByteArray::fromStdString(answer["target"]["image"])));
        // The answer carries the card's picture at full size, and a frame made from that picture
        // must lead back to the same card.
        EXPECT_TRUE(sent.size() == card.size());
        EXPECT_EQ(Json::parse(post(frameOf(sent), key).body)["target"]["uid"], uid);
    }
}

TEST_F(RecognitionTest, APictureThatIsNoCardIsNotFound)
{
    // a.jpg is an album cover and the resource of c2, but no card has it as its downloadLink.
    EXPECT_EQ(post(frameOf(QImage(site.path("a.jpg"))), key).body, R"({"status":"notFound"})");
}

TEST_F(RecognitionTest, NeedsTheKeyAndAJpeg)
{
    const std::string frame = frameOf(QImage(site.path("c.jpg")));
    // In turn a wrong key, a content type other than JPEG, and a JPEG cut off after 40 bytes. Each
    // answer is still JSON with an error status.
    const std::pair<httplib::Response, int> cases[] = {{post(frame, "guess"), 401},
                                                       {post(frame, key, "image/png"), 415},
                                                       {post(frame.substr(0, 40), key), 400}};
    for (const auto& [answer, status] : cases) {
        EXPECT_EQ(answer.status, status);
        EXPECT_EQ(Json::parse(answer.body)["status"], "error");
    }
}

TEST(RecognitionWarningTest, ShowsTheControlCharactersOfTheCardsNumberEscaped)
{
    DemoSite site;
    // An evenly grey picture offers no detail to recognise it by, which brings about the warning.
    QImage blank(320, 240, QImage::Format_RGB32);
    blank.fill(Qt::gray);
    QBuffer frame;
    blank.save(&frame, "JPEG");
    site.write("blank.jpg", frame.data());
    site.write("catalog.json", R"({"albums": [{"num": "A", "detail": [
        {"num": "c1\u001b[2J\ncard c2", "downloadLink": "blank.jpg"}]}]})");
    const ContentFolder content(site.path(), "http://127.0.0.1:1");
    const Catalog catalog(content);

    // The capture starts before Recognition is built, so that warnings given while the cards are
    // learnt are caught.
    TerminalCapture terminal;
    // Answered once every card was learnt.
    (void)Recognition("key", catalog, content)
        .serve({.method = "POST",
                .headers = {{"authorization", "Bearer key"}, {"content-type", "image/jpeg"}},
                .body = frame.data().toStdString()});
    EXPECT_THAT(terminal.linesWith("card c2"),
                testing::ElementsAre(R"(Card c1\x1b[2J\ncard c2 cannot be recognised: the )"
                                     R"(picture has too little detail)"));
}

} // namespace
} // namespace orbicard::demo
