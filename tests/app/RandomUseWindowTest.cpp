// Works the whole app at random against a backend that misbehaves. For a longer run, or to repeat
// one, set ORBICARD_RANDOM_SEED and ORBICARD_RANDOM_EVENTS.

#include "ar/Current.h"
#include "platform/ui/List.h"
#include "support/app/ScreenFixture.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>

#include <iostream>
#include <thread>

namespace orbicard {
namespace {

using demo::Answer;

constexpr QSize windowSize(270, 480);

int setting(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

template <class Range>
auto anyOf(QRandomGenerator& random, const Range& choices)
{
    return *std::next(std::begin(choices), random.bounded(static_cast<int>(std::size(choices))));
}

/// Reads the part of a file that an answer would send into its body, so that it can be spoiled.
void holdInMemory(Answer& answer)
{
    QFile file(answer.file->path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(answer.file->offset))
        return;
    answer.body = file.read(answer.file->length).toStdString();
    answer.file.reset();
}

/// Delays an answer, and so reorders it; or cuts, garbles or refuses it, a file as well as data.
Answer spoil(Answer answer, quint32 seed)
{
    QRandomGenerator random(seed);
    constexpr std::array refusals{"Token无效", "请登录后操作", "帐号被锁定", "服务器忙"};
    switch (random.bounded(24)) {
    case 0:
    case 1:
    case 2:
        std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(150)));
        break;
    case 3:
        answer.beforePiece = [limit = random.bounded(40'000)](qint64 sent) {
            return sent < limit / 2;
        };
        break;
    case 4:
        if (answer.file)
            holdInMemory(answer);
        answer.body.resize(answer.body.size() / 2);
        break;
    case 5:
        if (answer.file)
            holdInMemory(answer);
        for (int i = 0; i < 4 && !answer.body.empty(); ++i)
            answer.body[random.bounded(quint32(answer.body.size()))] = anyOf(random, "0a\"/}\xff");
        break;
    case 6:
        return Answer::failure(Answer::Unauthorized, anyOf(random, refusals));
    case 7:
        return {.body = R"({"success": true})"};
    default:
        break;
    }
    return answer;
}

void collectControls(QQuickItem& item, std::vector<QPoint>& centres)
{
    if (!item.isVisible() || !item.isEnabled())
        return;
    const QPoint centre = item.mapToScene(item.boundingRect().center()).toPoint();
    if ((item.inherits("orbicard::PressArea") || item.inherits("QQuickTextInput")) &&
        QRect(QPoint(), windowSize).contains(centre))
        centres.push_back(centre);
    for (QQuickItem* child : item.childItems())
        collectControls(*child, centres);
}

class RandomUseTest : public ScreenFixture {
protected:
    void misbehave()
    {
        auto next = std::make_shared<std::atomic<quint32>>(random.generate());
        service->intercept(
            [next](const auto&, const auto& serve) { return spoil(serve(), ++*next); });
    }

    QPoint anywhere()
    {
        return {random.bounded(windowSize.width()), random.bounded(windowSize.height())};
    }

    void tapAControl()
    {
        std::vector<QPoint> centres;
        collectControls(front().content().item(), centres);
        user.tapAt(centres.empty() ? anywhere() : anyOf(random, centres));
    }

    /// Chance alone would seldom get as far as the 3D preview, or stay long in front of a card.
    void goDeeper()
    {
        if (camera->isOpen())
            return changeCard();
        if (shows("ButtonVR"))
            return user.tap(part("ButtonVR"));
        for (const char* list : {"LishMap", "ListTuiJian", "ListScanRecord"}) {
            if (const Button* item = shows(list) ? part<List>(list).itemAt(0) : nullptr)
                user.tapAt(user.centreOf(*item));
        }
        linger(4);
    }

    /// Gives the network and the workers a moment.
    void linger(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            std::this_thread::sleep_for(15ms);
            jump(0.2s);
        }
    }

    /// The camera delivers only for a moment, as tracking is most of what a frame costs.
    void changeCard()
    {
        constexpr std::array cards{"vase", "koi",  "jade",    "landscape", "lantern",  "saturn",
                                   "plum", "moon", "planets", "jellyfish", "butterfly"};
        hideCard();
        if (random.bounded(4) > 0)
            showCard(anyOf(random, cards));
        linger(8);
        camera->freeze();
    }

    void act()
    {
        const int dice = random.bounded(100);
        if (dice < 10) {
            goDeeper();
        } else if (dice < 58) {
            tapAControl();
        } else if (dice < 64) {
            user.tapAt(anywhere());
        } else if (dice < 72) {
            const QPoint from = anywhere();
            const double unitsPerPixel = UiRoot::current().size().width() / windowSize.width();
            user.pressAt(from);
            user.moveBy(QPointF(anywhere() - from) * unitsPerPixel, 3);
            user.release();
        } else if (dice < 74) {
            user.pinch(20 + random.bounded(200), 20 + random.bounded(200));
        } else if (dice < 77) {
            user.type(anyOf(random, std::array{"13800138000", "1234", "之", "<b>"}));
        } else if (dice < 78) {
            device->onLinkOpened.raise(
                anyOf(random, std::array{"orbicard://album?num=WB7Q2K9D4XA1",
                                         "orbicard://card?card=%", "://?="}));
        } else if (dice < 79) {
            device->system().isOnline = random.bounded(4) > 0;
        } else if (dice < 80) {
            answerNormally();
            logIn();
            misbehave();
        } else if (dice < 81) {
            restart();
        } else if (dice < 83 && camera->isOpen()) {
            changeCard();
        } else {
            jump(anyOf(random, std::array<Seconds, 6>{0.1s, 0.4s, 0.4s, 1s, 2.5s, 600s}));
        }
    }

    /// Quits wherever the user is, with whatever is on its way, and starts again on the same data.
    void restart()
    {
        visited += screensBegun();
        quit();
        launch();
        user.showWindow(windowSize);
        misbehave();
    }

    /// Takes whichever way out the window in front offers, as often as it takes.
    void findTheWayHome()
    {
        constexpr std::array exits{"ButtonNoNetwork",
                                   "ButtonReload",
                                   "ButtonSkip",
                                   "ButtonCloseHelp",
                                   "closeButton",
                                   "ButtonHideTextDetail",
                                   "ButtonHideARCadeDetail",
                                   "ButtonCloseSelf",
                                   "ButtonBackFullScreen",
                                   "ButtonBack",
                                   "ButtonClose",
                                   "ButtonCatalogue"};
        for (int i = 0; i < 60 && !isInFront(UIPanelType::ListAtlasPanel); ++i) {
            if (const auto* exit = std::ranges::find_if(exits, &shows); exit != exits.end())
                user.tap(part(*exit));
            jump(0.4s);
            step();
        }
    }

    [[nodiscard]] QStringList screensBegun()
    {
        return device->analytics().calls.filter("begin ").replaceInStrings("begin ", "");
    }

    /// The screens seen before the latest restart.
    QStringList visited;
    QRandomGenerator random{static_cast<quint32>(setting("ORBICARD_RANDOM_SEED", 1))};
};

TEST_F(RandomUseTest, NothingBreaksAndTheUserCanAlwaysGetHomeAndScanAgain)
{
    constexpr int eventsPerRound = 250;
    launch();
    user.showWindow(windowSize);
    for (int done = 0; done < setting("ORBICARD_RANDOM_EVENTS", 250); done += eventsPerRound) {
        SCOPED_TRACE(QString("after %1 events").arg(done + eventsPerRound).toStdString());
        misbehave();
        for (int i = 0; i < eventsPerRound; ++i) {
            ASSERT_FALSE(UiRoot::current().windows().empty());
            act();
        }

        // Whatever is still on its way arrives, and passing notices and pending links play out.
        device->system().isOnline = true;
        hideCard();
        camera->freeze();
        for (int i = 0; i < 3; ++i) {
            deliverHeldAnswers();
            findTheWayHome();
            jump(5s);
        }
        findTheWayHome();
        ASSERT_TRUE(isInFront(UIPanelType::ListAtlasPanel));
        service->clearRequests();
    }

    visited += screensBegun();
    visited.removeDuplicates();
    std::cout << "Visited: " << visited.join(", ").toStdString() << '\n';

    tap("ButtonScanIt");
    hideCard();
    findTheWayHome();
    tap("ButtonScanIt");
    scanCard("ding");
    step(2);
    EXPECT_TRUE(Current::TrackerObject);
    EXPECT_THAT(UiRoot::current().windows(), testing::Contains(&panel(UIPanelType::ScanitPanel)));
}

} // namespace
} // namespace orbicard
