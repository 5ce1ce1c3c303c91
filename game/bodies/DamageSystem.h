#pragma once
// One damageable body part of a ragdoll human: the head, the throat, a torso part holding
// organs, a limb. It keeps its own health and bleeding rate, turns weapon hits and hard
// contacts into pain, health and blood loss of its Character, drops blood decals below itself
// while it bleeds, can come off its parent part (detach) and can break at zero health.
//
// A part is attached from its start step; `disconnected` and `broken` are never cleared.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/math/Types.h"

namespace ragbox {

class AudioSource;
class Character;
class CharacterJoint;
class GameObject;
class Renderer;

class DamageSystem : public Behaviour {
public:
    /// Damage of 10 or more is a heavy hit.
    static constexpr float kHeavyHit = 10;

    /// Health points of this part.
    float health = 100;
    /// Health at start (taken from `health` at the start step).
    float startHealth = 100;
    /// Contacts count only above this relative speed.
    float minMagnitude = 5;
    /// Layers that the blood ray hits.
    LayerMask Mask = kDefaultRaycastLayers;
    /// Index of the blood template of the current drop.
    int ranNum = 0;
    /// Resting bleed interval (taken from `bleedInterval` at the start step).
    float startBleedInterval = 10;
    /// Base wait between two blood drops in seconds; lower bleeds faster.
    float bleedInterval = 10;
    /// The part may bleed.
    bool bleedAble = false;
    /// A Bleed routine is pending; stays set for good once the Character has bled out.
    bool bleedCoroutine = false;
    /// Blood decal templates, one chosen per drop.
    std::vector<Ref<GameObject>> bloodObjects;
    /// Wound overlays whose material float "_Cutoff" shows the part's health.
    std::vector<Ref<Renderer>> damageDecals;
    /// Gib pieces spawned when the part breaks with resizeOnDeath.
    std::vector<Ref<GameObject>> explodeGib;
    /// The owner; required.
    Ref<Character> character;
    /// The joint to the parent part, fetched (and destroyed) when the part comes off.
    Ref<CharacterJoint> charJoint;
    /// The part is the head.
    bool Head = false;
    /// The part is the throat (ignored when Head is set).
    bool Throat = false;
    /// The part holds organs.
    bool includesOrgans = false;
    /// An organ is hit with probability 1 / (organHitChance + 1).
    int organHitChance = 0;
    /// Result of the last organ draw.
    int organNum = 0;
    /// Contacts damage the part.
    bool damageOnCollision = true;
    /// The part may come off.
    bool dismemberAble = false;
    /// On breaking, shrink to nothing and burst into gibs.
    bool resizeOnDeath = false;
    /// On breaking, destroy the part's scene object.
    bool destroyOnDeath = true;
    /// The part has broken; it takes no more contact damage (never cleared).
    bool broken = false;
    /// The part has come off (never cleared).
    bool disconnected = false;
    /// Divisor of most damage; 1 from the start step, raised by Armor.
    float damageResistance = 1;
    /// Raised by the detach steps and by the break steps.
    Event onDeath;
    /// Raised by a disabling organ hit.
    Event onOrganHit;
    /// Raised by every TakeDamage call.
    Event onShot;
    /// Plays the break sound; the audio source on the part's object when unset.
    Ref<AudioSource> AS;
    /// Sound of the part coming off or breaking.
    AudioClip BreakSound;
    /// The break sound of the break steps has played.
    bool Playd = false;

    /// A weapon hit of `amount` damage points (10 or more is heavy); also angers the Character.
    void TakeDamage(float amount);
    /// Adds armour: the resistance divisor grows by amount / 10.
    void Armor(float amount);
    /// Makes a dismemberable part come off.
    void Dismember();
    /// The child part has come off: the stump bleeds at the fastest rate.
    void DisconnectedFromChild();
    /// One blood drop (started by the frame tick while the part bleeds).
    Routine Bleed();

    void onStart() override;
    void onFrame() override;
    void onContactBegan(const Collision& collision) override;
    static void describe(TypeBuilder<DamageSystem>& t);

private:
    bool attached() const { return !disconnected; }
    /// Steps 4 and 5 of TakeDamage; true when step 4 (the attached-part damage) ran.
    bool damageAttachedPart(Character& owner, float amount);
    void damageByKind(Character& owner, float amount, bool partDamaged);
    void heavyHeadHit(Character& owner);
    void lightHeadHit(Character& owner, float amount);
    void throatHit(Character& owner);
    void organDraw(Character& owner, float amount);
    void heavyHitDraw(float amount);
    // Contact damage, split at the tag tests.
    void contactDamage(Character& owner, float speed);
    void contactConsequences(float speed, bool sharp);
    void showHealthOnWounds();
    /// Blood-percentage part of the drop wait.
    float bloodShare(const Character& owner) const;
    void detach(float bleed);
    void breakApart();
    void shrinkIntoGibs();
    void burstIntoGibs();
    void startHurtRoutine(Character& owner);
    void playBreakSound();
};

}  // namespace ragbox
