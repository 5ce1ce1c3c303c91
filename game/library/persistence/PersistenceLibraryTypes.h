#pragma once

namespace ragbox {

/// Registers the persistence helpers and small examples of the behaviour library (and the
/// platform layers they use) with the type registry. Safe to call more than once.
void registerPersistenceLibraryTypes();

}  // namespace ragbox
