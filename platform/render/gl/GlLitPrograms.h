#pragma once
// The lit programs, one per combination of LitFeatures, each compiled the first time a frame
// needs it. A frame chooses its shadow lookups and whether point lights shine; each draw then
// takes the program of that choice for its surface: solid or cut-out, matte or glossy.
#include <array>
#include <memory>

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShaders.h"

namespace ragbox {

class GlLitPrograms {
public:
    /// Chooses the programs of the following draws: `shadowLookups` 0 (no shadows), 1 or 4.
    void select(int shadowLookups, bool pointLights);
    /// The chosen program for a surface; compiles it if no frame used it yet (throws
    /// std::runtime_error when the driver refuses it).
    GlProgram& get(bool cutOut, bool glossy);
    /// The chosen programs for every kind of surface, for setting the frame's uniforms on.
    std::array<GlProgram*, 4> selected() {
        return {&get(false, false), &get(true, false), &get(false, true), &get(true, true)};
    }

private:
    static constexpr int kShadowVariants = 3;
    static constexpr int kCount = kShadowVariants * 2 * 2 * 2;
    static int slot(const shaders::LitFeatures& features);

    shaders::LitFeatures chosen_;
    std::array<std::unique_ptr<GlProgram>, kCount> programs_;
};

}  // namespace ragbox
