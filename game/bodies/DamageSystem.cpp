#include "game/bodies/DamageSystem.h"

#include <glm/geometric.hpp>

#include "game/bodies/BloodDrop.h"
#include "game/bodies/Character.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

namespace {

// Bleed intervals, in seconds between drops.
constexpr float kClosedWound = 0.0001f;   // at or below this the interval is reset...
constexpr float kFastestBleed = 0.0002f;  // ...to this, one drop per frame
constexpr float kSeveredBleed = 0.0001f;  // a part that fell off at half health, a stump
constexpr float kCutBleed = 0.02f;        // a part cut off or broken
constexpr float kThroatBleed = 0.01f;
// Wound closing per frame tick, deliberately not scaled by frame time.
constexpr float kFastClosing = 0.0001f;  // loose parts and organ parts
constexpr float kSlowClosing = 0.00005f;
// Pain and resistance thresholds.
constexpr float kPainReaction = 250;
constexpr float kThroatPain = 40;
constexpr float kDisablingResistance = 1.1f;  // at or below, a head or organ hit ragdolls
constexpr float kSeveringSpeed = 10;          // "Sharp" contacts at this speed cut a part off

}  // namespace

// --- start step and frame tick -----------------------------------------------------------

void DamageSystem::onStart() {
    for (const Ref<Renderer>& wound : damageDecals) {
        if (Renderer* renderer = wound.get()) renderer->material()->setFloat(Material::kCutoff, 1);
    }
    if (!AS) AS = gameObject().getComponent<AudioSource>();
    disconnected = false;
    startBleedInterval = bleedInterval;
    startHealth = health;
    damageResistance = 1;  // a scene value is overwritten; only Armor raises it
}

void DamageSystem::onFrame() {
    if (bleedInterval <= kClosedWound) bleedInterval = kFastestBleed;
    if (bleedInterval < startBleedInterval) {
        bleedInterval += (disconnected || includesOrgans) ? kFastClosing : kSlowClosing;
        if (!bleedCoroutine && bleedAble) {
            bleedCoroutine = true;
            startRoutine("Bleed", Bleed());
        }
    } else if (bleedInterval > startBleedInterval) {
        bleedInterval = startBleedInterval;
    }
}

// --- bleeding ----------------------------------------------------------------------------

Routine DamageSystem::Bleed() {
    // A bled-out Character leaves bleedCoroutine set: this part never bleeds again.
    if (require(character, "character").bledOut) co_return;
    float r = random().range(0.8f, 1.2f);
    co_await wait::seconds(bleedInterval * r / bloodShare(require(character, "character")));
    Character& owner = require(character, "character");
    ranNum = random().range(0, static_cast<int>(bloodObjects.size()));
    if (attached()) owner.health -= random().range(0.01f, 0.1f);
    owner.bloodInLiters -= random().range(0.001f, 0.002f);  // also from a part that came off
    BloodDrop::fall(*this, transform().position(), Mask, bloodObjects, ranNum);
    bleedCoroutine = false;
}

float DamageSystem::bloodShare(const Character& owner) const {
    // bloodInPercent reads 0 until the Character's first vitals step (or while its frame tick
    // is frozen by slow motion). Dividing by it would make this drop wait forever and, with
    // bleedCoroutine held, stop the part bleeding for good; an unmeasured body counts as full.
    if (owner.bloodInPercent > 0) return owner.bloodInPercent / 100;
    return 1;
}

// --- weapon hits -------------------------------------------------------------------------

void DamageSystem::TakeDamage(float amount) {
    Character& owner = require(character, "character");
    owner.Anger();
    onShot.invoke();
    if (!owner.Hurt && attached()) startHurtRoutine(owner);
    bool partDamaged = damageAttachedPart(owner, amount);
    damageByKind(owner, amount, partDamaged);
    if (includesOrgans) organDraw(owner, amount);
    heavyHitDraw(amount);
}

bool DamageSystem::damageAttachedPart(Character& owner, float amount) {
    if (!attached()) return false;
    if (!owner.dead)
        owner.pain += static_cast<float>(random().range(3, 8)) * amount / damageResistance;
    bleedInterval -= 0.5f * amount;
    health -= amount / damageResistance;
    return true;
}

void DamageSystem::damageByKind(Character& owner, float amount, bool partDamaged) {
    if (Head) {
        if (!attached()) return;  // a loose head takes none of these steps
        if (amount >= kHeavyHit) {
            heavyHeadHit(owner);
        } else {
            lightHeadHit(owner, amount);
        }
    } else if (Throat) {
        throatHit(owner);
    } else if (partDamaged) {
        owner.GunShot();
    }
}

void DamageSystem::heavyHeadHit(Character& owner) {
    owner.pain += kPainReaction;
    // The bounds come in either order once the resistance passes 1.25 (10 / dr below 8).
    bleedInterval -= random().range(8.0f, 10 / damageResistance);
    owner.health -= static_cast<float>(random().range(90, 100));  // not divided by dr
    owner.HeadShot();
}

void DamageSystem::lightHeadHit(Character& owner, float amount) {
    bleedInterval -= amount / 5 + static_cast<float>(random().range(8, 10));
    owner.health -= static_cast<float>(random().range(80, 100)) / damageResistance;
    owner.HeadShot();
    if (damageResistance <= kDisablingResistance) owner.BecomeRagDoll();
}

void DamageSystem::throatHit(Character& owner) {
    owner.pain += kThroatPain;
    if (!attached()) return;
    owner.pain += kPainReaction;
    bleedInterval = kThroatBleed;
    owner.NeckShot();
    owner.health = owner.health / 3 / damageResistance;
}

void DamageSystem::organDraw(Character& owner, float amount) {
    organNum = random().range(0, organHitChance + 1);
    if (organNum != 0) return;
    bleedInterval -= static_cast<float>(random().range(4, 9)) / damageResistance;
    owner.pain += static_cast<float>(random().range(5, 20)) * amount;
    owner.health -= random().range(0.3f, 10.0f) * amount / damageResistance;
    if (damageResistance > kDisablingResistance) return;
    onOrganHit.invoke();
    owner.BecomeRagDoll();
    owner.pain += kPainReaction;
}

void DamageSystem::heavyHitDraw(float amount) {
    // One chance in twenty, drawn only for heavy hits.
    if (amount < kHeavyHit || random().range(0, 20) != 2) return;
    if (health <= startHealth / 2 && dismemberAble) detach(kSeveredBleed);
    if (health <= 0) breakApart();
}

// --- contacts ----------------------------------------------------------------------------

void DamageSystem::onContactBegan(const Collision& collision) {
    GameObject* other = collision.gameObject.get();
    if ((other && other->compareTag("NPC")) || !damageOnCollision || broken) return;
    float speed = glm::length(collision.relativeVelocity);
    if (speed <= minMagnitude) return;
    bool sharp = other && other->compareTag("Sharp");
    contactDamage(require(character, "character"), speed);
    contactConsequences(speed, sharp);
}

void DamageSystem::contactDamage(Character& owner, float speed) {
    health -= 0.5f * speed / damageResistance;
    owner.health -= speed / damageResistance;
    showHealthOnWounds();
    if (Head) {
        if (!owner.Hurt) startHurtRoutine(owner);
        owner.health -= 0.5f * speed / damageResistance;
    }
    if (includesOrgans) owner.health -= 0.25f * speed / damageResistance;
    if (!attached()) return;
    owner.pain += speed;
    owner.Collision();
    bleedInterval -= speed / 6;
}

void DamageSystem::contactConsequences(float speed, bool sharp) {
    if (dismemberAble && speed >= kSeveringSpeed && sharp) detach(kCutBleed);
    if (health <= startHealth / 2 && dismemberAble) detach(kSeveredBleed);
    if (health <= 0 && !sharp) breakApart();
}

void DamageSystem::showHealthOnWounds() {
    for (const Ref<Renderer>& wound : damageDecals) {
        if (Renderer* renderer = wound.get()) {
            renderer->material()->setFloat(Material::kCutoff, health / startHealth);
        }
    }
}

// --- coming off and breaking -------------------------------------------------------------

void DamageSystem::detach(float bleed) {
    Character& owner = require(character, "character");
    owner.Dismembered = true;
    owner.BecomeRagDoll();
    if (Head) owner.dead = true;
    bleedInterval = bleed;
    if (attached()) playBreakSound();
    disconnected = true;
    if (CharacterJoint* joint = gameObject().getComponent<CharacterJoint>()) {
        charJoint = joint;
        destroy(*joint);
    }
    transform().setParent(nullptr);
    onDeath.invoke();
}

void DamageSystem::breakApart() {
    Character& owner = require(character, "character");
    owner.Dismembered = true;
    owner.BecomeRagDoll();
    if (Head) owner.dead = true;
    bleedInterval = kCutBleed;
    ranNum = random().range(0, static_cast<int>(bloodObjects.size()));
    if (AudioSource* source = AS.get(); !Playd && source && !source->isPlaying()) {
        source->playOneShot(BreakSound);
        Playd = true;
    }
    health = 0;
    broken = true;
    owner.BecomeRagDoll();
    if (resizeOnDeath) shrinkIntoGibs();
    if (destroyOnDeath) {
        onDeath.invoke();
        destroy(gameObject());
    }
}

void DamageSystem::shrinkIntoGibs() {
    if (Rigidbody* body = gameObject().getComponent<Rigidbody>()) destroy(*body, 1);
    onDeath.invoke();
    transform().setLocalScale(Vector3(0));
    if (Collider* collider = gameObject().getComponent<Collider>()) collider->setEnabled(false);
    burstIntoGibs();
}

void DamageSystem::burstIntoGibs() {
    if (PlayerSettings::gore(settings()) != GoreLevel::Full) return;  // the player chose no gibs
    // A fresh draw at every test: between 1 and n - 1 gibs for n >= 2, always the first ones
    // of the array, and none for 0 or 1 templates.
    int n = static_cast<int>(explodeGib.size());
    for (int i = 0; i < n - random().range(1, n); ++i) {
        float x = static_cast<float>(random().range(-1, 1));
        float z = static_cast<float>(random().range(-1, 1));
        GameObject* gib = explodeGib[static_cast<size_t>(i)].get();
        if (!gib) {
            log().error("DamageSystem on '" + gameObject().path() + "': 'explodeGib' entry " +
                        std::to_string(i) + " names no template");
            continue;
        }
        spawn(*gib, transform().position() + Vector3(x, 0, z), kIdentityRotation);
    }
}

void DamageSystem::startHurtRoutine(Character& owner) {
    // Runs on the Character, so it stops with the Character rather than with this part.
    owner.startRoutine("Damaged", Arg{});
}

void DamageSystem::playBreakSound() {
    if (AudioSource* source = AS.get()) source->playOneShot(BreakSound);
}

// --- operations bound in scenes ----------------------------------------------------------

void DamageSystem::Armor(float amount) {
    damageResistance += amount / 10;
}

void DamageSystem::Dismember() {
    if (dismemberAble) detach(kCutBleed);
}

void DamageSystem::DisconnectedFromChild() {
    bleedInterval = kSeveredBleed;
}

// --- registry ----------------------------------------------------------------------------

void DamageSystem::describe(TypeBuilder<DamageSystem>& t) {
    t.field("health", &DamageSystem::health)
        .field("startHealth", &DamageSystem::startHealth)
        .field("minMagnitude", &DamageSystem::minMagnitude)
        .field("Mask", &DamageSystem::Mask)
        .field("ranNum", &DamageSystem::ranNum)
        .field("startBleedInterval", &DamageSystem::startBleedInterval)
        .field("bleedInterval", &DamageSystem::bleedInterval)
        .field("bleedAble", &DamageSystem::bleedAble)
        .field("bleedCoroutine", &DamageSystem::bleedCoroutine)
        .field("bloodObjects", &DamageSystem::bloodObjects)
        .field("damageDecals", &DamageSystem::damageDecals)
        .field("explodeGib", &DamageSystem::explodeGib)
        .field("character", &DamageSystem::character)
        .field("charJoint", &DamageSystem::charJoint)
        .field("Head", &DamageSystem::Head)
        .field("Throat", &DamageSystem::Throat)
        .field("includesOrgans", &DamageSystem::includesOrgans)
        .field("organHitChance", &DamageSystem::organHitChance)
        .field("organNum", &DamageSystem::organNum)
        .field("damageOnCollision", &DamageSystem::damageOnCollision)
        .field("dismemberAble", &DamageSystem::dismemberAble)
        .field("resizeOnDeath", &DamageSystem::resizeOnDeath)
        .field("destroyOnDeath", &DamageSystem::destroyOnDeath)
        .field("broken", &DamageSystem::broken)
        .field("disconnected", &DamageSystem::disconnected)
        .field("damageResistance", &DamageSystem::damageResistance)
        .field("onDeath", &DamageSystem::onDeath)
        .field("onOrganHit", &DamageSystem::onOrganHit)
        .field("onShot", &DamageSystem::onShot)
        .field("AS", &DamageSystem::AS)
        .field("BreakSound", &DamageSystem::BreakSound)
        .field("Playd", &DamageSystem::Playd);
    t.op("TakeDamage", &DamageSystem::TakeDamage)
        .op("Armor", &DamageSystem::Armor)
        .op("Dismember", &DamageSystem::Dismember)
        .op("DisconnectedFromChild", &DamageSystem::DisconnectedFromChild);
    t.routine("Bleed", &DamageSystem::Bleed);
}

}  // namespace ragbox
