#pragma once
// Gives a human a random look at start: one eye material for both eyes and one outfit.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace ragbox {

class RandomSkin : public Behaviour {
public:
    /// Eye materials to choose from.
    std::vector<std::shared_ptr<Material>> iris;
    /// Outfit materials to choose from.
    std::vector<std::shared_ptr<Material>> outFit;
    /// The two eyes.
    Ref<Renderer> iris1, iris2;
    /// The body that wears the outfit.
    Ref<Renderer> outFit1;
    /// Chosen index into iris.
    int irisNum = 0;
    /// Chosen index into outFit.
    int outFitNum = 0;

    void onStart() override;
    static void describe(TypeBuilder<RandomSkin>& t);
};

}  // namespace ragbox
