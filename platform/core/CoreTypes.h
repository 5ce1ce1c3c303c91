#pragma once

namespace ragbox {

/// Registers Component, Transform and Behaviour. Safe to call more than once.
void registerCoreTypes();

}  // namespace ragbox
