/*
 * Sends Qt test events to the system window and lets frames pass through `m_nextFrame` after a
 * step, so that the UI has reacted before the next one. Construction puts in a message handler and
 * an animation driver, and destruction takes both out again. Animations move when the loop's Draw
 * phase calls `advanceAnimations`, which makes Qt read the app's clock. `m_pointer` carries the
 * position from a press through the moves to the release, so a gesture has to begin with a press.
 */
#include "support/ui/UiDriver.h"

#include "platform/core/FrameLoop.h"
#include "platform/ui/UiRoot.h"

#include <QAnimationDriver>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace orbicard {
namespace {

// The time stamps of pointer events, from which Qt works out a flick's speed.
constexpr int millisecondsPerMove = 16;
constexpr int millisecondsOfHalt = 300;

// Qt's message handler is a plain function without a context, so the one it replaces is kept here,
// both for passing messages on and for restoring it.
QtMessageHandler usualHandler = nullptr;

void failOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool isAboutUi = text.contains(u"qrc:") || text.contains(u"ui://") ||
                           text.contains(u":/UI/") || text.startsWith(u"QObject::connect") ||
                           text.startsWith(u"QMetaObject::");
    // Debug and info messages take the usual way even when they mention the UI. A message that
    // fails the test is not passed on.
    if (type != QtDebugMsg && type != QtInfoMsg && isAboutUi)
        ADD_FAILURE() << text.toStdString();
    else
        usualHandler(type, context, text);
}

class ClockAnimations : public QAnimationDriver {
public:
    qint64 elapsed() const override
    {
        // With a start at 2 s and the clock at 2.5 s this gives 500.
        return std::chrono::round<std::chrono::milliseconds>(Clock::elapsed() - m_start).count();
    }

protected:
    void start() override
    {
        // Makes a restarted driver count from zero again; otherwise animations would jump by the
        // time that passed before the start.
        m_start = Clock::elapsed();
        QAnimationDriver::start();
    }

private:
    Seconds m_start{};
};

/// Rows and columns place their children only just before a frame is drawn, whenever that is.
void layOut(QQuickItem& item)
{
    // Children go first, because a row places them by the sizes that their own layout gives them.
    for (QQuickItem* child : item.childItems()) {
        if (child->isVisible())
            layOut(*child);
    }
    item.ensurePolished();
}

QQuickWindow* window()
{
    return &UiRoot::current().systemWindow();
}

} // namespace

UiDriver::UiDriver(std::function<void()> nextFrame)
    : m_nextFrame(std::move(nextFrame)), m_animations(std::make_unique<ClockAnimations>())
{
    // The threaded render loop would bring an animation clock of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    usualHandler = qInstallMessageHandler(failOnQmlWarning);
    m_animations->install();
    FrameLoop::current().on(FrameLoop::Phase::Draw).add({this, &UiDriver::advanceAnimations});
}

UiDriver::~UiDriver()
{
    // The driver has to leave Qt while it still exists; the member is destroyed after this body.
    m_animations->uninstall();
    qInstallMessageHandler(usualHandler);
}

void UiDriver::showWindow(QSize size)
{
    window()->resize(size);
    UiRoot::current().showOnScreen();
    window()->requestActivate();
    // Input needs an exposed and active window, and positions fit the new size only once the
    // backdrop has taken it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return window()->isExposed() && window()->isActive() &&
                   UiRoot::current().backdrop()->size() == size;
        },
        60'000));
}

QPoint UiDriver::centreOf(const Widget& widget)
{
    // Without this, the position could date from before the last change of layout.
    layOut(*window()->contentItem());
    return widget.item().mapToScene(widget.item().boundingRect().center()).toPoint();
}

void UiDriver::tap(const Widget& widget)
{
    press(widget);
    release();
}

void UiDriver::tapAt(QPoint point)
{
    pressAt(point);
    release();
}

void UiDriver::press(const Widget& widget)
{
    // A failed check is recorded but does not stop the press.
    EXPECT_TRUE(widget.isOnScreen()) << widget.name().toStdString() << " is not on screen";
    pressAt(centreOf(widget));
}

void UiDriver::pressAt(QPoint point)
{
    m_pointer = point;
    QTest::mousePress(window(), Qt::LeftButton, {}, point);
    m_nextFrame();
}

void UiDriver::moveBy(QPointF distance, int frames)
{
    // In a window of 540 pixels over a UI 1080 units wide, 100 units in 10 frames make 5 pixels a
    // frame. `m_pointer` keeps the fractions and just the event is rounded, so rounding errors do
    // not add up.
    const double pixelsPerUnit = window()->width() / UiRoot::current().size().width();
    for (int i = 0; i < frames; ++i) {
        m_pointer += distance * pixelsPerUnit / frames;
        QTest::mouseMove(window(), m_pointer.toPoint(), millisecondsPerMove);
        m_nextFrame();
    }
}

void UiDriver::release()
{
    // The long gap in the time stamps tells Qt that the pointer had come to rest, so letting go
    // does not start a flick.
    QTest::mouseRelease(window(), Qt::LeftButton, {}, m_pointer.toPoint(), millisecondsOfHalt);
    m_nextFrame();
}

void UiDriver::drag(const Widget& widget, QPointF distance)
{
    press(widget);
    moveBy(distance, 20);
    release();
}

void UiDriver::flick(const Widget& widget, QPointF distance)
{
    press(widget);
    moveBy(distance, 6);
    // No halt is passed here, so the speed of the last moves still counts.
    QTest::mouseRelease(window(), Qt::LeftButton, {}, m_pointer.toPoint());
    m_nextFrame();
}

void UiDriver::pinch(int from, int to)
{
    static QPointingDevice* const glass = QTest::createTouchDevice();
    const auto fingers = [] { return QTest::touchEvent(window(), glass); };
    const QPoint middle = QRect(QPoint(), window()->size()).center();
    const auto half = [](int distance) { return QPoint(distance / 2, 0); };

    constexpr int moves = 5;
    // A touch sequence sends its event when the temporary ends with the statement, so both fingers
    // arrive in one event.
    fingers().press(0, middle - half(from)).press(1, middle + half(from));
    m_nextFrame();
    for (int i = 1; i <= moves; ++i) {
        // From 100 to 200 this gives 120, 140, 160, 180 and 200. Multiplying before dividing makes
        // the last step land exactly on `to`.
        const int distance = from + (to - from) * i / moves;
        fingers().move(0, middle - half(distance)).move(1, middle + half(distance));
        m_nextFrame();
    }
    fingers().release(0, middle - half(to)).release(1, middle + half(to));
    m_nextFrame();
    m_nextFrame();
}

void UiDriver::type(const QString& text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(window(), character.toLatin1());
        } else {
            // A character such as 中 (0x4E2D) has no Latin-1 key to click, so it is committed as an
            // input method would do it.
            QInputMethodEvent commit;
            commit.setCommitString(character);
            QCoreApplication::sendEvent(window()->focusObject(), &commit);
        }
    }
    m_nextFrame();
}

void UiDriver::pressKey(Qt::Key key)
{
    QTest::keyClick(window(), key);
    m_nextFrame();
}

QImage UiDriver::screenshot(const QString& name)
{
    QImage pixels = UiRoot::current().capture();
    if (const QString folder = qEnvironmentVariable("ORBICARD_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(pixels.save(folder + '/' + name + ".png"));
    }
    return pixels;
}

void UiDriver::screenshotAllSizes(const QString& name)
{
    if (qEnvironmentVariableIsEmpty("ORBICARD_SCREENSHOTS"))
        return;
    // The usual size comes last, so the window is left with it.
    for (const QSize size : {QSize(360, 800), QSize(768, 1024), QSize(540, 960)}) {
        showWindow(size);
        // The graphics driver learns of the new size only after a frame has been shown.
        QTest::qWait(100);
        m_nextFrame();
        screenshot(name + '-' + QString::number(size.width()));
    }
}

void UiDriver::advanceAnimations()
{
    if (m_animations->isRunning())
        m_animations->advance();
}

} // namespace orbicard
