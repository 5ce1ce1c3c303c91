#pragma once

namespace ragbox {

/// Registers the time-control and inspector behaviours of the sandbox tools (and the platform
/// layers they use) with the type registry. Safe to call more than once.
void registerSandboxTypes();

}  // namespace ragbox
