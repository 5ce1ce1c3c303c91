#pragma once
// The audio source on a behaviour's own object, which several sound behaviours play: its
// absence is a fault of the scene, reported like any missing reference.
namespace ragbox {

class AudioSource;
class Behaviour;

class OwnAudioSource {
public:
    /// The first AudioSource on `owner`'s object; throws MissingReference when there is none.
    static AudioSource& of(const Behaviour& owner);
};

}  // namespace ragbox
