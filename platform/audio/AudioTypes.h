#pragma once

namespace ragbox {

/// Registers AudioSource, AudioListener, AudioLowPassFilter and AudioMixer (after the core
/// types). Safe to call more than once.
void registerAudioTypes();

}  // namespace ragbox
