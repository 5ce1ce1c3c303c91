#pragma once
// Smooth 2D gradient noise (Perlin's improved noise, our own lattice), for motion that should
// wander without jumps: a robot's turn rate, a flicker, a sway.

namespace ragbox::noise {

/// Noise at (x, y) in [0, 1], 0.5 at every integer lattice point and continuous with a
/// continuous gradient everywhere; the same inputs give the same value on every platform.
/// The lattice repeats every 256 units along each axis.
float perlin(float x, float y);

}  // namespace ragbox::noise
