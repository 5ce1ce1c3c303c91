#pragma once

namespace ragbox {

/// Registers the audio family of the behaviour library (after the platform types it uses).
void registerAudioLibraryTypes();

}  // namespace ragbox
