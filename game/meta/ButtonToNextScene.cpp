#include "game/meta/ButtonToNextScene.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"

namespace ragbox {

void ButtonToNextScene::onCreate() {
    auto* button = gameObject().getComponent<Button>();
    if (!button) {
        log().error("ButtonToNextScene on '" + gameObject().path() + "': no Button on the object");
        return;
    }
    // A code listener, not a wired one: copies of the object wire their own at creation
    // instead of inheriting this one, and a destroyed behaviour is simply skipped.
    Ref<ButtonToNextScene> self(this);
    button->onClick.addListener([self](const Arg&) {
        if (ButtonToNextScene* target = self.get()) target->LoadScene();
    });
}

void ButtonToNextScene::LoadScene() {
    engine().requestSceneLoad(sceneName);
}

void ButtonToNextScene::describe(TypeBuilder<ButtonToNextScene>& t) {
    t.field("sceneName", &ButtonToNextScene::sceneName)
        .op("LoadScene", &ButtonToNextScene::LoadScene);
}

}  // namespace ragbox
