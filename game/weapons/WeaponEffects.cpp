#include "game/weapons/WeaponEffects.h"

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace ragbox {

void WeaponEffects::playPitched(Behaviour& owner, AudioSource& source, const AudioClip& clip,
                                float lowest, float highest) {
    // The pitch stays on the source afterwards, so a later clip played there without a new pitch,
    // such as eventGun's empty click, inherits it.
    source.setPitch(owner.random().range(lowest, highest));
    source.playOneShot(clip);
}

void WeaponEffects::muzzleFlash(Behaviour& owner, const Ref<ParticleSystem>& flash,
                                const Ref<Transform>& flashPos) {
    ParticleSystem& original = owner.require(flash, "flash");
    Transform& muzzle = owner.require(flashPos, "flashPos");
    GameObject& spawned = owner.spawn(original.gameObject(), muzzle.position(), muzzle.rotation());
    spawned.transform().setParent(&muzzle);
    // Drawn by the camera that draws its weapon: the player's weapon camera draws only the
    // weapon layer, and the view camera, which does not, sees the holder lag behind it.
    std::vector<GameObject*> flashParts;
    spawned.collectSubtree(flashParts);
    for (GameObject* part : flashParts) part->setLayer(muzzle.gameObject().layer());
    if (auto* particles = spawned.getComponent<ParticleSystem>()) particles->play();
    owner.destroy(spawned, kFlashLife);
}

}  // namespace ragbox
