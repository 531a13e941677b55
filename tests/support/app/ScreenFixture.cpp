/*
 * Looks widgets up by name in the front window, acts on them through the simulated user, and
 * steers the demo service through a single interceptor. A held answer blocks inside that
 * interceptor on a gate shared with the test, which keeps running the app meanwhile and reads the
 * gate's count of waiting answers. The gate must be opened before the service goes away, or its
 * blocked answers would never return.
 */
#include "support/app/ScreenFixture.h"

#include "api/ArApiProvider.h"
#include "frame/PlatformUtils.h"
#include "platform/ui/List.h"
#include "webcache/WebCacher.h"

namespace orbicard {
namespace {

using demo::Answer;
using demo::ServedRequest;

bool concerns(const ServedRequest& request, const std::string& pathPart)
{
    return request.path.find(pathPart) != std::string::npos;
}

demo::DemoService::Interceptor answering(const std::string& pathPart, const Answer& answer)
{
    return [=](const ServedRequest& request, const auto& serve) {
        return concerns(request, pathPart) ? answer : serve();
    };
}

} // namespace

// The count goes up before the wait, so the test can see an answer that is stuck here. Once the
// gate is open, later callers pass straight through.
void ScreenFixture::Gate::pass()
{
    ++waiting;
    isOpen.wait(false);
    --waiting;
}

ScreenFixture::ScreenFixture()
{
    device->preferences().setInteger("HideTips", 1);
}

// A test may end with answers still held; opening the gate here lets them finish before the base
// class destroys the service.
ScreenFixture::~ScreenFixture()
{
    if (service)
        answerNormally();
}

Window& ScreenFixture::front()
{
    return *UiRoot::current().windows().at(UiRoot::current().windows().size() - 1);
}

bool ScreenFixture::shows(const QString& name)
{
    const Widget* widget = front().findChild(name);
    return widget && widget->isOnScreen();
}

bool ScreenFixture::awaitShown(const QString& name)
{
    return runUntil([&] { return shows(name); });
}

void ScreenFixture::tap(const QString& name)
{
    user.tap(part(name));
    advance(0.4s);
}

void ScreenFixture::tapItem(const QString& list, int index)
{
    // The list is looked up only after it shows, and its item may come later still, so both are
    // tried again at each step.
    ASSERT_TRUE(runUntil([&] { return shows(list) && part<List>(list).itemAt(index); }));
    user.tap(*part<List>(list).itemAt(index));
    advance(0.4s);
}

void ScreenFixture::awaitPictures()
{
    ASSERT_TRUE(runUntil([] {
        return !shows("AnimationBg") && WebCacher::Instance()->isIdle() &&
               !PlatformUtils::Downloading;
    }));
}

void ScreenFixture::holdAnswers(const std::string& pathPart)
{
    // Opening the old gate first frees whatever waits there. Each interceptor keeps its own gate
    // alive, so a new hold can't catch answers of the one before.
    answerNormally();
    m_gate = std::make_shared<Gate>();
    service->intercept([pathPart, gate = m_gate](const ServedRequest& request, const auto& serve) {
        // The request is served before the pause, so only its delivery is late.
        Answer answer = serve();
        if (concerns(request, pathPart) && !answer.file)
            gate->pass();
        else if (concerns(request, pathPart))
            answer.beforePiece = [gate](qint64 sent) {
                // Nothing has been sent before the first piece, so that one goes out, and the wait
                // comes before the second.
                if (sent > 0)
                    gate->pass();
                return true;
            };
        return answer;
    });
}

void ScreenFixture::failAnswers(const std::string& pathPart, const std::string& message)
{
    service->intercept(answering(pathPart, Answer::failure(Answer::BadRequest, message)));
}

void ScreenFixture::replaceAnswers(const std::string& pathPart, const std::string& dataJson)
{
    // The data goes in as raw JSON, so "[]" gives {"success": true, "data": []}, while a string
    // must bring its own quotes.
    service->intercept(
        answering(pathPart, {.body = R"({"success": true, "data": )" + dataJson + "}"}));
}

void ScreenFixture::answerNormally()
{
    // New requests stop meeting the gate before it opens. The notification is needed because a
    // blocked atomic wait need not notice the new value without it.
    service->intercept({});
    m_gate->isOpen = true;
    m_gate->isOpen.notify_all();
}

bool ScreenFixture::awaitHeldAnswer()
{
    return runUntil([this] { return m_gate->waiting > 0; });
}

void ScreenFixture::deliverHeldAnswers()
{
    answerNormally();
    // A count of zero says only that the answers have left the gate, not that the app has handled
    // them, hence the round trips after it.
    ASSERT_TRUE(runUntil([this] { return m_gate->waiting == 0; }));
    awaitAnswers();
}

void ScreenFixture::awaitAnswers()
{
    // An answer that the app drops leaves no trace to wait for, but later round trips overtake it.
    for (int i = 0; i < 10; ++i) {
        const auto call = ArApiProvider::Instance()->App.reviewVersion();
        ASSERT_TRUE(runUntil([&] { return call.isFinished(); }));
        step();
    }
}

int ScreenFixture::requestsTo(const std::string& pathPart) const
{
    return static_cast<int>(std::ranges::count_if(service->requests(), [&](const auto& request) {
        return request.method != "HEAD" && concerns(request, pathPart);
    }));
}

} // namespace orbicard
