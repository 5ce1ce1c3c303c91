#pragma once
// The spectrum line both line visualisers draw: `cutoffSample` points spaced `stepSize`
// apart, centred on the object's x axis (from -size/2 to just under +size/2), each as high
// as its band's magnitude times `amplitude`.
#include <vector>

namespace ragbox {

class LineRenderer;

class SpectrumLine {
public:
    /// Gives `line` `cutoffSample` points; returns the step between them, size / cutoffSample.
    static float prepare(LineRenderer& line, int cutoffSample, float size);
    /// Moves the points to the first `cutoffSample` bands (as many as both have).
    static void draw(LineRenderer& line, const std::vector<float>& bands, int cutoffSample,
                     float stepSize, float size, float amplitude);
};

}  // namespace ragbox
