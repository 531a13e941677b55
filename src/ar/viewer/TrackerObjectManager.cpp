/*
 * Drives one content object while it is shown: its sounds, its opening move and its turning.
 * onCreated finds the parts before onFirstFrame uses them to start either the intro or the
 * narration. An intro ends through a timer that calls StopEffectAudio, which hides the intro
 * object and so also tells ModelMoveCenter to settle the model. onFrame applies rotation and
 * movement, and the tracking state in Current decides how the intro move goes on.
 */
#include "ar/viewer/TrackerObjectManager.h"

#include "ar/Current.h"
#include "ar/viewer/Content.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/core/Timers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/bundle/ComponentValues.h"
#include "platform/scene/content/MeshView.h"
#include "platform/scene/content/SoundSource.h"

namespace orbicard {
namespace {

constexpr float autoRotateDegreesPerSecond = -11;
constexpr float introUnitsPerSecond = 0.5F;
/// Lets the flight off the card settle first.
constexpr Seconds recordDelay = 0.5s;

} // namespace

TrackerObjectManager::TrackerObjectManager() = default;

TrackerObjectManager::TrackerObjectManager(const ComponentValues& values)
{
    cameraFollowObjectIndex = values.integer(u"cameraFollowObjectIndex");
    AutoRotate = values.flag(u"AutoRotate", AutoRotate);
    rotateSpeed = values.number(u"rotateSpeed", rotateSpeed);
    AutoMove = values.flag(u"AutoMove");
    AutoMoveTwo = values.flag(u"AutoMoveTwo");
    autoMoveZ = values.number(u"autoMoveZ");
    voicePlayEffectAudioSecond = values.number(u"voicePlayEffectAudioSecond", usualIntroSeconds);
}

void TrackerObjectManager::onCreated()
{
    using Content::Part;
    // Any of these may come out null, so later code tests them or hands them to helpers that
    // accept null.
    goModel = Content::part(&object(), Part::Model);
    goModelVoiceSourceCN = Content::sound(&object(), Part::ChineseVoice);
    goModelVoiceSourceEN = Content::sound(&object(), Part::EnglishVoice);
    goModelEffectAudio = Content::sound(&object(), Part::IntroSound);
    goModelFiveObj = Content::part(&object(), Part::Intro);
}

void TrackerObjectManager::onFirstFrame()
{
    SoundPlayer::setAllPaused(false);
    if (AutoMove) {
        StartModelMoveCenter();
        Content::ensurePlaying(goModelEffectAudio);
        // The narration waits until the intro is over, and the timer starts it. A length of 0
        // stands for the usual one.
        const float length = voicePlayEffectAudioSecond;
        Timers::after(Seconds(length == 0 ? usualIntroSeconds : length),
                      {this, &TrackerObjectManager::StopEffectAudio});
    } else {
        VoicePlay();
    }
    screenWidth = Scene::current().screenSize().width() / (PlatformUtils::IsPad() ? 5 : 3);

    // A reset in the preview's first moments must find the preview's rotation, not none.
    RecordOriginalRotation();
}

void TrackerObjectManager::onFrame()
{
    turnWithOneFinger();
    if (AutoRotate)
        object().turnAboutOwnAxis(zAxis, autoRotateDegreesPerSecond * FrameLoop::current().dt());
    if (AutoMove)
        advanceIntro();

    // The flag describes the card that was scanned last, which is not the preview's.
    if (Current::OpenOffCardMode || PlatformUtils::IsShwoModelPanel) {
        followTwoFingers();
        armRotationRecord();
    }
}

SoundSource* TrackerObjectManager::narration() const
{
    // A language other than these two has no narration; ensurePlaying and ensurePaused then do
    // nothing.
    if (Current::Language == "en")
        return goModelVoiceSourceEN;
    return Current::Language == "cn" ? goModelVoiceSourceCN.get() : nullptr;
}

void TrackerObjectManager::VoicePlay()
{
    if (Current::AutoVoice)
        Content::ensurePlaying(narration());
}

void TrackerObjectManager::VoicePause()
{
    Content::ensurePaused(narration());
}

void TrackerObjectManager::StopEffectAudio()
{
    if (goModelEffectAudio)
        goModelEffectAudio->stop();
    if (goModelFiveObj)
        goModelFiveObj->setActive(false);
    VoicePlay();
}

void TrackerObjectManager::StartModelMoveCenter()
{
    if (!goModel)
        return;
    const MeshView* view = object().componentBelow<MeshView>();
    const QVector3D size = view ? view->mesh()->bounds().size() : QVector3D();
    // endPositionZ is the model's present place, not a goal, and startPositionZ is the lower
    // limit. With a mesh 2 high in y the model starts at 1, falls by 0.5 a second and stops just
    // below -1 after about 4 seconds, if the intro lasts that long.
    endPositionZ = size.y() / 2;
    HalvoDebug::Log(
        QString("%1:(%2, %3, %4)").arg(-endPositionZ).arg(size.x()).arg(size.y()).arg(size.z()));
    HalvoDebug::Log(QString::number(endPositionZ));
    HalvoDebug::Log(goModel->name());

    if (AutoMoveTwo)
        endPositionZ = autoMoveZ;
    // Taken after AutoMoveTwo has had its say, so the limits stay symmetric. A negative autoMoveZ
    // gives an empty range, and ModelMoveCenter then leaves the model where it is.
    startPositionZ = -endPositionZ;
    goModel->setLocalPosition({0, 0, endPositionZ});
}

void TrackerObjectManager::ModelMoveCenter()
{
    if (!goModel)
        return;
    if (const float z = goModel->localPosition().z(); z < startPositionZ || z > endPositionZ)
        return;
    // A hidden intro object marks the end of the move, and the model jumps to its origin. Content
    // without such an object does so at once.
    if (goModelFiveObj && goModelFiveObj->isActive()) {
        endPositionZ -= introUnitsPerSecond * FrameLoop::current().dt();
        goModel->setLocalPosition({0, 0, endPositionZ});
    } else {
        goModel->setLocalPosition({});
    }
}

void TrackerObjectManager::advanceIntro()
{
    // Losing the card cuts the move short. With the intro object hidden, ModelMoveCenter takes its
    // centring branch once the card is back.
    if (Current::TrackerType == TargetTrackerType::OffTarget) {
        if (goModelFiveObj)
            goModelFiveObj->setActive(false);
        if (goModel)
            goModel->setLocalPosition({});
    } else if (isModelOnCard()) {
        ModelMoveCenter();
    }
}

bool TrackerObjectManager::isModelOnCard()
{
    return Current::TrackerType == TargetTrackerType::AtTarget &&
           Current::ResourceCate == u"AR_MODEL";
}

void TrackerObjectManager::armRotationRecord()
{
    // Seeing the card sets the mark, and the first frame after its loss clears it, so one loss
    // sets one timer instead of one per frame.
    if (Current::TrackerType == TargetTrackerType::AtTarget)
        tempOffCardMark = true;
    else if (Current::TrackerType == TargetTrackerType::OffTarget &&
             std::exchange(tempOffCardMark, false))
        Timers::after(recordDelay, {this, &TrackerObjectManager::RecordOriginalRotation});
}

void TrackerObjectManager::RecordOriginalRotation()
{
    const QVector3D angles = object().localEulerAngles();
    rotation_x = angles.x();
    rotation_y = angles.y();
    rotation_z = angles.z();
}

} // namespace orbicard
