#pragma once
// One ragdoll human: its vitals (blood, pain, health), the face that shows them, the switch
// from an animated, kinematic body to a simulated ragdoll, death, and its reactions to being
// hurt (anger, group mood, fighting back, voice reactions to shots).
//
// Flags named as "never cleared" below stay set for the life of the object: nothing in the
// game undoes a ragdoll or a death, and later steps rely on that.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AudioSource;
class Animator;
class NavMeshAgent;
class DamageSystem;
class rigidChild;
class FighterGun;
class Mood;
class PlayerMovement;

class Character : public Behaviour {
public:
    // --- scene-set references and settings ---------------------------------------------
    /// Never runs to close in on the target.
    bool onlyWalk = false;
    /// Footstep clips; Step() plays one at random.
    std::vector<AudioClip> steps;
    /// Plays the footstep clips.
    Ref<AudioSource> Feet;
    /// May turn angry and fire back.
    bool FightBack = false;
    /// Guns held hidden; one is drawn at random on anger.
    std::vector<Ref<FighterGun>> Guns;
    /// The gun in use; required on every Character, replaced when it is angered.
    Ref<FighterGun> chosenGun;
    /// The voice.
    Ref<AudioSource> AS;
    /// Voice clips of the neck-shot reaction.
    std::vector<AudioClip> NeckShotSound;
    /// Voice clips of the head-shot reaction.
    std::vector<AudioClip> HeadShotSound;
    /// Voice clips of the body-shot reaction.
    std::vector<AudioClip> GunShotSound;
    /// Voice clips of the reaction to a hard contact.
    std::vector<AudioClip> CollisionSound;
    /// The head part; when it is broken the Character dies.
    Ref<DamageSystem> head;
    /// Switches every physics body of the body between kinematic and simulated.
    Ref<rigidChild> rigidchild;
    /// Raised once, on the first frame tick after death.
    Event on0Health;
    /// Raised by every ragdoll switch.
    Event onRagdoll;
    /// Face animator with the bool parameters "Neutal", "Angry", "Regret".
    Ref<Animator> Brows;
    /// Eyelid animator; only its playback speed is set.
    Ref<Animator> Lids;
    /// Face variants; exactly the chosen one is active.
    Ref<GameObject> NormalFace, PainFace, ShiftFace, DeadFace;
    /// Mouth variants.
    Ref<GameObject> ClosedMouth, OpenedMouth;
    /// Body animator with the bool parameters "Running", "Shooting", "Angry", "Suicidal".
    Ref<Animator> anim;
    /// Moves the standing body.
    Ref<NavMeshAgent> AI;
    /// Normal navigation speed.
    float speed = 3.5f;
    /// What the Character walks towards and shoots at; the "FPSController" object if unset.
    Ref<Transform> target;
    /// The group whose member count this Character joins; may be absent.
    Ref<Mood> Group;
    /// The player's movement controller whose stamina the hurt reactions lower; usually absent.
    Ref<PlayerMovement> Fps;

    // --- vitals ---------------------------------------------------------------------------
    /// Pain points; 250 triggers the pain reaction.
    float pain = 0;
    /// Health points, 100 full; death at 0 or less.
    float health = 100;
    /// Blood volume in litres; death at 2.5 or less.
    float bloodInLiters = 5;
    /// Blood volume at start.
    float startBlood = 5;
    /// bloodInLiters as a percentage of startBlood (0 until the first frame tick).
    float bloodInPercent = 0;
    /// Mood value that selects the brows; unbounded.
    float Regret = 0;

    // --- state flags ----------------------------------------------------------------------
    /// Dead (never cleared).
    bool dead = false;
    /// The one-time death steps have run.
    bool died = false;
    /// Mouth held open by the OpenMouth routine.
    bool openMouth = false;
    /// True only in the frame tick in which the pain reaction fires.
    bool InPain = false;
    /// A body part has come off; keeps the mouth open.
    bool Dismembered = false;
    /// Set while a Damaged or OpenMouth routine runs.
    bool Hurt = false;
    /// Health fell to 25 or less while ragdolled or not angry (never cleared).
    bool MidShift = false;
    /// Set from outside (an eyelid animation); shows the pain face while set.
    bool Blinking = false;
    /// Blood has run out; stops all bleeding (never cleared).
    bool bledOut = false;
    /// The body is a ragdoll (never cleared).
    bool ragdoll = false;
    /// Navigation speed at start; running uses twice it.
    float startSpeed = 0;
    /// Angry; set by Anger() on a fighter, cleared by Suicide().
    bool Angered = false;
    /// The pain reaction has fired; a fighter that has reacted to pain no longer fires.
    bool ReactedToPain = false;
    /// Firing now.
    bool shooting = false;
    /// The last line-of-sight test saw the main camera.
    bool raycastable = false;
    /// Distance to target, refreshed every frame tick of the fight-back block.
    float Distance = 0;

    // --- operations -----------------------------------------------------------------------
    /// The ragdoll switch: animator and agent off, every limb simulated. Repeats every step
    /// when called again.
    void BecomeRagDoll();
    /// Restores pain, health and blood; a dead Character stays dead.
    void Heal();
    /// Hurt routine started by the body parts: spends stamina, marks the Character Hurt.
    Routine Damaged();
    /// Holds the mouth open (and the Character Hurt) for 2 seconds.
    Routine OpenMouth();
    /// Starts the "OpenMouth" routine by name.
    void ForceMouth();
    /// Plays one footstep clip at random on Feet.
    void Step();
    /// Voice reaction to a hard contact.
    void Collision();
    /// Angers the Character (and its group); a fighter draws a gun at random.
    void Anger();
    /// Bound in scenes; deliberately does nothing.
    void Scare();
    /// Stops fighting and plays the suicidal animation.
    void Suicide();
    /// Voice and mood reaction to a neck shot.
    void NeckShot();
    /// Voice and mood reaction to a head shot; always interrupts the voice.
    void HeadShot();
    /// Voice and mood reaction to a body shot.
    void GunShot();
    /// Turns quickly (not in one frame) towards a world point.
    void InstantlyTurn(Vector3 destination);

    void onStart() override;
    void onFrame() override;
    static void describe(TypeBuilder<Character>& t);

private:
    // Fight-back block (frame tick step 2) and its pieces.
    void fightBackBlock();
    void closeIn();
    void inRangeSteps();
    void standStillWhileVoicePlays();
    void engage();
    void holdFire();
    void drawGun();
    // Frame tick step 4: the line-of-sight test, or the low-health ragdoll switch.
    void lowHealthOrSight();
    void lineOfSightTest();
    // Vitals, death and faces (frame tick steps 3 and 5 to 9).
    void updateVitals();
    bool headBroken() const;
    /// Runs the death steps when dead; true when the frame tick ends there.
    bool deathSteps();
    void firstDeathSteps();
    void showDeadFace();
    void updateMouth();
    void painReaction();
    void updateBrows();
    void updateFaces();
    // Voice and stamina helpers.
    void playVoice(const std::vector<AudioClip>& clips, const char* fieldName);
    /// A clip of `clips` drawn at random, or null (with a logged error) when it is empty.
    const AudioClip* randomClip(const std::vector<AudioClip>& clips, const char* fieldName);
    void spendStamina(float amount);
};

}  // namespace ragbox
