#pragma once
// The player's first-person movement controller: walks or runs the body's capsule from the
// movement axes, sticks it to the ground, jumps, plays grass or concrete footsteps from a
// step cycle, bobs the camera and turns body and camera through its look object.
//
// Its stamina is one float pool that running footsteps and jumps spend and that walking
// regains by a fixed amount per physics tick (never scaled by the step, never clamped: hurt
// reactions and slow motion may drive it below 0). Running is refused while the pool is below
// half the pain of the player's own body, Char.
#include <vector>

#include "game/bodies/PlayerMovement.h"
#include "game/control/MouseLook.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/effects/CurveControlledBob.h"
#include "platform/effects/FovKick.h"
#include "platform/effects/LerpControlledBob.h"
#include "platform/physics/CollisionFlags.h"

namespace ragbox {

class AudioSource;
class Camera;
class Character;
class CharacterController;

class FirstPersonController : public PlayerMovement {
public:
    // --- scene-set tuning ------------------------------------------------------------------
    /// Not running (standing still counts as walking); re-decided every physics tick.
    bool m_IsWalking = true;
    /// Horizontal speeds in units per second.
    float m_WalkSpeed = 5;
    float m_RunSpeed = 10;
    /// Step-cycle factor on the speed while running.
    float m_RunstepLenghten = 0.7f;
    /// Upward speed at take-off, units per second.
    float m_JumpSpeed = 10;
    /// Downward speed held while grounded, so the capsule follows slopes down.
    float m_StickToGroundForce = 10;
    /// Factor on the physics gravity while airborne.
    float m_GravityMultiplier = 2;
    MouseLook m_MouseLook;
    bool m_UseFovKick = true;
    FovKick m_FovKick;
    bool m_UseHeadBob = true;
    CurveControlledBob m_HeadBob;
    LerpControlledBob m_JumpBob;
    /// Step-cycle distance between footsteps.
    float m_StepInterval = 5;
    /// Footstep sets; each needs at least two clips (clip 0 is the one heard last).
    std::vector<AudioClip> m_GrassStepSounds;
    std::vector<AudioClip> m_ConcreteStepSounds;
    AudioClip m_JumpSound;
    AudioClip m_LandSound;
    /// The player's own body; its pain limits running. Required.
    Ref<Character> Char;

    // --- shared with other behaviours ------------------------------------------------------
    /// Slow motion is on; stops regeneration.
    bool SlowMo = false;
    /// The stamina pool; nominally 100 when full and deliberately not clamped.
    float Stamina = 100;
    /// The player stands on concrete; selects the footstep sounds.
    bool OnConcrete = false;

    // --- internal state --------------------------------------------------------------------
    /// The scene's main camera, found at start.
    Ref<Camera> m_Camera;
    /// A jump has been asked for and not yet made.
    bool m_Jump = false;
    /// Movement input of the last physics tick (x sideways, y forward), at most unit length.
    Vector2 m_Input{0, 0};
    /// Velocity command, units per second.
    Vector3 m_MoveDir{0, 0, 0};
    Ref<CharacterController> m_CharacterController;
    CollisionFlags m_CollisionFlags = CollisionFlags::None;
    /// Grounded at the previous frame tick.
    bool m_PreviouslyGrounded = false;
    /// The camera's local position at rest.
    Vector3 m_OriginalCameraPosition{0, 0, 0};
    float m_StepCycle = 0;
    float m_NextStep = 0;
    /// Airborne after a jump, until the landing frame tick.
    bool m_Jumping = false;
    Ref<AudioSource> m_AudioSource;

    /// Recoil: pitches the view up by `degrees` at the next frame.
    void Shot(float degrees);

    void onStart() override;
    void onFrame() override;
    float stamina() const override { return Stamina; }
    void setStamina(float stamina) override { Stamina = stamina; }
    void setOnConcrete(bool onConcrete) override { OnConcrete = onConcrete; }
    void onPhysicsTick() override;
    void onControllerHit(const ControllerHit& hit) override;
    static void describe(TypeBuilder<FirstPersonController>& t);

private:
    Transform& cameraTransform() const;
    void regenerate();
    /// Reads the axes and the run key; returns this tick's speed.
    float readInput();
    void startFovKick(bool runningBegan);
    Vector3 desiredMove() const;
    void groundedMove();
    void updateStepCycle(float speed);
    void playFootstep();
    void playJumpSound();
    void playLandingSound();
    void updateCameraPosition(float speed);
    /// Speed plus the run-lengthened step term the step cycle and head bob advance by.
    float cycleSpeed(float speed) const;
};

}  // namespace ragbox
