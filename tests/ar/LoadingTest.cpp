/*
 * Follows a scanned card from the search through the download to the content on screen, with the
 * service made slow, wrong or broken on purpose. hold() and release() keep an answer back so that
 * the card, the camera or the app can go in the meantime, and cut() breaks a transfer. Tests then
 * look at the loader, the shared state and the scene, and count requests to tell a stored file
 * from a fresh download. Since the app keeps its state between scans, a later scan in a test also
 * proves that the earlier one left the scanner usable.
 */
#include "ArFixture.h"
#include "api/ArService.h"
#include "ar/loading/StoredFile.h"
#include "ar/viewer/DestroyModelPrefab.h"
#include "frame/dialogs/NoNetworkPanel.h"
#include "frame/dialogs/ReloadPanel.h"
#include "platform/core/Files.h"
#include "platform/scene/content/MeshView.h"
#include "platform/vision/CameraSource.h"
#include "support/content/GlbBuilder.h"
#include "support/content/TestMedia.h"

#include <QFileInfo>

#include <thread>

namespace orbicard {
namespace {

using StoredFile::Verdict;

class LoadingTest : public ArFixture {
protected:
    // A test may end while an answer is still held. Letting it go here, before the base class is
    // torn down, keeps the service from waiting on a blocked request.
    ~LoadingTest() override { release(); }

    /// Keeps back the answers to addresses that end in `suffix`.
    void hold(const std::string& suffix)
    {
        *m_isHeld = true;
        // The handler holds its own share of the flag, so the flag lives as long as a request may
        // be waiting on it.
        service->intercept([suffix, isHeld = m_isHeld](const auto& request, const auto& serve) {
            if (request.path.ends_with(suffix))
                isHeld->wait(true);
            return serve();
        });
    }

    void release()
    {
        *m_isHeld = false;
        // A thread that waits on the atomic wakes by notification, so the new value has to be
        // stored first.
        m_isHeld->notify_all();
    }

    /// Drops the connection part-way through a large file.
    void cut(const std::string& suffix)
    {
        service->intercept([suffix](const auto& request, const auto& serve) {
            demo::Answer answer = serve();
            // The hook lets the first piece go, when nothing has been sent, and refuses the next.
            // The file must therefore be larger than one piece.
            if (request.path.ends_with(suffix))
                answer.beforePiece = [](qint64 sent) { return sent == 0; };
            return answer;
        });
    }

    // Returns while the download is under way, so the file should be held back beforehand or it
    // may already have finished.
    void startDownload(int card)
    {
        showCard(face(card));
        ASSERT_TRUE(awaitCard());
        ASSERT_TRUE(runUntil([] { return loader().isInfoLoadingPanel; }));
    }

    // The order matters: the answer is blocked before the card appears and let go after the card
    // is hidden, so it arrives with no card in view.
    void loseCardWhileAwaiting(const std::string& suffix, int card)
    {
        hold(suffix);
        showCard(face(card));
        ASSERT_TRUE(awaitCard());
        hideCard();
        release();
    }

    /// As the reset button does, and then the card is shown anew.
    void rescan(int card)
    {
        DestroyModelPrefab::removeAllBelow(Current::TrackerObjectTarget);
        // Runs a frame so that the removal has taken effect before the card is scanned.
        step();
        scanCard(face(card));
    }

    template <class Notice>
    static bool isShowing()
    {
        return std::ranges::any_of(UiRoot::current().windows(),
                                   [](Window* window) { return dynamic_cast<Notice*>(window); });
    }

    static bool hasContent() { return Current::TrackerObject; }

private:
    std::shared_ptr<std::atomic<bool>> m_isHeld = std::make_shared<std::atomic<bool>>();
};

TEST_F(LoadingTest, AStoredFileIsReusedOnlyWhenWholeAndNewerThanTheUpload)
{
    // The stored file is four bytes long, and the second number is the upload time in seconds
    // relative to its creation. An upload in the same second counts as newer, since the times are
    // whole seconds and the order cannot be told. Sizes 3 and 5 show that too long is as bad as
    // too short.
    const struct {
        int size;
        int uploadedAfterCreation;
        Verdict verdict;
    } cases[] = {{4, -1, Verdict::Reusable},
                 {4, 0, Verdict::Outdated},
                 {4, 1, Verdict::Outdated},
                 {3, -1, Verdict::Incomplete},
                 {5, -1, Verdict::Incomplete}};
    const QString path = StoredFile::folder() + "file";
    EXPECT_EQ(StoredFile::reuseOrDelete(path, {}), Verdict::Incomplete);
    for (const auto& each : cases) {
        ASSERT_TRUE(Files::writeAtomically(path, "four"));
        const QFileInfo file(path);
        // Some file systems record no creation time, and the time of the last change stands in for
        // it.
        const QDateTime created =
            file.birthTime().isValid() ? file.birthTime() : file.lastModified();
        const ArResource resource{
            .addTime = created.toSecsSinceEpoch() + each.uploadedAfterCreation, .size = each.size};
        EXPECT_EQ(StoredFile::reuseOrDelete(path, resource), each.verdict);
        // Any verdict but Reusable has to delete the file as well.
        EXPECT_EQ(QFile::exists(path), each.verdict == Verdict::Reusable);
    }
}

TEST_F(LoadingTest, ACardsPlacementReplacesTheBundlesOnlyWhereItHasOne)
{
    // The bundle has its own position and scale, while the card gives one scale factor and one
    // angle.
    const int card = addCard("flag.glb",
                             flagBundle()
                                 .set("nodes/1/translation", "[0.25, 0, 0]")
                                 .set("nodes/1/scale", "[3, 3, 3]")
                                 .bytes(),
                             R"(, "arConfig": {"arScaleX": 2, "arRotateY": 30})");
    startScanning();
    scanCard(face(card));
    EXPECT_THAT(model().localPosition(), IsNear({0.25F, 0, 0}));
    EXPECT_THAT(model().localEulerAngles(), IsNear({0, 30, 0}));
    // A card that sets any scale replaces the whole of it: y and z become 1, not the bundle's 3.
    // The position, of which the card says nothing, stays at 0.25.
    EXPECT_THAT(model().localScale(), IsNear({2, 1, 1}));

    // The lazy pattern ends at the first closing brace, which is enough because arConfig holds no
    // nested object.
    alterSearchAnswers(R"("arConfig":\{.*?\})", R"("arConfig":null)");
    rescan(card);
    EXPECT_THAT(model().localScale(), IsNear({3, 3, 3}));
}

TEST_F(LoadingTest, AnAnswerThatCannotBeShownFreesTheScanner)
{
    const int card = addCard("flag.glb", flagBundle().bytes());
    const QString bystander = PlatformUtils::GetPath("bystander");
    ASSERT_TRUE(Files::writeAtomically(bystander, "precious"));
    startScanning();

    // In turn: an answer without data, a card without a resource, a kind that the scanner does not
    // show, a known kind in the wrong case, and a file name that leads out of the storage folder.
    const std::pair<QString, QString> changes[] = {
        {R"(^.*$)", R"({"success": true})"},
        {R"("resource":\{.*?\})", R"("resource":null)"},
        {"AR_MODEL", "AUDIO"},
        {"AR_MODEL", "ar_model"},
        {R"("name":"flag.glb")", R"("name":"../bystander")"}};
    for (const auto& [pattern, replacement] : changes) {
        SCOPED_TRACE(qPrintable(replacement));
        service->clearRequests();
        alterSearchAnswers(pattern, replacement);
        scanCard(face(card));
        // One search per round shows that the previous bad answer did not leave the scanner
        // blocked.
        EXPECT_EQ(requestsFor("/api/ar/search", "POST"), 1);
        EXPECT_EQ(PlatformUtils::ModelName, "");
        EXPECT_FALSE(hasContent());
    }
    // Stored files that do not fit are deleted, so a name that leaves the folder could have cost
    // this file its life.
    EXPECT_EQ(Files::read(bystander), "precious");
}

TEST_F(LoadingTest, AFailedSearchShowsANoticeDuringWhichResultsAreDropped)
{
    const int card = addCard("flag.glb", flagBundle().bytes());
    startScanning();
    alterSearchAnswers("^.*$", "not JSON");
    // The same unreadable answer leads to different notices: no network while the device is
    // offline, a reload notice while it is online.
    device->system().isOnline = false;
    scanCard(face(card));
    step();
    EXPECT_TRUE(isShowing<NoNetworkPanel>());
    EXPECT_FALSE(isShowing<ReloadPanel>());

    device->system().isOnline = true;
    scanCard(face(card));
    EXPECT_TRUE(isShowing<ReloadPanel>());

    // The service answers properly again, yet the result is dropped while the notice is up. Five
    // seconds later the same card is accepted.
    service->intercept({});
    scanCard(face(card));
    EXPECT_FALSE(hasContent());
    jump(5s);
    scanCard(face(card));
    EXPECT_TRUE(hasContent());
}

TEST_F(LoadingTest, ADamagedBundleShowsNothingAndABareOneCanStillBeReplaced)
{
    // The first 500 bytes are not a complete bundle, so parsing it has to fail.
    const int damaged = addCard("damaged.glb", flagBundle().bytes().left(500));
    // One nameless node carries components whose references are all left out, and an index of -7.
    // None of them may stop the content from being shown, flying off or being replaced.
    const int bare = addCard("bare.glb",
                             GlbBuilder()
                                 .set("nodes", R"([{"extras": {"components": [
                                     {"type": "TrackerObjectManager", "AutoMove": true,
                                      "cameraFollowObjectIndex": -7},
                                     {"type": "Frames"}, {"type": "VideoPlayerAgent"},
                                     {"type": "MoveByPath"}, {"type": "ImageAlpha"},
                                     {"type": "PlayAnimationController", "autoCross": true}]}}])")
                                 .bytes(),
                             R"(, "outOfCard": true)");
    startScanning();
    scanCard(face(bare));
    hideCard();
    advance(4s);
    // Four seconds are enough for the flight to anchor 0, even without a model part.
    EXPECT_THAT(content().worldPosition(), IsNear(anchorPosition()));
    // Brings the bare content back, so the damaged bundle has something to replace and the check
    // for no content means something.
    scanCard(face(bare));

    scanCard(face(damaged));
    EXPECT_FALSE(hasContent());
    EXPECT_EQ(PlatformUtils::ModelName, "");
    scanCard(face(bare));
    EXPECT_TRUE(hasContent());
}

TEST_F(LoadingTest, ContentThatComesAfterItsCardHasGoneFliesOffAndReturnsLikeAnyOther)
{
    const int card = addCard("clip.mp4", mp4Of({quadrants({64, 64})}), R"(, "outOfCard": true)");
    startScanning();

    // First it is the download that is late, then the search for the stored file.
    for (const char* late : {"clip.mp4", "/api/ar/search"}) {
        SCOPED_TRACE(late);
        // The first round stores the clip, so the second has nothing to download and it is the
        // search that can be late. The two rounds cannot be swapped.
        loseCardWhileAwaiting(late, card);
        ASSERT_TRUE(
            runUntil([] { return hasContent() && model().component<MeshView>()->isEnabled(); }));
        advance(1s);
        // A video flies to anchor 1, while the models in the neighbouring tests go to anchor 0.
        EXPECT_THAT(model().worldPosition(), IsWithin(0.01F, anchorPosition(1)));

        scanCard(face(card));
        step(5);
        EXPECT_THAT(model().worldPosition(), IsWithin(0.1F, CardPlace().position));
        EXPECT_TRUE(model().localRotation().isIdentity());
        hideCard();
        // Clears the target so that hasContent() in the next round cannot be satisfied by this
        // one's clip.
        DestroyModelPrefab::removeAllBelow(Current::TrackerObjectTarget);
    }
}

TEST_F(LoadingTest, AModelThatMayNotLeaveItsCardIsShownOffItOnlyAfterAWaitForItsDownload)
{
    const int card = addCard("flag.glb", flagBundle().bytes(), R"(, "outOfCard": false)");
    startScanning();

    // After a late download the model is shown at the anchor even though its card forbids leaving.
    // When the search is late and the file already stored, the model stays inactive and away from
    // the anchor. Here too the download must come first, because it stores the file for the second
    // round.
    for (const auto& [late, isShown] : {std::pair{"flag.glb", true}, {"/api/ar/search", false}}) {
        SCOPED_TRACE(late);
        loseCardWhileAwaiting(late, card);
        ASSERT_TRUE(runUntil(hasContent));
        advance(1s);
        EXPECT_EQ(model().isActive(), isShown);
        EXPECT_EQ(content().worldPosition().distanceToPoint(anchorPosition()) < 0.01F, isShown);

        scanCard(face(card));
        step(5);
        // Once the card is back, the model is active whichever way it came.
        EXPECT_TRUE(model().isActive());
        EXPECT_THAT(content().worldPosition(), IsWithin(0.1F, CardPlace().position));
        hideCard();
        DestroyModelPrefab::removeAllBelow(Current::TrackerObjectTarget);
    }
}

TEST_F(LoadingTest, ADownloadIsNotRestartedByItsCardAndACancelledOneShowsNothing)
{
    const int card = addCard("flag.glb", flagBundle().bytes());
    startScanning();
    hold("flag.glb");
    startDownload(card);
    // A weak reference follows the download without keeping it alive.
    const Weak<HttpDownLoad> download = loader().downLoad.get();

    PlatformUtils::ModelName = ""; // As the scan screen does when the loading screen opens.
    hideCard();
    showCard(face(card));
    ASSERT_TRUE(awaitCard());
    // The name stays cleared, so the card that came back did not begin a second load.
    EXPECT_EQ(PlatformUtils::ModelName, "");

    // The cancel comes between the last byte and the frame that would have noticed it.
    release();
    // Waits without running frames, for a frame would let the loader take the finished file before
    // the cancel is set.
    while (!download->hasEnded())
        std::this_thread::yield();
    download->isStop = true;
    step(10);
    EXPECT_FALSE(loader().isBusy());
    EXPECT_FALSE(hasContent());

    // The cancel must not outlast its download: the next scan loads as usual and reaches full
    // progress.
    scanCard(face(card));
    EXPECT_TRUE(hasContent());
    EXPECT_EQ(loader().LoadProgress, 1);
}

TEST_F(LoadingTest, TheAppQuitsInTheMiddleOfADownload)
{
    const int card = addCard("flag.glb", flagBundle().bytes());
    startScanning();
    hold("flag.glb");
    startDownload(card);
    const Weak<HttpDownLoad> download = loader().downLoad.get();
    quit();
    // The answer is still held at this point, so quitting has to end the download without waiting
    // for the service. The destructor of the fixture lets the answer go afterwards.
    EXPECT_FALSE(download);
}

TEST_F(LoadingTest, AnAnswerThatComesAfterTheScannerWasLeftIsDropped)
{
    const int card = addCard("flag.glb", flagBundle().bytes());
    startScanning();
    hold("/api/ar/search");
    showCard(face(card));
    ASSERT_TRUE(awaitCard());
    // The camera goes off while the search is unanswered. The loader must still finish with the
    // late answer, or it would stay busy, but may not show it.
    ArService::CameraDevice()->setEnabled(false);
    release();
    ASSERT_TRUE(runUntil([] { return !loader().isBusy(); }));
    EXPECT_FALSE(hasContent());
}

TEST_F(LoadingTest, AnImageCardsSoundIsReusedOnlyOnceItHasArrivedWhole)
{
    upload("voice.mp3", silentMp3());
    site.writePicture("source.jpg", 1);
    const int card =
        addCard("picture.jpg", *Files::read(site.path("source.jpg")), R"(, "audio": "voice.mp3")");
    startScanning();
    // The picture arrives whole and the sound does not, and without its sound the card is not
    // shown.
    cut("voice.mp3");
    scanCard(face(card));
    step();
    EXPECT_FALSE(PlatformUtils::IsInfoScanitImagePanel);
    EXPECT_EQ(PlatformUtils::ModelName, "");

    service->intercept({});
    // Gives the notice of the failed download time to go, since scans are dropped while it is up.
    jump(5s);
    scanCard(face(card));
    // Reads the flag and clears it in one step, so the check after the rescan sees a new signal
    // and not this one.
    EXPECT_TRUE(std::exchange(PlatformUtils::IsInfoScanitImagePanel, false));
    EXPECT_TRUE(Files::read(storedPath("card1.mp3")) == silentMp3());

    rescan(card);
    EXPECT_TRUE(PlatformUtils::IsInfoScanitImagePanel);
    // One request was cut and one was complete; the third scan used the stored sound.
    EXPECT_EQ(requestsFor("voice.mp3"), 2);
}

TEST_F(LoadingTest, ATransparentVideoThatIsFetchedAgainGetsItsNewSound)
{
    upload("voice.mp3", silentMp3());
    const int card = addCard("clip.mp4", mp4Of({quadrants({64, 32})}), R"(, "audio": "voice.mp3")");
    // A sound from earlier is in place, but the clip is not. Fetching the clip must fetch the
    // sound too, or the new video would play with the old one.
    ASSERT_TRUE(Files::writeAtomically(storedPath("card1.mp3"), "the old sound"));
    startScanning();
    alterSearchAnswers(R"("VIDEO")", R"("TRANSPARENCY_VIDEO")");
    scanCard(face(card));
    EXPECT_TRUE(Files::read(storedPath("card1.mp3")) == silentMp3());
    EXPECT_TRUE(isNarrating());

    rescan(card);
    EXPECT_TRUE(isNarrating());
    // One GET for the sound and one for the clip, both from the first scan, so the rescan worked
    // from stored files.
    EXPECT_EQ(requestsFor("voice.mp3") + requestsFor("clip.mp4"), 2);
}

} // namespace
} // namespace orbicard
