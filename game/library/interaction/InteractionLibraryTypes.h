#pragma once

namespace ragbox {

/// Registers the interaction, health and simple weapons kit of the behaviour library (and
/// the platform layers it uses) with the type registry. Safe to call more than once.
void registerInteractionLibraryTypes();

}  // namespace ragbox
