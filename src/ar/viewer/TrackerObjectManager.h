#pragma once

#include "platform/scene/Input.h"
#include "platform/scene/SceneObject.h"

namespace orbicard {

class ComponentValues;
class SoundSource;

/// The viewer on the root of every content object: gestures, auto-rotation, the intro and the
/// narration.
class TrackerObjectManager : public Component {
public:
    TrackerObjectManager();
    explicit TrackerObjectManager(const ComponentValues& values);

    /// Both act on the narration in `Current::Language`.
    void VoicePlay();
    void VoicePause();

    /// Ends the intro and starts the narration.
    void StopEffectAudio();
    /// Sinks the model into the card, from where `ModelMoveCenter` raises it frame by frame.
    void StartModelMoveCenter();
    void ModelMoveCenter();

    /// Notes the present rotation as the one that a reset returns to.
    void RecordOriginalRotation();
    [[nodiscard]] QVector3D recordedRotation() const
    {
        return {rotation_x, rotation_y, rotation_z};
    }
    [[nodiscard]] float Rotation_x() const { return rotation_x; }
    [[nodiscard]] float Rotation_y() const { return rotation_y; }
    [[nodiscard]] float Rotation_z() const { return rotation_z; }

    /// Which of the anchors the content flies to when its card leaves.
    int cameraFollowObjectIndex = 0;
    /// The content turns by itself.
    bool AutoRotate = true;
    /// Dragging up and down tilts the content.
    bool UpDownRotate = false;
    /// Degrees a second under a dragging finger.
    float rotateSpeed = 90;
    /// The recorded local Euler angles, each in [0, 360).
    float rotation_x = 0;
    float rotation_y = 0;
    float rotation_z = 0;

    /// The content has an intro.
    bool AutoMove = false;
    /// The intro's move spans ± `autoMoveZ` in place of the height of the first mesh.
    bool AutoMoveTwo = false;
    float autoMoveZ = 0;
    /// Length of the intro in seconds; 0 means the usual length.
    float voicePlayEffectAudioSecond = usualIntroSeconds;

    /// The narration; none where the content lacks that child or its source.
    Weak<SoundSource> goModelVoiceSourceCN;
    Weak<SoundSource> goModelVoiceSourceEN;

private:
    static constexpr float usualIntroSeconds = 3;

    void onCreated() override;
    void onFirstFrame() override;
    void onFrame() override;

    [[nodiscard]] static bool isModelOnCard();
    [[nodiscard]] SoundSource* narration() const;
    void advanceIntro();
    void armRotationRecord();

    // Gestures
    void turnWithOneFinger();
    void followTwoFingers();
    void pinch(const Touch& first, const Touch& second);
    void drag(const std::vector<Touch>& touches, float fingerDistance);

    Weak<SceneObject> goModel;
    Weak<SoundSource> goModelEffectAudio;
    /// Shown during the intro.
    Weak<SceneObject> goModelFiveObj;
    /// What is left of the intro's move, along z.
    float startPositionZ = 0;
    float endPositionZ = 0;

    Touch oldTouch1;
    Touch oldTouch2;
    /// Horizontal movement in the last frame that turned the content, in pixels.
    float tempMouseXh = 0;
    /// Distance between the fingers in the last frame of a drag, in pixels.
    float tempCentimters = 0;
    Weak<SceneObject> pickedObject;
    /// Fingers this many pixels apart, or more, pinch; closer ones drag.
    int screenWidth = 0;
    /// The rotation is to be recorded when the content is next off its card.
    bool tempOffCardMark = true;
};

} // namespace orbicard
