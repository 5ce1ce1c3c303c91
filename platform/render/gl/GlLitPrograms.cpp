/*
 * Holds the lit shader programs in a fixed table and compiles an entry when it is first asked for.
 * The frame's half of the key is stored by select and stays until the next select, while get adds
 * the surface's half.
 */
#include "platform/render/gl/GlLitPrograms.h"

#include <string>

namespace ragbox {

void GlLitPrograms::select(int shadowLookups, bool pointLights) {
    // Rounds down to a supported count: 3 becomes 1, 6 becomes 4, a negative number 0.
    chosen_.shadowLookups = shadowLookups >= 4 ? 4 : shadowLookups > 0 ? 1 : 0;
    chosen_.pointLights = pointLights;
}

GlProgram& GlLitPrograms::get(bool cutOut, bool glossy) {
    shaders::LitFeatures features = chosen_;
    features.cutOut = cutOut;
    features.glossy = glossy;
    std::unique_ptr<GlProgram>& program = programs_[size_t(slot(features))];
    if (!program) {
        std::string name = "lit (" + std::to_string(features.shadowLookups) + " shadow lookups" +
                           (features.pointLights ? ", point lights" : "") +
                           (cutOut ? ", cut-out" : "") + (glossy ? ", glossy" : "") + ")";
        // If this throws, the table entry stays empty and the next request tries again.
        program = std::make_unique<GlProgram>(name.c_str(), shaders::litVertex(features).c_str(),
                                              shaders::litFragment(features).c_str());
    }
    return *program;
}

// Packs the features into a unique index. Four lookups with point lights on a solid, glossy
// surface give ((2 * 2 + 1) * 2 + 0) * 2 + 1 = 21; the highest is 23, the last entry of the table.
int GlLitPrograms::slot(const shaders::LitFeatures& features) {
    int shadows = features.shadowLookups == 0 ? 0 : features.shadowLookups == 1 ? 1 : 2;
    return ((shadows * 2 + (features.pointLights ? 1 : 0)) * 2 + (features.cutOut ? 1 : 0)) * 2 +
           (features.glossy ? 1 : 0);
}

}  // namespace ragbox
