/*
 * Crossfades music between audio sources on one object. The static calls find the player through
 * Instance, which adds a silent source for the new track and starts a routine that moves the
 * volumes over several frames. When the routine ends, the old source is destroyed and the new one
 * remains as the next fade's starting point. A request during a fade stops that routine first.
 */
#include "game/library/audio/MusicManager.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace ragbox {

Ref<MusicManager> MusicManager::Instance;

void MusicManager::Crossfade(const AudioClip& newTrack) {
    Crossfade(newTrack, kDefaultFadeTime);
}

void MusicManager::Crossfade(const AudioClip& newTrack, float fadeTime) {
    MusicManager* player = Instance.get();
    if (!player) throw MissingReference("missing reference 'MusicManager.Instance'");
    player->startCrossfade(newTrack, fadeTime);
}

void MusicManager::ButtonCrossfade(const AudioClip& newTrack) {
    Crossfade(newTrack);
}

void MusicManager::onCreate() {
    // The most recently created player takes over the static calls.
    Instance = this;
}

void MusicManager::startCrossfade(const AudioClip& newTrack, float fadeTime) {
    // Must come first: a routine left running would keep writing volumes and finally destroy a
    // source the new fade still uses.
    stopAllRoutines();
    // Two sources in use means a crossfade was cut short: the older of the two goes.
    std::vector<AudioSource*> sources = gameObject().getComponents<AudioSource>();
    // Sources already marked for destruction can still be listed, and would distort the count
    // below.
    std::erase_if(sources, [](AudioSource* s) { return s->destroyRequested(); });
    // If A was fading out and B in when C is requested, A goes and B becomes the track to fade
    // out.
    if (sources.size() >= 2) destroy(*sources.front());
    AudioSource& added = addTrackSource(newTrack);
    startRoutine("ActuallyCrossfade", ActuallyCrossfade(Ref<AudioSource>(added), fadeTime));
}

AudioSource& MusicManager::addTrackSource(const AudioClip& newTrack) {
    // Looked up before the new source is added, so the result cannot be the new one.
    AudioSource* old = oldTrackSource(nullptr);
    AudioSource& added = *gameObject().addComponent<AudioSource>();
    added.playOnAwake = false;
    if (old) {
        added.loop = old->loop;
        added.outputGroup = old->outputGroup;
        added.spatialBlend = old->spatialBlend;
    }
    // Silenced before play, so the track does not burst in at full volume.
    added.setVolume(0);
    added.clip = newTrack;
    added.play();
    return added;
}

AudioSource* MusicManager::oldTrackSource(const AudioSource* except) const {
    for (AudioSource* source : gameObject().getComponents<AudioSource>()) {
        if (source != except && !source->destroyRequested()) return source;
    }
    return nullptr;
}

Routine MusicManager::ActuallyCrossfade(Ref<AudioSource> newSource, float fadeTime) {
    float t = 0;
    AudioSource* first = oldTrackSource(newSource.get());
    // Taken once, so a track interrupted at partial volume fades from there instead of jumping to
    // full.
    const float startVolume = first ? first->volume() : 0.0f;
    // A fadeTime of zero or less skips the loop, which also avoids dividing by zero, and the
    // switch is immediate.
    while (t < fadeTime) {
        const float fraction = t / fadeTime;
        // With startVolume 0.6 and fadeTime 2, t = 0.5 gives fraction 0.25: old 0.45, new 0.25.
        // Both sources are fetched anew on each pass, since either may vanish while the routine
        // waits.
        if (AudioSource* old = oldTrackSource(newSource.get()))
            old->setVolume(std::lerp(startVolume, 0.0f, fraction));
        if (AudioSource* fresh = newSource.get()) fresh->setVolume(fraction);
        t += time().deltaTime();
        co_await wait::nextFrame();
    }
    // The loop exits before a fraction of 1 is written, so the final volume is set here.
    if (AudioSource* fresh = newSource.get()) fresh->setVolume(1);
    if (AudioSource* old = oldTrackSource(newSource.get())) destroy(*old);
}

AudioClip MusicManager::findClip(const std::string& clipReference) {
    std::string error;
    AudioClip clip = services().get<AudioClipLibrary>().find(clipReference, error);
    if (!clip) log().error("MusicManager on '" + gameObject().path() + "': " + error);
    return clip;
}

void MusicManager::ButtonCrossfadeByName(std::string clipReference) {
    // A clip that is not found is logged by findClip and leaves the current music playing.
    if (AudioClip clip = findClip(clipReference)) ButtonCrossfade(clip);
}

void MusicManager::CrossfadeByName(std::string clipReference) {
    if (AudioClip clip = findClip(clipReference)) Crossfade(clip);
}

void MusicManager::describe(TypeBuilder<MusicManager>& t) {
    t.op("ButtonCrossfade", &MusicManager::ButtonCrossfadeByName)
        .op("Crossfade", &MusicManager::CrossfadeByName);
}

}  // namespace ragbox
