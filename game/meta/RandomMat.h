#pragma once
// Gives one renderer a random material from a list at start.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace ragbox {

class RandomMat : public Behaviour {
public:
    /// Materials to choose from.
    std::vector<std::shared_ptr<Material>> Mat;
    /// The renderer that gets one.
    Ref<Renderer> OBJ;
    /// Chosen index into Mat.
    int outFitNum = 0;

    void onStart() override;
    static void describe(TypeBuilder<RandomMat>& t);
};

}  // namespace ragbox
