/*
 * Draws trial windows and checks single pixels of what was captured, or counts the frames drawn.
 * Tests that ask which layer lies on top fill one with red through fillWith() and look where the
 * red shows. The idle test uses framesDrawn() twice over: first to see that an animation does
 * cause drawing, then to see that drawing stops once it is hidden.
 */
#include "TrialWindow.h"
#include "platform/core/Log.h"
#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "platform/ui/Loader.h"
#include "platform/ui/Transition.h"
#include "support/ui/UiFixture.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <thread>

namespace orbicard {
namespace {

class LookTest : public UiFixture {
protected:
    /// Frames drawn while a third of a second passes, on the app's clock and the machine's.
    int framesDrawn()
    {
        int frames = 0;
        // Declared after frames, so it dies first and takes the connection with it; no later frame
        // can write to a counter that is gone.
        const QObject listening;
        QObject::connect(&ui.systemWindow(), &QQuickWindow::frameSwapped, &listening,
                         [&] { ++frames; });
        for (int i = 0; i < 20; ++i) {
            step();
            std::this_thread::sleep_for(16ms);
        }
        return frames;
    }

    void fillWith(QQuickItem& layer, const QByteArray& colour)
    {
        QQmlComponent component(&ui.engine());
        component.setData("import QtQuick; Rectangle { color: '" + colour + "' }", {});
        auto* item = qobject_cast<QQuickItem*>(component.create());
        // setParent() makes the layer own the item, while setParentItem() is what gets it drawn.
        // The size is taken once and does not follow the layer.
        item->setParent(&layer);
        item->setParentItem(&layer);
        item->setSize(layer.size());
    }

    TrialWindow screen{"Controls"};
};

TEST_F(LookTest, EveryControlDrawsWithoutAWarning)
{
    screen.show();
    screen.child("Veil").setVisible(true);
    screen.child("Toast").setVisible(true);
    screen.child("Status").setText("[color=#FF3300]验证码错误[/color]，<b>请重新输入</b>");
    EXPECT_EQ(user.screenshot("controls").pixelColor(2, 2), QColor("#FAF8F3"));

    TrialWindow dialog("Dialog");
    dialog.show();
    dialog.setModal(true);
    // The plain background #FAF8F3 has a lightness of about 246, so a value under 160 shows that
    // the modal dialog darkens what lies behind it.
    EXPECT_LT(user.screenshot("dialog").pixelColor(2, 2).lightness(), 160);
    dialog.hide();

    screen.child("GroupTextDetail").setVisible(true);
    screen.child("DetailName").setText("青花缠枝莲纹瓶");
    auto& intro = screen.child<List>("ListTextDetail");
    intro.setRenderer([](int, Button& item) {
        item.setText(QString("胎质细腻，釉色莹润，通体绘缠枝莲纹。").repeated(8));
    });
    intro.setCount(1);
    Log::warning("a line for the log window");
    ui.setLogVisible(true);
    advance(1s);
    user.screenshot("sheet");
}

TEST_F(LookTest, APictureIsCroppedRoundedOrFitted)
{
    screen.show();
    QImage wide(300, 100, QImage::Format_RGB32);
    for (int y = 0; y < wide.height(); ++y) {
        // x / 100 is 0, 1 or 2, so red fills x 100 to 199, the middle third, with blue on both
        // sides.
        for (int x = 0; x < wide.width(); ++x)
            wide.setPixelColor(x, y, x / 100 == 1 ? Qt::red : Qt::blue);
    }
    auto& picture = screen.child("Cover").child<Loader>("icon");
    picture.setImage(wide);

    const QPoint centre = user.centreOf(picture);
    const QImage pixels = ui.capture();
    // Cropped to the middle, the picture shows red even near its side, while its rounded corner
    // lets the background through.
    EXPECT_EQ(pixels.pixelColor(centre + QPoint(66, 0)), Qt::red);
    EXPECT_EQ(pixels.pixelColor(centre + QPoint(70, 70)), QColor("#FAF8F3"));

    picture.setField("radius", 0);
    EXPECT_EQ(ui.capture().pixelColor(centre + QPoint(68, 68)), Qt::red);

    picture.setField("fit", "Contain");
    picture.setImage(wide.scaled(3000, 1000));
    const QImage whole = ui.capture();
    // Fitted whole, the image is a third as high as it is wide: the red ends before 66, and 40
    // down is already below the picture.
    EXPECT_EQ(whole.pixelColor(centre + QPoint(66, 0)), Qt::blue);
    EXPECT_EQ(whole.pixelColor(centre + QPoint(0, 40)), QColor("#FAF8F3"));
}

TEST_F(LookTest, TheForegroundLiesBetweenAScreensBackgroundAndItsControls)
{
    fillWith(*ui.foreground(), "red");
    TrialWindow preview("Preview");
    preview.show();
    QImage pixels = ui.capture();
    EXPECT_EQ(pixels.pixelColor(5, 5), QColor("lime"));
    // These are the bottom corners of the capture: the foreground must cover the screen's
    // background right to its edges.
    EXPECT_EQ(pixels.pixelColor(0, 959), Qt::red);
    EXPECT_EQ(pixels.pixelColor(539, 959), Qt::red);

    preview.dispose();
    step();
    screen.show();
    // This screen's own background is #FAF8F3, as the first test sees, and here the foreground
    // hides it.
    EXPECT_EQ(ui.capture().pixelColor(5, 5), Qt::red);
}

TEST_F(LookTest, TheBackdropShowsThroughATransparentWindow)
{
    fillWith(*ui.backdrop(), "red");
    TrialWindow notice("Notice");
    notice.show();
    EXPECT_EQ(ui.capture().pixelColor(539, 959), Qt::red);
}

TEST_F(LookTest, AnIdleScreenRepaintsNothingThoughAHiddenAnimationPlays)
{
    screen.show();
    Widget& veil = screen.child("Veil");
    veil.setVisible(true);
    // Without this check, the count of 0 below could also come from a window that never draws.
    ASSERT_TRUE(runUntil([&] { return framesDrawn() > 1; }));

    veil.setVisible(false);
    user.tap(screen.child("Input"));
    ASSERT_TRUE(runUntil([&] { return framesDrawn() == 0; }));
    EXPECT_TRUE(screen.child<Transition>("Breathe").isPlaying());

    // Screens set the same things again every frame.
    loop.on(FrameLoop::Phase::Update).add({&screen, [&] {
                                               screen.child("Yes").setText("扫一扫");
                                               screen.child("Yes").setVisible(true);
                                               screen.child("Cover").setIcon(
                                                   "ui://PublicPackage/Placeholder");
                                               screen.child<Controller>("Tabs").setPage("first");
                                           }});
    // Two spans of 20 steps, at least 640 ms. The count starts with the listener's first call, so
    // setting a value that a control already holds must not cause even one frame.
    EXPECT_EQ(framesDrawn() + framesDrawn(), 0);
}

} // namespace
} // namespace orbicard
