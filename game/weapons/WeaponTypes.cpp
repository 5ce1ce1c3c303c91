/*
 * Registers the weapon components by name, each with its base type, after the core, body and
 * control types they work with. ShotEffects, WeaponMagazine and WeaponPitch have no entry because
 * they are plain field groups, described as part of the gun type that inherits them. A new weapon
 * component needs its own line here.
 */
#include "game/weapons/WeaponTypes.h"

#include "game/bodies/BodyTypes.h"
#include "game/control/ControlTypes.h"
#include "game/weapons/Bomb.h"
#include "game/weapons/ExplosionPhysicsForce.h"
#include "game/weapons/ExplosionShake.h"
#include "game/weapons/FlashlightFollow.h"
#include "game/weapons/NPCgun.h"
#include "game/weapons/WeaponPickup.h"
#include "game/weapons/WeaponSwitching.h"
#include "game/weapons/boost.h"
#include "game/weapons/bulletdecal.h"
#include "game/weapons/eventGun.h"
#include "game/weapons/freezeGun.h"
#include "game/weapons/gun.h"
#include "game/weapons/melee.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

void registerWeaponTypes() {
    registerCoreTypes();
    registerBodyTypes();     // the fighters' guns and the body parts the rays hurt
    registerControlTypes();  // the player's controller that the guns kick
    registerType<gun, Behaviour>("gun");
    // The base is FighterGun rather than Behaviour, as in the class itself: that interface carries
    // the calls that steer the gun, such as setForceFire and setUsable.
    registerType<eventGun, FighterGun>("eventGun");
    registerType<melee, Behaviour>("melee");
    registerType<NPCgun, Behaviour>("NPCgun");
    registerType<freezeGun, Behaviour>("freezeGun");
    registerType<FlashlightFollow, Behaviour>("FlashlightFollow");
    registerType<WeaponSwitching, Behaviour>("WeaponSwitching");
    registerType<WeaponPickup, Behaviour>("WeaponPickup");
    registerType<bulletdecal, Behaviour>("bulletdecal");
    registerType<Bomb, Behaviour>("Bomb");
    registerType<ExplosionPhysicsForce, Behaviour>("ExplosionPhysicsForce");
    registerType<ExplosionShake, Behaviour>("ExplosionShake");
    registerType<boost, Behaviour>("boost");
}

}  // namespace ragbox
