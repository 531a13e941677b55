/*
 * Tests the preview that shows a card's model on its own, without the camera. PreviewTest starts
 * at the details of one card and covers loading, the stored copy, the description, and what
 * happens when the user leaves early or the card is unusable. FramingTest puts three generated
 * models in place of the usual catalogue and measures coloured areas in screenshots to see whether
 * each is whole and centred. Both use Current::TrackerObject as the sign that a model is present,
 * and wait for it because models load asynchronously.
 */
#include "ar/Current.h"
#include "ar/viewer/TrackerObjectManager.h"
#include "frame/PlatformUtils.h"
#include "platform/ui/List.h"
#include "platform/ui/Loader.h"
#include "support/SpaceMatchers.h"
#include "support/app/ScreenFixture.h"
#include "support/content/GlbBuilder.h"
#include "support/content/TestMedia.h"

#include <QDir>

namespace orbicard {
namespace {

class PreviewTest : public ScreenFixture {
protected:
    /// As far as the details of the bronze vessel's card.
    PreviewTest()
    {
        launch();
        tapItem("ListTuiJian", 0);
        tapItem("LishMap", 1);
        // An EXPECT, because gtest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(awaitShown("ButtonVR"));
    }

    // Callers must check the result before they dereference the object, hence the attribute.
    [[nodiscard]] bool awaitModel()
    {
        return runUntil([] { return Current::TrackerObject != nullptr; });
    }
};

TEST_F(PreviewTest, TheModelIsDrawnOverItsBackgroundAndUnderTheHelpAndIsStoredForNextTime)
{
    tap("ButtonVR");
    ASSERT_TRUE(awaitModel());
    advance(0.2s);
    user.screenshotAllSizes("preview");
    EXPECT_THAT(Current::TrackerObject->localPosition(), IsNear({0, 0, 2}));
    EXPECT_EQ(part<Loader>("VRBackground").url(), "ui://Panel_ShowModel/金属");
    EXPECT_TRUE(shows("ButtonAudioCn"));
    // Samples one point where the vessel is expected. The background there is grey, so a clear
    // saturation means the model is drawn in front of it.
    const QColor bronze = user.screenshot("preview").pixelColor(270, 330);
    EXPECT_GT(bronze.hsvSaturationF(), 0.2) << "the background is grey";

    tap("ButtonAutoRotation");
    EXPECT_FALSE(Current::contentComponent<TrackerObjectManager>()->AutoRotate);
    tap("ButtonHelp");
    // The help needs two taps to close. The same point must then show bronze again.
    tap("ButtonCloseHelp");
    tap("ButtonCloseHelp");
    EXPECT_GT(user.screenshot("preview").pixelColor(270, 330).hsvSaturationF(), 0.2);

    // Leaves the preview and drops the model. Opening it again must use the stored file, so the
    // count of requests stays at one.
    tap("ButtonRemake");
    EXPECT_FALSE(Current::TrackerObject);
    tap("ButtonVR");
    ASSERT_TRUE(awaitModel());
    EXPECT_EQ(requestsTo("ding.glb"), 1);

    tap("ButtonBack");
    tap("ButtonHideARCadeDetail");
    EXPECT_TRUE(shows("LishMap")) << "no veil is left on the album";
}

TEST_F(PreviewTest, TheDescriptionKeepsItsHeightForAShorterIntroduction)
{
    tap("ButtonVR");
    ASSERT_TRUE(awaitModel());
    tap("ButtonDetails");
    ASSERT_TRUE(awaitShown("GroupTextDetail"));
    const Widget& item = *part<List>("ListTextDetail").itemAt(0);
    // Keeps a copy of the number, because the item is a live widget that the second introduction
    // fills again.
    const double height = item.height();
    EXPECT_EQ(height, item.child("title").height());
    tap("ButtonHideTextDetail");

    // A much shorter text for the same card. The title inside shrinks with it, while the item
    // around it keeps the earlier height.
    replaceAnswers("/api/ar/search", R"({"info": {"name": "铜鼎", "intro": "一只铜鼎。"}})");
    tap("ButtonDetails");
    EXPECT_EQ(item.text(), "一只铜鼎。");
    EXPECT_LT(item.child("title").height(), height);
    EXPECT_EQ(item.height(), height);
}

TEST_F(PreviewTest, WhatArrivesAfterThePreviewWasClosedIsDropped)
{
    // Leaves the preview at two stages: while the card's data is awaited, then while the model
    // file is. The second round also depends on the first having stored no model, since a stored
    // one is not requested again.
    for (const std::string held : {"/api/ar/search", "ding.glb"}) {
        holdAnswers(held);
        tap("ButtonVR");
        ASSERT_TRUE(awaitHeldAnswer());
        step(2);
        user.screenshotAllSizes("preview-waiting");
        tap("ButtonBack");
        deliverHeldAnswers();
        EXPECT_FALSE(Current::TrackerObject) << held;
        EXPECT_EQ(PlatformUtils::ModelName, "") << held;
    }
}

TEST_F(PreviewTest, ALoginThatLeadsToTheScannerLeavesNoModelToBlockIt)
{
    tap("ButtonVR");
    ASSERT_TRUE(awaitModel());
    // Jumps from the login straight to the scanner, so the preview's back button is not used. The
    // model must be gone all the same, or the scanner could not show the card that follows.
    panel(UIPanelType::LoginPanel).ToOtherPanel(UIPanelType::ScanitPanel);
    EXPECT_FALSE(Current::TrackerObject);
    showCard("vase");
    EXPECT_TRUE(awaitCard());
}

TEST_F(PreviewTest, WithoutAUsableCardNothingIsWrittenAndTheControlsDoNothing)
{
    // The first answer holds no card at all. The second names its resource "../evil", which, taken
    // from a folder inside the data folder, would land directly in the data folder. That is where
    // the check below looks.
    for (const std::string card :
         {"null", R"({"info": {"resource": {"name": "../evil", "key": "x"}}})"}) {
        replaceAnswers("/api/ar/search", card);
        // Counted before the tap, so the wait below ends on the request of this round and not on
        // an earlier one.
        const int searches = requestsTo("/api/ar/search");
        tap("ButtonVR");
        ASSERT_TRUE(runUntil([&] { return requestsTo("/api/ar/search") > searches; }));
        awaitAnswers();
        // No model exists at this point, so these taps check that the controls cope without one.
        for (const QString control : {"ButtonAutoRotation", "ButtonAudiosPlay"})
            tap(control);
        EXPECT_FALSE(shows("GroupDownImage"));
        EXPECT_FALSE(QDir(device->dataFolder()).exists("evil"));
        tap("ButtonBack");
    }
}

/// Three plain models, as anyone's exporter writes them, each on a card of its own: a blue plate
/// lying flat, a small red figure on a wide blue pond, and a blue figure standing upright.
class FramingTest : public ScreenFixture {
protected:
    // Writes models and catalogue before launching. The cards are joined by a comma from the
    // second one on, and a single argument fills both places marked %2, so card c1 refers to
    // m1.glb.
    FramingTest()
    {
        site.writePicture("c.jpg", 1);
        QString cards;
        for (int i = 0; i < 3; ++i) {
            site.write(QString("m%1.glb").arg(i), model(i));
            cards += QString(R"(%1{"num": "c%2", "cover": "c.jpg", "downloadLink": "c.jpg",
                "resource": {"cate": "AR_MODEL", "key": "m%2.glb"}})")
                         .arg(i > 0 ? "," : "")
                         .arg(i);
        }
        site.write("catalog.json", (R"({"albums": [{"num": "A1", "recommend": true,
            "cover": "c.jpg", "detail": [)" +
                                    cards + "]}]}")
                                       .toUtf8());
        launch();
        tapItem("ListTuiJian", 0);
    }

    // Builds the model of one card. The file holds a blue and a red square each time, and the
    // nodes chosen by the index decide which of them appear and how they lie.
    static QByteArray model(int index)
    {
        // A quaternion in the order x, y, z, w: a quarter turn about the x axis, which lays an
        // upright square flat.
        constexpr const char* flat = R"("rotation": [-0.7071068, 0, 0, 0.7071068])";
        GlbBuilder glb;
        glb.addSquare({}, R"(, "material": 0)");
        glb.addSquare({}, R"(, "material": 1)");
        // Unlit materials keep their pure colour whatever the lighting, which areaOf() depends on.
        // Being double-sided, the squares can be seen from behind too.
        glb.set("materials", R"([
            {"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 1, 1]}, "doubleSided": true,
             "extensions": {"KHR_materials_unlit": {}}},
            {"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}, "doubleSided": true,
             "extensions": {"KHR_materials_unlit": {}}}])");
        // In order: the plate; the pond, scaled to 30 times its size, with the red figure raised
        // by 0.5; and the figure, narrowed to half its width and so twice as high as wide.
        const QString nodes[] = {
            QString(R"([{"mesh": 0, %1}])").arg(flat),
            QString(R"([{"children": [1, 2]}, {"mesh": 0, "scale": [30, 30, 1], %1},
                        {"mesh": 1, "translation": [0, 0.5, 0]}])")
                .arg(flat),
            R"([{"mesh": 0, "scale": [0.5, 1, 1]}])"};
        return glb.set("nodes", nodes[index]).bytes();
    }

    /// The preview of a card of the album.
    QImage preview(int card)
    {
        // Ends back at the album's list of cards, so that calls can follow one another.
        tapItem("LishMap", card);
        EXPECT_TRUE(awaitShown("ButtonVR"));
        tap("ButtonVR");
        EXPECT_TRUE(runUntil([] { return Current::TrackerObject != nullptr; }));
        advance(0.2s);
        const QImage shot = user.screenshot("preview-framed-" + QString::number(card));
        tap("ButtonBack");
        tap("ButtonHideARCadeDetail");
        return shot;
    }

    /// Holds every pixel of about that colour.
    static QRect areaOf(const QImage& shot, QColor colour)
    {
        // Starts as a null rectangle, which a union ignores, and grows by one pixel at a time. If
        // no pixel matches, the result stays empty, and isEmpty() reports that.
        QRect area;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (looksLike(shot.pixelColor(x, y), colour, 40))
                    area |= QRect(x, y, 1, 1);
            }
        }
        return area;
    }

    /// The whole area lies inside the screen, and its middle in the middle of the screen.
    static void expectWholeAndCentred(const QRect& area, QSize screen)
    {
        const std::string seen = QString("%1 × %2 at (%3, %4)")
                                     .arg(area.width())
                                     .arg(area.height())
                                     .arg(area.left())
                                     .arg(area.top())
                                     .toStdString();
        // The screen is shrunk by one pixel on each side, so an area that touches an edge, and may
        // be cut off there, fails. The centre may be off by a twentieth of the screen, which is 27
        // pixels for a width of 540.
        EXPECT_TRUE(QRect({}, screen).adjusted(1, 1, -1, -1).contains(area)) << seen;
        EXPECT_NEAR(area.center().x(), screen.width() / 2, screen.width() / 20) << seen;
        EXPECT_NEAR(area.center().y(), screen.height() / 2, screen.height() / 20) << seen;
    }
};

TEST_F(FramingTest, APlainModelIsSeenWholeAndALittleFromAbove)
{
    const QImage plate = preview(0);
    const QRect plateArea = areaOf(plate, Qt::blue);
    expectWholeAndCentred(plateArea, plate.size());
    // Seen exactly from the side, a flat plate would be a thin line. An area 300 pixels wide must
    // be more than 60 high, which takes a view from above.
    EXPECT_GT(plateArea.height(), plateArea.width() / 5) << "its top shows";

    const QImage pond = preview(1);
    const QRect water = areaOf(pond, Qt::blue);
    expectWholeAndCentred(water, pond.size());
    EXPECT_GT(water.height(), water.width() / 5) << "the ground is not a line";
    // Red pixels must remain visible, so the small figure is neither hidden by the pond nor lost
    // in the distance the wide model requires.
    EXPECT_FALSE(areaOf(pond, Qt::red).isEmpty()) << "the figure stands on it";

    const QImage figure = preview(2);
    const QRect figureArea = areaOf(figure, Qt::blue);
    expectWholeAndCentred(figureArea, figure.size());
    // The model is twice as high as wide, so an area higher than wide shows that it was not tipped
    // over to fit the view.
    EXPECT_GT(figureArea.height(), figureArea.width()) << "it stands upright";
}

} // namespace
} // namespace orbicard
