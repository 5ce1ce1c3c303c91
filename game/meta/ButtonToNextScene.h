#pragma once
// A button that loads a scene by name: at creation it listens to the click of the button on
// its own object.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class ButtonToNextScene : public Behaviour {
public:
    /// Scene to load.
    std::string sceneName;

    void onCreate() override;
    /// Requests loading sceneName at the end of the frame.
    void LoadScene();
    static void describe(TypeBuilder<ButtonToNextScene>& t);
};

}  // namespace ragbox
