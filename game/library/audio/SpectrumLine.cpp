/*
 * Lays a spectrum out as points of a line: prepare() sets the point count and returns the step
 * that draw() expects back.
 */
#include "game/library/audio/SpectrumLine.h"

#include <algorithm>

#include "platform/render/LineRenderer.h"

namespace ragbox {

float SpectrumLine::prepare(LineRenderer& line, int cutoffSample, float size) {
    line.setPositionCount(cutoffSample);
    // Eight points over size 4 give a step of 0.5, so draw() places them from x = -2 to 1.5.
    return size / static_cast<float>(cutoffSample);
}

void SpectrumLine::draw(LineRenderer& line, const std::vector<float>& bands, int cutoffSample,
                        float stepSize, float size, float amplitude) {
    // The smallest of the three counts keeps both indexes in range; points beyond the last band
    // stay where they were.
    const int count =
        std::min({cutoffSample, static_cast<int>(bands.size()), line.positionCount()});
    for (int i = 0; i < count; ++i) {
        line.setPosition(i, Vector3(stepSize * static_cast<float>(i) - size * 0.5f,
                                    bands[static_cast<size_t>(i)] * amplitude, 0));
    }
}

}  // namespace ragbox
