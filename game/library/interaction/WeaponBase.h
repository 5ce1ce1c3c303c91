#pragma once
// The base of simple hitscan weapons. Each frame tick runs CheckInput(): the trigger is
// `primaryFire` held (automatic) or pressed this frame (single shot); a triggered weapon
// that is ready and has rounds left (or unlimited rounds, maxAmmo 0) fires PrimaryFire(),
// spends a round and is ready again `fireDelay` seconds later.
//
// With unlimited rounds currentAmmo keeps counting down below 0 without effect; it stops at
// the lowest integer instead of wrapping round to a full magazine.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class WeaponBase : public Behaviour {
public:
    /// Damage per hit.
    float damage = 1;
    /// Magazine size; 0 means unlimited.
    int maxAmmo = 0;
    /// Seconds between shots.
    float fireDelay = 0.1f;
    /// Virtual fire button.
    std::string primaryFire = "Fire1";
    /// Layers the shots hit.
    LayerMask layerMask{-1};
    /// Fire while held instead of once per press.
    bool automaticFire = false;
    /// The delay since the last shot has passed (internal state).
    bool readyToFire = true;
    /// Rounds left (internal state, set at the start step).
    int currentAmmo = 0;

    /// One shot's effect.
    virtual void PrimaryFire() = 0;
    /// The firing test of every frame tick.
    virtual void CheckInput();

    void onStart() override;
    void onFrame() override;
    /// The delayed call after a shot.
    void SetReadyToFire();

    static void describe(TypeBuilder<WeaponBase>& t);

private:
    bool triggered();
    bool hasAmmo() const { return currentAmmo > 0 || maxAmmo == 0; }
    void spendRound();
};

}  // namespace ragbox
