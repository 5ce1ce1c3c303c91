#pragma once
// A group of humans that share one mood: one angry member angers every fighter of the group
// (each reads the group's anger in its own frame tick), the group plays its theme once, and
// the theme fades out when the group's target has fallen or every member is dead.
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class AudioSource;
class Character;

class Mood : public Behaviour {
public:
    /// Plays the theme.
    Ref<AudioSource> AS;
    /// The group's theme music.
    AudioClip Theme;
    /// The group has a theme.
    bool hasTheme = false;
    /// The theme has been started (never cleared).
    bool AlreadyDone = false;
    /// The theme has faded out (never cleared).
    bool AlreadyDone2 = false;
    /// Some member has been angered (never cleared).
    bool Angered = false;
    /// The human the group is after; required.
    Ref<Character> target;
    /// The target has become a ragdoll (never cleared).
    bool TargetNeutralized = false;
    /// Living members that have started: +1 at a member's start step, -1 at its death.
    int Members = 0;

    void onFrame() override;
    static void describe(TypeBuilder<Mood>& t);

private:
    void startThemeOnce();
    void fade();
    /// Lowers the theme by `step` per frame tick; marks it faded once silent.
    void fadeBy(float step);
};

}  // namespace ragbox
