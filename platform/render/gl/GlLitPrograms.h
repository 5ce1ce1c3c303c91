#pragma once
// The lit programs, one per combination of LitFeatures, each compiled the first time a frame
// needs it. A frame chooses its shadow lookups and whether point lights shine; each draw then
// takes the solid or the cut-out program of that choice.
#include <array>
#include <memory>

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlShaders.h"

namespace ragbox {

class GlLitPrograms {
public:
    /// Chooses the programs of the following draws: `shadowLookups` 0 (no shadows), 1 or 4.
    void select(int shadowLookups, bool pointLights);
    /// The chosen program, with or without cut-out; compiles it if no frame used it yet
    /// (throws std::runtime_error when the driver refuses it).
    GlProgram& get(bool cutOut);
    /// Both chosen programs, for setting the frame's uniforms on.
    std::array<GlProgram*, 2> selected() { return {&get(false), &get(true)}; }

private:
    static constexpr int kShadowVariants = 3;
    static constexpr int kCount = kShadowVariants * 2 * 2;
    static int slot(const shaders::LitFeatures& features);

    shaders::LitFeatures chosen_;
    std::array<std::unique_ptr<GlProgram>, kCount> programs_;
};

}  // namespace ragbox
