#pragma once
// The explosives showcase scene shared by the sandbox's whole-scene tests.

namespace ragbox::test {

inline constexpr const char* kSandboxScene = "sandbox-explosives";

}  // namespace ragbox::test
