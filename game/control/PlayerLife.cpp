/*
 * Runs the cycle of death and respawn around an inactive spare body. The start step records the
 * start and view poses and secures the spare; onFrame watches the live body and, once it is down,
 * carries the view along with the head instead. Die() freezes the controls and starts a timed
 * routine that ends in Respawn(), which copies the spare, moves outside links to the copy, removes
 * the old body and restores the recorded poses. The alive flag decides which half runs and makes
 * repeated calls harmless.
 */
#include "game/control/PlayerLife.h"

#include "game/bodies/Character.h"
#include "game/bodies/DamageSystem.h"
#include "game/bodies/Mood.h"
#include "game/bodies/NpcAddonTemplate.h"
#include "game/control/FirstPersonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"

namespace ragbox {

namespace {
constexpr const char* kSpareName = "SpareBody";
}  // namespace

void PlayerLife::onStart() {
    if (!controller) controller = gameObject().getComponent<FirstPersonController>();
    startPosition_ = transform().position();
    startRotation_ = transform().rotation();
    Transform& eye = require(view, "view");
    // Kept as a local pose, because followHead() overwrites the view's world pose during the fall
    // and returnToStart() has to put it back relative to its parent.
    viewPosition_ = eye.localPosition();
    viewRotation_ = eye.localRotation();
    keepSpareBody();
    if (GameObject* screen = deathScreen.get()) screen->setActive(false);
}

void PlayerLife::keepSpareBody() {
    GameObject& original = require(body, "body").gameObject();
    // A saved game holds the spare that was kept when the yard first started; a second one
    // would pile up with every load.
    if (Transform* parent = original.transform().parent()) {
        for (Transform* sibling : parent->children()) {
            GameObject& kept = sibling->gameObject();
            // The name alone is not enough: an active object that happens to share it is in use
            // and must not be taken as the spare.
            if (kept.name() == kSpareName && !kept.activeSelf()) {
                spare_ = &kept;
                return;
            }
        }
    }
    Scene& scene = gameObject().scene();
    // Inside a batch the copy is switched off before any of its steps can run, so the spare
    // never stands, bleeds or counts as a group's member.
    Scene::Batch batch(scene);
    GameObject& copy = scene.instantiate(original, original.transform().parent());
    copy.setActive(false);
    copy.setName(kSpareName);
    spare_ = &copy;
}

void PlayerLife::onFrame() {
    if (!alive) {
        followHead();
        return;
    }
    Character* self = body.get();
    if (self && (self->dead || self->ragdoll)) Die();
}

void PlayerLife::Die() {
    if (!alive) return;
    // Cleared before anything else, so a further call returns early and one fall counts as one
    // death.
    alive = false;
    deaths += 1;
    freeze(true);
    Character* self = body.get();
    DamageSystem* headPart = self ? self->head.get() : nullptr;
    // Without a head part the view follows the body's own transform; without a body there is
    // nothing to follow and the view stays where it is.
    head_ = headPart ? &headPart->transform() : (self ? &self->transform() : nullptr);
    if (Transform* h = head_.get()) {
        Transform& eye = require(view, "view");
        // Stores the eye's pose in the head's own frame. followHead() multiplies it by the head's
        // current rotation, so at the moment of death the result equals the present view and there
        // is no jump; if the head then tips by 90 degrees, offset and view tip with it.
        Quaternion toHead = rotation::inverse(h->rotation());
        eyeOffset_ = toHead * (eye.position() - h->position());
        eyeTurn_ = toHead * eye.rotation();
    }
    startRoutine("DeathSequence", deathSequence());
}

void PlayerLife::followHead() {
    Transform* h = head_.get();
    Transform* eye = view.get();
    if (!h || !eye) return;
    // Fixed to the head as it was at the moment of death: the view tumbles with the fall.
    eye->setPositionAndRotation(h->position() + h->rotation() * eyeOffset_,
                                h->rotation() * eyeTurn_);
}

Routine PlayerLife::deathSequence() {
    // With the default times the respawn comes 3.7 s after the death: 1.2 s of falling, then 2.5 s
    // of the screen.
    co_await wait::seconds(fallTime);
    if (GameObject* screen = deathScreen.get()) screen->setActive(true);
    co_await wait::seconds(screenTime);
    Respawn();
}

void PlayerLife::freeze(bool dead) {
    if (FirstPersonController* walker = controller.get()) walker->setEnabled(!dead);
    if (GameObject* held = weapons.get()) held->setActive(!dead);
    // Switched off in both directions: at death the screen waits for deathSequence() to show it,
    // and at the respawn it has to go.
    if (GameObject* screen = deathScreen.get()) screen->setActive(false);
}

void PlayerLife::Respawn() {
    if (alive) return;
    // A Respawn() called during the fall would otherwise leave the routine waiting, and it would
    // raise the death screen over the new life.
    stopRoutine("DeathSequence");
    GameObject* fresh = freshBody();
    Character* old = body.get();
    Character* next = fresh ? fresh->getComponent<Character>() : nullptr;
    // Links move before the old body is removed, since relink() finds them by comparing with it.
    // The body field changes last because freshBody() takes the name from the old one.
    if (old && next) relink(*old, *next);
    if (old) removeBody(*old);
    if (next) body = next;
    returnToStart();
    freeze(false);
    alive = true;
}

GameObject* PlayerLife::freshBody() {
    GameObject* spare = spare_.get();
    if (!spare) return nullptr;
    Scene& scene = gameObject().scene();
    GameObject* copy = nullptr;
    {
        Scene::Batch batch(scene);
        // A copy is made rather than the spare itself being used, so the spare remains for the
        // next death.
        copy = &scene.instantiate(*spare, spare->transform().parent());
        // The copy arrives named as the spare, so it gets the live body's name, or a plain one if
        // that body is already gone.
        copy->setName(body ? body->gameObject().name() : "Body");
        copy->setActive(true);
    }
    return copy;
}

void PlayerLife::removeBody(Character& old) {
    // Limbs that came off are roots of their own now; left behind they would keep asking for
    // a body that is gone.
    for (DamageSystem* part : gameObject().scene().findObjectsOfType<DamageSystem>())
        if (part->character.get() == &old && part->disconnected) destroy(part->gameObject());
    destroy(old.gameObject());
}

void PlayerLife::relink(Character& from, Character& to) {
    Scene& scene = gameObject().scene();
    if (FirstPersonController* walker = controller.get())
        if (walker->Char.get() == &from) walker->Char = &to;
    // Only links that point at the old body are moved; bars and groups that belong to other
    // characters keep theirs.
    for (NpcAddonTemplate* bars : scene.findObjectsOfType<NpcAddonTemplate>())
        if (bars->Host.get() == &from) bars->Host = &to;
    for (Mood* group : scene.findObjectsOfType<Mood>())
        if (group->target.get() == &from) group->target = &to;
}

void PlayerLife::returnToStart() {
    transform().setPositionAndRotation(startPosition_, startRotation_);
    Transform& eye = require(view, "view");
    eye.setLocalPosition(viewPosition_);
    eye.setLocalRotation(viewRotation_);
    if (FirstPersonController* walker = controller.get()) {
        walker->Stamina = 100;
        // Runs after the view's local rotation is restored, because Init records the current
        // rotations as look targets. With the old targets the next look update would turn the
        // player back to where they faced at death.
        walker->m_MouseLook.Init(transform(), eye);
    }
}

void PlayerLife::describe(TypeBuilder<PlayerLife>& t) {
    t.field("body", &PlayerLife::body)
        .field("controller", &PlayerLife::controller)
        .field("view", &PlayerLife::view)
        .field("deathScreen", &PlayerLife::deathScreen)
        .field("weapons", &PlayerLife::weapons)
        .field("fallTime", &PlayerLife::fallTime)
        .field("screenTime", &PlayerLife::screenTime)
        .field("alive", &PlayerLife::alive)
        .field("deaths", &PlayerLife::deaths)
        .op("Die", &PlayerLife::Die)
        .op("Respawn", &PlayerLife::Respawn);
}

}  // namespace ragbox
