/*
 * Splits player movement between two ticks that talk through member state. The frame tick turns
 * the view, latches jump requests and detects landings and falls; the physics tick decides walk or
 * run, builds the velocity in m_MoveDir, moves the capsule, and then advances footsteps and camera
 * bob from the velocity that results. The vertical part of m_MoveDir is shared by both ticks, and
 * stamina links running, jumping and footsteps. The start step must come first, since it finds the
 * capsule, camera and audio source the ticks rely on.
 */
#include "game/control/FirstPersonController.h"

#include "game/bodies/Character.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/input/Input.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ControllerHit.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiModule.h"

namespace ragbox {

namespace {

// Stamina amounts, in points; the regeneration is per physics tick, not per second.
constexpr float kRegenerationPerTick = 0.1f;
constexpr float kFullStamina = 100;
// Earning back one running footstep takes 20 ticks of regeneration.
constexpr float kRunningStepCost = 2;
constexpr float kJumpCost = 10;
// Step-cycle distance after landing before the next footstep may sound.
constexpr float kLandingStepPause = 0.5f;
// Share of the capsule's velocity given as an impulse to a loose body it walks into.
constexpr float kPushFactor = 0.1f;

// The comparison is exact, so even a tiny velocity counts as moving.
bool isZero(const Vector3& v) {
    return v == Vector3(0);
}

}  // namespace

// --- start step ------------------------------------------------------------------------

void FirstPersonController::onStart() {
    m_CharacterController = gameObject().getComponent<CharacterController>();
    m_Camera = Camera::main(engine());
    Camera& camera = require(m_Camera, "m_Camera");
    // Taken before any bob has moved the camera, because the airborne camera height is measured
    // from it.
    m_OriginalCameraPosition = camera.transform().localPosition();
    m_FovKick.Setup(&camera);
    m_HeadBob.Setup(camera.transform(), m_StepInterval);
    m_StepCycle = 0;
    m_NextStep = 0;
    m_Jumping = false;
    m_AudioSource = gameObject().getComponent<AudioSource>();
    m_MouseLook.Init(transform(), camera.transform());
}

Transform& FirstPersonController::cameraTransform() const {
    return require(m_Camera, "m_Camera").transform();
}

// --- frame tick ------------------------------------------------------------------------

void FirstPersonController::onFrame() {
    // At time scale 0 neither look nor jump input is read.
    if (time().timeScale() == 0) return;
    Transform& camera = cameraTransform();
    // An inactive camera also skips the ground checks below, so m_PreviouslyGrounded keeps its old
    // value until the camera is active again.
    if (!camera.gameObject().activeInHierarchy()) return;
    m_MouseLook.LookRotation(transform(), camera);
    // A key press shows for one frame only, and a frame may hold no physics tick, so the request
    // is latched until groundedMove uses it. Keys typed into a text field are ignored.
    if (!m_Jump && !UiModule::typing(engine())) m_Jump = input().getKeyDown("space");
    bool grounded = require(m_CharacterController, "m_CharacterController").isGrounded();
    // Touchdown is the change from airborne to grounded. As m_PreviouslyGrounded defaults to
    // false, the first grounded frame normally counts as a landing too.
    if (!m_PreviouslyGrounded && grounded) {
        startRoutine(m_JumpBob.DoBobCycle(time()));
        playLandingSound();
        m_MoveDir.y = 0;
        m_Jumping = false;
    }
    // Walking off a ledge drops the downward stick speed, so the fall starts from 0 instead of -10
    // at the default. After a jump m_Jumping is set, which keeps the take-off speed from being
    // wiped here.
    if (!grounded && !m_Jumping && m_PreviouslyGrounded) m_MoveDir.y = 0;
    m_PreviouslyGrounded = grounded;
}

// --- physics tick ----------------------------------------------------------------------

void FirstPersonController::onPhysicsTick() {
    CharacterController& capsule = require(m_CharacterController, "m_CharacterController");
    // Runs before readInput, so it goes by the walk or run decision of the previous tick.
    regenerate();
    float speed = readInput();
    Vector3 desired = desiredMove();
    // Only x and z are replaced; y carries over between ticks so that gravity can build up.
    m_MoveDir.x = desired.x * speed;
    m_MoveDir.z = desired.z * speed;
    if (capsule.isGrounded()) {
        groundedMove();
    } else {
        // The step time is applied here to turn acceleration into velocity and again in the move
        // to turn velocity into distance. With gravity at -9.81, a multiplier of 2 and a 0.02 s
        // tick, y falls by about 0.39 per tick.
        m_MoveDir += Physics::gravity(engine()) * m_GravityMultiplier * time().fixedDeltaTime();
    }
    m_CollisionFlags = capsule.move(m_MoveDir * time().fixedDeltaTime());
    updateStepCycle(speed);
    updateCameraPosition(speed);
    m_MouseLook.UpdateCursorLock(transform());
}

void FirstPersonController::regenerate() {
    // The test comes before the addition, so a pool of exactly 100 rises to 100.1 and then stops.
    if (m_IsWalking && Stamina <= kFullStamina && !SlowMo) Stamina += kRegenerationPerTick;
}

float FirstPersonController::readInput() {
    // Letters typed into a text field (a save's name) are the field's, not steps.
    const bool typing = UiModule::typing(engine());
    float horizontal = typing ? 0.0f : input().getAxis("Horizontal");
    float vertical = typing ? 0.0f : input().getAxis("Vertical");
    bool wasWalking = m_IsWalking;
    // With a pain of 60, running needs at least 30 stamina. At zero pain only a negative pool
    // forces walking.
    if (Stamina < require(Char, "Char").pain * 0.5f) {
        m_IsWalking = true;
    } else {
        m_IsWalking = typing || !input().getKey(KeyCode::LeftShift);
    }
    float speed = m_IsWalking ? m_WalkSpeed : m_RunSpeed;
    m_Input = Vector2(horizontal, vertical);
    // Full input on both axes has a length of 1.41 and is cut to about 0.71 each; shorter input is
    // kept.
    if (glm::length(m_Input) > 1) m_Input = glm::normalize(m_Input);
    bool moving = !isZero(m_CharacterController->velocity());
    // The kick starts only when the walk or run state flips while the capsule has velocity, so
    // pressing shift at a standstill starts none, and moving off later with it held does not
    // either.
    if (m_IsWalking != wasWalking && m_UseFovKick && moving) startFovKick(!m_IsWalking);
    return speed;
}

void FirstPersonController::startFovKick(bool runningBegan) {
    // A jump-bob cycle under way ends here too: every routine of this behaviour stops.
    stopAllRoutines();
    startRoutine(runningBegan ? m_FovKick.FOVKickUp() : m_FovKick.FOVKickDown());
}

Vector3 FirstPersonController::desiredMove() const {
    Vector3 desired = transform().forward() * m_Input.y + transform().right() * m_Input.x;
    const CharacterController& capsule = *m_CharacterController;
    RaycastHit hit;
    LayerMask everyLayer{-1};
    // Sweeps a sphere of the capsule's radius downwards to find the ground's slope; without a hit
    // the direction stays unprojected.
    if (Physics::sphereCast(engine(), transform().position(), capsule.radius(), Vector3(0, -1, 0),
                            hit, capsule.height() / 2, everyLayer,
                            QueryTriggerInteraction::Ignore)) {
        desired = vec::projectOnPlane(desired, hit.normal);
    }
    // Normalizing makes partial input move at the full tick speed. The caller drops y, so slopes
    // slow horizontal movement: straight up a 45 degree slope about 0.71 remains, turning a speed
    // of 5 into 3.5.
    return vec::normalized(desired);
}

void FirstPersonController::groundedMove() {
    // Overwrites whatever fall speed had built up, in every grounded tick.
    m_MoveDir.y = -m_StickToGroundForce;
    // A jump asked for with too little stamina stays pending until there is enough.
    if (m_Jump && Stamina >= kJumpCost) {
        m_MoveDir.y = m_JumpSpeed;
        playJumpSound();
        m_Jump = false;
        // Tells the frame tick that leaving the ground is a jump and not a fall.
        m_Jumping = true;
    }
}

// --- step cycle and sounds -------------------------------------------------------------

float FirstPersonController::cycleSpeed(float speed) const {
    // At the defaults, walking at 5 advances the cycle by 5 + 5 = 10 per second, a footstep every
    // half second. Running at 10 gives 10 + 7 = 17, one about every 0.29 s.
    float velocity = glm::length(m_CharacterController->velocity());
    return velocity + speed * (m_IsWalking ? 1.0f : m_RunstepLenghten);
}

void FirstPersonController::updateStepCycle(float speed) {
    bool moving = !isZero(m_CharacterController->velocity());
    // Needs both real velocity and input, so neither sliding without input nor pushing against a
    // wall at zero velocity earns steps.
    if (moving && m_Input != Vector2(0, 0))
        m_StepCycle += cycleSpeed(speed) * time().fixedDeltaTime();
    if (!(m_StepCycle > m_NextStep)) return;
    // Counted from the current cycle, so any overshoot is not carried into the next step. The
    // cycle also advances in the air, where playFootstep returns without sound or cost.
    m_NextStep = m_StepCycle + m_StepInterval;
    playFootstep();
}

void FirstPersonController::playFootstep() {
    if (!m_CharacterController->isGrounded()) return;
    // Charged before the clip check, so running costs stamina even when the set is too small to
    // play.
    if (!m_IsWalking) Stamina -= kRunningStepCost;
    std::vector<AudioClip>& set = OnConcrete ? m_ConcreteStepSounds : m_GrassStepSounds;
    if (set.size() < 2) {
        // The draw below skips clip 0, so a set of fewer than two clips has nothing to draw.
        log().error("FirstPersonController on '" + gameObject().path() + "': '" +
                    (OnConcrete ? "m_ConcreteStepSounds" : "m_GrassStepSounds") +
                    "' needs at least two clips");
        return;
    }
    int n = random().range(1, static_cast<int>(set.size()));
    AudioSource& source = require(m_AudioSource, "m_AudioSource");
    source.clip = set[static_cast<size_t>(n)];
    source.playOneShot(source.clip);
    // The clip just heard moves to slot 0, which the next draw never picks.
    std::swap(set[static_cast<size_t>(n)], set[0]);
}

void FirstPersonController::playJumpSound() {
    // The jump's price is taken here, not in groundedMove, which has already checked that the pool
    // holds enough.
    Stamina -= kJumpCost;
    AudioSource& source = require(m_AudioSource, "m_AudioSource");
    source.clip = m_JumpSound;
    source.play();
}

void FirstPersonController::playLandingSound() {
    AudioSource& source = require(m_AudioSource, "m_AudioSource");
    source.clip = m_LandSound;
    source.play();
    // Replaces the pending footstep mark, whether it was nearer or further. At a cycle speed of 10
    // the pause lasts 0.05 s.
    m_NextStep = m_StepCycle + kLandingStepPause;
}

// --- camera ----------------------------------------------------------------------------

void FirstPersonController::updateCameraPosition(float speed) {
    // Turning head bob off also stops the landing dip, since both reach the camera only through
    // this method.
    if (!m_UseHeadBob) return;
    Transform& camera = cameraTransform();
    const CharacterController& capsule = *m_CharacterController;
    Vector3 position = camera.localPosition();
    if (!isZero(capsule.velocity()) && capsule.isGrounded()) {
        // Replaces the whole local position, and the landing dip is then subtracted from its
        // height.
        position = m_HeadBob.DoHeadBob(cycleSpeed(speed));
        position.y -= m_JumpBob.Offset();
    } else {
        // Only the height is reset; x and z stay where the last bob left them.
        position.y = m_OriginalCameraPosition.y - m_JumpBob.Offset();
    }
    camera.setLocalPosition(position);
}

// --- collisions and recoil -------------------------------------------------------------

void FirstPersonController::onControllerHit(const ControllerHit& hit) {
    // Only the feet touch: nothing to push.
    if (m_CollisionFlags == CollisionFlags::Below) return;
    Rigidbody* body = hit.rigidbody.get();
    // Colliders without a rigid body and kinematic bodies are not pushed.
    if (!body || body->isKinematic()) return;
    // A capsule moving at 10 gives an impulse of 1, so heavier bodies gain less speed. Applying it
    // at the contact point can also spin the body.
    Vector3 impulse =
        require(m_CharacterController, "m_CharacterController").velocity() * kPushFactor;
    body->addForceAtPosition(impulse, hit.point, ForceMode::Impulse);
}

void FirstPersonController::Shot(float degrees) {
    m_MouseLook.LookUp(degrees);
}

// --- registry --------------------------------------------------------------------------

void FirstPersonController::describe(TypeBuilder<FirstPersonController>& t) {
    t.field("m_IsWalking", &FirstPersonController::m_IsWalking)
        .field("m_WalkSpeed", &FirstPersonController::m_WalkSpeed)
        .field("m_RunSpeed", &FirstPersonController::m_RunSpeed)
        .field("m_RunstepLenghten", &FirstPersonController::m_RunstepLenghten)
        .field("m_JumpSpeed", &FirstPersonController::m_JumpSpeed)
        .field("m_StickToGroundForce", &FirstPersonController::m_StickToGroundForce)
        .field("m_GravityMultiplier", &FirstPersonController::m_GravityMultiplier)
        .field("m_MouseLook", &FirstPersonController::m_MouseLook)
        .field("m_UseFovKick", &FirstPersonController::m_UseFovKick)
        .field("m_FovKick", &FirstPersonController::m_FovKick)
        .field("m_UseHeadBob", &FirstPersonController::m_UseHeadBob)
        .field("m_HeadBob", &FirstPersonController::m_HeadBob)
        .field("m_JumpBob", &FirstPersonController::m_JumpBob)
        .field("m_StepInterval", &FirstPersonController::m_StepInterval)
        .field("m_GrassStepSounds", &FirstPersonController::m_GrassStepSounds)
        .field("m_ConcreteStepSounds", &FirstPersonController::m_ConcreteStepSounds)
        .field("m_JumpSound", &FirstPersonController::m_JumpSound)
        .field("m_LandSound", &FirstPersonController::m_LandSound)
        .field("Char", &FirstPersonController::Char)
        .field("SlowMo", &FirstPersonController::SlowMo)
        .field("Stamina", &FirstPersonController::Stamina)
        .field("OnConcrete", &FirstPersonController::OnConcrete)
        .field("m_Camera", &FirstPersonController::m_Camera)
        .field("m_Jump", &FirstPersonController::m_Jump)
        .field("m_Input", &FirstPersonController::m_Input)
        .field("m_MoveDir", &FirstPersonController::m_MoveDir)
        .field("m_CharacterController", &FirstPersonController::m_CharacterController)
        .field("m_CollisionFlags", &FirstPersonController::m_CollisionFlags)
        .field("m_PreviouslyGrounded", &FirstPersonController::m_PreviouslyGrounded)
        .field("m_OriginalCameraPosition", &FirstPersonController::m_OriginalCameraPosition)
        .field("m_StepCycle", &FirstPersonController::m_StepCycle)
        .field("m_NextStep", &FirstPersonController::m_NextStep)
        .field("m_Jumping", &FirstPersonController::m_Jumping)
        .field("m_AudioSource", &FirstPersonController::m_AudioSource);
    t.op("Shot", &FirstPersonController::Shot);
}

}  // namespace ragbox
