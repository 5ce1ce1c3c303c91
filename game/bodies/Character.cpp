/*
 * Runs one human's vitals, faces, voice and fighting. Each frame tick first steers the fight, then
 * updates blood, pain and death, and only for the living goes on to mouth, brows and faces.
 * Outside calls such as GunShot, Anger or Damaged change shared fields like Regret, Hurt and
 * Angered, which the next tick turns into visible behaviour. Collapse goes through BecomeRagDoll,
 * whether it comes from low health, pain or death. The optional Group links members, so anger
 * spreads and the living are counted.
 */
#include "game/bodies/Character.h"

#include "game/bodies/DamageSystem.h"
#include "game/bodies/FighterGun.h"
#include "game/bodies/Mood.h"
#include "game/bodies/PlayerMovement.h"
#include "game/bodies/rigidChild.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Rotation.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace ragbox {

namespace {

// Thresholds of the vitals, in their own units.
constexpr float kDeadlyBlood = 2.5f;         // litres
constexpr float kPainDecayPerFrame = 0.01f;  // points per frame tick, deliberately unscaled
constexpr float kShiftHealth = 25;           // points
constexpr float kPainToReact = 250;          // points
constexpr float kNeutralRegret = 5;          // |Regret| up to this shows neutral brows
constexpr float kPointBlank = 2;             // scene units

/// The target of a face, mouth, brows or lids reference, or null once it has been destroyed
/// (these sit on the head, which can be blown off); a reference never set is still a scene
/// fault and throws MissingReference.
template <class T>
T* unlessDestroyed(const Behaviour& self, const Ref<T>& ref, const char* fieldName) {
    // An empty result with a non-null id means the target once existed. A null id falls through to
    // require, which throws.
    if (T* target = ref.get()) return target;
    if (!ref.id().isNull()) return nullptr;
    return &self.require(ref, fieldName);
}

void show(const Behaviour& self, const Ref<GameObject>& object, const char* fieldName, bool shown) {
    if (GameObject* target = unlessDestroyed(self, object, fieldName)) target->setActive(shown);
}

void setSpeed(const Behaviour& self, const Ref<Animator>& animator, const char* fieldName,
              float speed) {
    if (Animator* target = unlessDestroyed(self, animator, fieldName)) target->speed = speed;
}

}  // namespace

// --- start step ------------------------------------------------------------------------

void Character::onStart() {
    // Kept as the base for closeIn, which runs at twice this value.
    startSpeed = speed;
    bloodInLiters = 5;
    require(rigidchild, "rigidchild").SetKinematic(true);
    // Copied after the reset to 5 litres, so 5 is the full mark for bloodInPercent and for Heal
    // whatever the scene stored.
    startBlood = bloodInLiters;
    // A target set in the scene wins over the search. fightBackBlock requires one in every tick
    // that is not frozen, even for a human that never fights.
    if (!target) {
        GameObject* player = scene().find("FPSController");
        target = player ? &player->transform() : nullptr;
    }
    setSpeed(*this, Lids, "Lids", random().range(0.8f, 1.4f));
    if (Animator* brows = unlessDestroyed(*this, Brows, "Brows")) brows->setBool("Neutal", true);
    // Balanced by the decrement in firstDeathSteps, which the died flag limits to one run per
    // death.
    if (Mood* group = Group.get()) group->Members += 1;
}

// --- frame tick ------------------------------------------------------------------------

void Character::onFrame() {
    // Frozen during pause and deep slow motion.
    if (time().timeScale() <= 0.1f) return;
    // Runs before the vitals and the sight test, so it acts on the raycastable, ragdoll and
    // ReactedToPain values left by the previous tick. It also runs for the dead, since deathSteps
    // ends the tick only later.
    fightBackBlock();
    updateVitals();
    lowHealthOrSight();
    if (deathSteps()) return;
    updateMouth();
    painReaction();
    updateBrows();
    updateFaces();
}

void Character::updateVitals() {
    // The percentage is taken before the clamp, so it can read below 0 for one frame.
    bloodInPercent = bloodInLiters / startBlood * 100;
    // With startBlood at 5, a level of -0.5 litres has just been read as -10 percent. The next
    // tick reads 0.
    if (bloodInLiters < 0) bloodInLiters = 0;
    if (!dead) {
        if (bloodInLiters <= kDeadlyBlood) dead = true;
        // At 0.01 per tick, 250 points of pain take about 25000 ticks to fade, whatever the frame
        // rate.
        if (pain > 0) pain -= kPainDecayPerFrame;
        if (headBroken()) dead = true;
        if (health <= 0) dead = true;
    }
    if (bloodInLiters <= 0) bledOut = true;
}

// Called only while the human is not yet dead, so a corpse may lose its head without a further
// check.
bool Character::headBroken() const {
    // A head that was set and has since been destroyed (its object deleted) counts as
    // broken: the human has lost its head. A head never set is a scene fault.
    if (!head && !head.id().isNull()) return true;
    return require(head, "head").broken;
}

// An angry fighter still on its feet tests its sight instead of its health. At health 20 it keeps
// standing until something else, such as pain or death, brings it down.
void Character::lowHealthOrSight() {
    if (!ragdoll && Angered) {
        lineOfSightTest();
    } else if (health <= kShiftHealth) {
        // Repeats in every frame tick in which it holds: onRagdoll is raised each time.
        MidShift = true;
        BecomeRagDoll();
    }
}

bool Character::deathSteps() {
    if (!dead) return false;
    // died separates the steps that happen once from those below, which silence the voice and
    // clear the pain in every tick of a dead human.
    if (!died) firstDeathSteps();
    require(AS, "AS").setVolume(0);
    pain = 0;
    // A Character that dies while showing the pain face keeps it.
    GameObject* painFace = unlessDestroyed(*this, PainFace, "PainFace");
    if (painFace && painFace->activeSelf()) return true;
    showDeadFace();
    return true;
}

// on0Health is raised for every cause of death, blood loss and a broken head included. Operations
// wired to it still see died as false, because the flag is set after the call. A human that was
// already a ragdoll goes through BecomeRagDoll once more here, so onRagdoll is raised again.
void Character::firstDeathSteps() {
    setSpeed(*this, Brows, "Brows", 0);
    on0Health.invoke();
    setSpeed(*this, Lids, "Lids", 0);
    require(chosenGun, "chosenGun").setUsable(false);
    require(anim, "anim").setEnabled(false);
    died = true;
    require(rigidchild, "rigidchild").SetKinematic(false);
    BecomeRagDoll();
    if (Mood* group = Group.get()) group->Members -= 1;
}

void Character::showDeadFace() {
    show(*this, PainFace, "PainFace", false);
    show(*this, NormalFace, "NormalFace", false);
    show(*this, ShiftFace, "ShiftFace", false);
    show(*this, DeadFace, "DeadFace", true);
}

// Both mouths are set from one value, so they can't show together. A playing voice opens the mouth
// without any flag being set.
void Character::updateMouth() {
    bool open = require(AS, "AS").isPlaying() || Dismembered || openMouth;
    show(*this, OpenedMouth, "OpenedMouth", open);
    show(*this, ClosedMouth, "ClosedMouth", !open);
}

// InPain lasts a single tick: the one in which pain first reaches 250. ReactedToPain then blocks
// the first branch, so the next call clears InPain. ReactedToPain itself stays set and keeps
// inRangeSteps from firing.
void Character::painReaction() {
    if (pain >= kPainToReact && !ReactedToPain) {
        InPain = true;
        ReactedToPain = true;
        BecomeRagDoll();
    } else {
        InPain = false;
    }
}

// Exactly one of the three parameters is true: Regret -6 gives angry, 5 neutral and 6 regretful.
// The spelling "Neutal" is also used in onStart, so the two must change together.
void Character::updateBrows() {
    bool angry = Regret < -kNeutralRegret;
    bool regretful = Regret > kNeutralRegret;
    Animator* brows = unlessDestroyed(*this, Brows, "Brows");
    if (!brows) return;
    brows->setBool("Neutal", !angry && !regretful);
    brows->setBool("Angry", angry);
    brows->setBool("Regret", regretful);
}

// Pain goes before shift and shift before normal, so one face is chosen. DeadFace can be hidden
// without a test because deathSteps ends the tick earlier for the dead.
void Character::updateFaces() {
    bool pained = Blinking || Hurt || InPain;
    show(*this, PainFace, "PainFace", pained);
    show(*this, ShiftFace, "ShiftFace", !pained && MidShift);
    show(*this, NormalFace, "NormalFace", !pained && !MidShift);
    show(*this, DeadFace, "DeadFace", false);
}

// --- life cycle operations -------------------------------------------------------------

void Character::BecomeRagDoll() {
    Regret += 30;
    onRagdoll.invoke();
    if (FightBack) require(chosenGun, "chosenGun").setForceFire(false);
    require(anim, "anim").setEnabled(false);
    require(AI, "AI").setEnabled(false);
    ragdoll = true;
    require(rigidchild, "rigidchild").SetKinematic(false);
}

// Restores the vitals only. dead, bledOut, MidShift, ragdoll and ReactedToPain keep their values,
// so healing neither revives a human nor stands it up.
void Character::Heal() {
    pain = 0;
    health = 100;
    bloodInLiters = startBlood;
    bloodInPercent = 100;
}

Routine Character::Damaged() {
    spendStamina(5);
    // Reserved for a reflex shot of the held gun on a draw of 2; the draw is always made so
    // that the random sequence does not depend on whether the reflex exists.
    [[maybe_unused]] int reflex = random().range(1, 4);
    // Hurt is one flag shared by all runs of this routine and by OpenMouth. When runs overlap, the
    // first to finish clears it for the others.
    Hurt = true;
    co_await wait::seconds(random().range(0.2f, 2.0f));
    Hurt = false;
}

Routine Character::OpenMouth() {
    openMouth = true;
    Hurt = true;
    co_await wait::seconds(2);
    Hurt = false;
    openMouth = false;
}

void Character::ForceMouth() {
    // Started by name alone, so the text must match the routine name given in describe.
    startRoutine("OpenMouth", Arg{});
}

// The clip is drawn first. With an empty list randomClip logs an error and Feet is not asked for.
void Character::Step() {
    if (const AudioClip* clip = randomClip(steps, "steps"))
        require(Feet, "Feet").playOneShot(*clip);
}

// Silent while the voice is busy, so a collision can't cut off a line already playing.
void Character::Collision() {
    AudioSource& voice = require(AS, "AS");
    if (dead || MidShift || voice.isPlaying()) return;
    playVoice(CollisionSound, "CollisionSound");
}

// --- reactions -------------------------------------------------------------------------

void Character::Anger() {
    // A fighter ends 10 lower in Regret, a human that doesn't fight back 10 higher (-10 + 20). The
    // group is marked angry in both cases, so hurting a peaceful member still rouses its fighters.
    // Repeated calls keep changing Regret, but the gun is drawn only on the first.
    Regret -= 10;
    if (Mood* group = Group.get()) group->Angered = true;
    if (!FightBack) {
        Regret += 20;
        return;
    }
    if (Angered) return;
    Angered = true;
    require(anim, "anim").setBool("Angry", true);
    drawGun();
}

void Character::drawGun() {
    if (Guns.empty()) throw MissingReference("missing reference 'Guns' (a fighter needs a gun)");
    // The draw is used as an index without a further check, so range has to leave out its upper
    // bound.
    int index = random().range(0, static_cast<int>(Guns.size()));
    FighterGun& gun = require(Guns[static_cast<size_t>(index)], "Guns");
    gun.gameObject().setActive(true);
    chosenGun = gun;
}

void Character::Scare() {}

// Clearing Angered takes this human out of the attack branches of fightBackBlock, which then holds
// fire, unless an angry group rouses it again.
void Character::Suicide() {
    Animator& body = require(anim, "anim");
    body.setBool("Suicidal", true);
    body.setBool("Shooting", false);
    body.setBool("Angry", false);
    Angered = false;
    shooting = false;
    require(AI, "AI").speed = 0;
    body.speed = 1;
}

// Regret moves by a random amount in either direction. Stamina is spent before the checks, so a
// shot at a corpse costs it too.
void Character::NeckShot() {
    Regret += static_cast<float>(random().range(-60, 60));
    spendStamina(20);
    if (dead || require(AS, "AS").isPlaying() || MidShift) return;
    playVoice(NeckShotSound, "NeckShotSound");
}

// Unlike the other reactions, this one interrupts a playing voice and also sounds during MidShift.
void Character::HeadShot() {
    Regret += 20;
    spendStamina(20);
    if (dead) return;
    require(AS, "AS").stop();
    playVoice(HeadShotSound, "HeadShotSound");
}

void Character::GunShot() {
    Regret -= 5;
    spendStamina(5);
    if (dead || MidShift || require(AS, "AS").isPlaying()) return;
    playVoice(GunShotSound, "GunShotSound");
}

// Turns by a share of the remaining angle. At a frame time of 0.02 the share is 0.2, so an error
// of 90 degrees drops to 72 and then to 57.6. Destinations closer than 0.1 are ignored, as so
// short a vector gives no dependable direction.
void Character::InstantlyTurn(Vector3 destination) {
    Vector3 toDestination = destination - transform().position();
    if (glm::length(toDestination) < 0.1f) return;
    Quaternion facing = rotation::lookRotation(toDestination);
    // Quick but not instant: a tenth of a second's worth of turning per unit of frame time.
    float fraction = time().deltaTime() * 10;
    transform().setRotation(rotation::slerp(transform().rotation(), facing, fraction));
}

void Character::playVoice(const std::vector<AudioClip>& clips, const char* fieldName) {
    const AudioClip* clip = randomClip(clips, fieldName);
    if (!clip) return;
    AudioSource& voice = require(AS, "AS");
    voice.clip = *clip;
    voice.play();
}

// The result points into the given list and holds only as long as that list is unchanged. An empty
// list is logged and gives null rather than an exception, so a missing sound doesn't stop the
// caller.
const AudioClip* Character::randomClip(const std::vector<AudioClip>& clips, const char* fieldName) {
    if (clips.empty()) {
        log().error("Character on '" + gameObject().path() + "': '" + fieldName +
                    "' holds no clip to play");
        return nullptr;
    }
    return &clips[static_cast<size_t>(random().range(0, static_cast<int>(clips.size())))];
}

// The stamina belongs to the player behind Fps, not to this human. Without Fps nothing is spent.
void Character::spendStamina(float amount) {
    if (PlayerMovement* player = Fps.get()) player->setStamina(player->stamina() - amount);
}

// --- fight back ------------------------------------------------------------------------

void Character::fightBackBlock() {
    // Runs first because Anger can replace chosenGun through drawGun, and the reach read below
    // must be that of the new gun.
    if (!FightBack) {
        raycastable = false;
    } else if (Group && Group->Angered && !Angered) {
        Anger();  // one angry member angers every fighter of its group
    }
    NavMeshAgent& agent = require(AI, "AI");
    Vector3 goal = require(target, "target").position();
    agent.setDestination(goal);
    Distance = glm::distance(transform().position(), goal);
    float reach = require(chosenGun, "chosenGun").reach();
    // At a distance of 1.5 an angry fighter engages even without a line of sight. With a reach of
    // 30 it closes in at 40 and leaves the choice to inRangeSteps at 20. One marked onlyWalk skips
    // the run and holds its fire beyond reach.
    if (Distance <= kPointBlank && Angered && !ragdoll) {
        engage();
    } else if (Distance >= reach && Angered && !ragdoll && !onlyWalk) {
        closeIn();
    } else {
        inRangeSteps();
    }
}

void Character::closeIn() {
    require(chosenGun, "chosenGun").setForceFire(false);
    require(anim, "anim").setBool("Running", true);
    // Set from startSpeed rather than from the agent's current speed, so repeated ticks don't
    // double it again and again.
    require(AI, "AI").speed = startSpeed * 2;
}

void Character::inRangeSteps() {
    require(anim, "anim").setBool("Running", false);
    if (ReactedToPain || ragdoll || !Angered || !raycastable) {
        holdFire();
    } else if (Distance <= require(chosenGun, "chosenGun").reach()) {
        engage();
    } else {
        holdFire();
    }
    // Covers the angry fighter that can't see its target. holdFire has already run by then, so
    // shooting is false.
    if (Angered && !ReactedToPain && !shooting && !raycastable) standStillWhileVoicePlays();
}

// Slows the animation to a tenth and stops the agent while the voice plays. Afterwards it sets
// both back to normal, which also undoes the speed of 0 left by engage.
void Character::standStillWhileVoicePlays() {
    require(chosenGun, "chosenGun").setForceFire(false);
    shooting = false;
    bool talking = require(AS, "AS").isPlaying();
    require(anim, "anim").speed = talking ? 0.1f : 1.0f;
    require(AI, "AI").speed = talking ? 0.0f : speed;
}

void Character::engage() {
    require(chosenGun, "chosenGun").setForceFire(true);
    shooting = true;
    Animator& body = require(anim, "anim");
    body.setBool("Shooting", true);
    NavMeshAgent& agent = require(AI, "AI");
    // The agent stands still while shooting, but its destination is still the target position set
    // in this tick, so it serves as the point to face.
    InstantlyTurn(agent.destination());
    agent.speed = 0;
    body.speed = 1;
    // Once the group's target is down the gun stops after its next shot.
    if (Group && Group->TargetNeutralized) require(chosenGun, "chosenGun").setFireRate(0);
}

// Leaves the agent's speed alone. After engage has set it to 0, closeIn or
// standStillWhileVoicePlays has to set it again.
void Character::holdFire() {
    require(chosenGun, "chosenGun").setForceFire(false);
    shooting = false;
    require(anim, "anim").setBool("Shooting", false);
}

void Character::lineOfSightTest() {
    Camera* camera = Camera::main(engine());
    if (!camera) return;  // no main camera: nothing to see, keep the last result
    Vector3 from = transform().position();
    Vector3 towards = camera->transform().position() - from;
    RaycastHit hit;
    // The first collider on the way decides: the camera's own gives true, a wall in front of it
    // false. A ray that hits nothing keeps the last result.
    if (Physics::raycast(engine(), from, towards, hit)) {
        raycastable = hit.collider->gameObject().compareTag("MainCamera");
    }
}

// --- registry --------------------------------------------------------------------------

void Character::describe(TypeBuilder<Character>& t) {
    // The names are what a scene refers to, so they must keep their spelling even if a member is
    // renamed. Values given for startSpeed, bloodInLiters and startBlood are overwritten once
    // onStart runs.
    t.field("onlyWalk", &Character::onlyWalk)
        .field("steps", &Character::steps)
        .field("Feet", &Character::Feet)
        .field("FightBack", &Character::FightBack)
        .field("Guns", &Character::Guns)
        .field("chosenGun", &Character::chosenGun)
        .field("AS", &Character::AS)
        .field("NeckShotSound", &Character::NeckShotSound)
        .field("HeadShotSound", &Character::HeadShotSound)
        .field("GunShotSound", &Character::GunShotSound)
        .field("CollisionSound", &Character::CollisionSound)
        .field("pain", &Character::pain)
        .field("health", &Character::health)
        .field("head", &Character::head)
        .field("dead", &Character::dead)
        .field("rigidchild", &Character::rigidchild)
        .field("on0Health", &Character::on0Health)
        .field("onRagdoll", &Character::onRagdoll)
        .field("died", &Character::died)
        .field("Brows", &Character::Brows)
        .field("Regret", &Character::Regret)
        .field("Lids", &Character::Lids)
        .field("NormalFace", &Character::NormalFace)
        .field("PainFace", &Character::PainFace)
        .field("ShiftFace", &Character::ShiftFace)
        .field("DeadFace", &Character::DeadFace)
        .field("ClosedMouth", &Character::ClosedMouth)
        .field("OpenedMouth", &Character::OpenedMouth)
        .field("openMouth", &Character::openMouth)
        .field("InPain", &Character::InPain)
        .field("Dismembered", &Character::Dismembered)
        .field("Hurt", &Character::Hurt)
        .field("MidShift", &Character::MidShift)
        .field("Blinking", &Character::Blinking)
        .field("bloodInLiters", &Character::bloodInLiters)
        .field("startBlood", &Character::startBlood)
        .field("bloodInPercent", &Character::bloodInPercent)
        .field("bledOut", &Character::bledOut)
        .field("ragdoll", &Character::ragdoll)
        .field("anim", &Character::anim)
        .field("AI", &Character::AI)
        .field("startSpeed", &Character::startSpeed)
        .field("speed", &Character::speed)
        .field("target", &Character::target)
        .field("Angered", &Character::Angered)
        .field("ReactedToPain", &Character::ReactedToPain)
        .field("shooting", &Character::shooting)
        .field("raycastable", &Character::raycastable)
        .field("Distance", &Character::Distance)
        .field("Group", &Character::Group)
        .field("Fps", &Character::Fps);
    t.op("BecomeRagDoll", &Character::BecomeRagDoll)
        .op("Heal", &Character::Heal)
        .op("ForceMouth", &Character::ForceMouth)
        .op("Step", &Character::Step)
        .op("Collision", &Character::Collision)
        .op("Anger", &Character::Anger)
        .op("Scare", &Character::Scare)
        .op("Suicide", &Character::Suicide)
        .op("NeckShot", &Character::NeckShot)
        .op("HeadShot", &Character::HeadShot)
        .op("GunShot", &Character::GunShot);
    // Registered as routines because they wait between steps. ForceMouth offers OpenMouth as a
    // plain operation as well.
    t.routine("Damaged", &Character::Damaged).routine("OpenMouth", &Character::OpenMouth);
}

}  // namespace ragbox
