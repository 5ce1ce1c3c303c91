#pragma once
// The first-run screen: the player types a profile name (always lower case) and accepts the
// terms. The name and the acceptance ("Name", "License") persist, so a later start with both
// stored hides the screen at once and shows the intro. The two reserved names need the
// developer access code, through the developer-login button.
#include <optional>
#include <string>

#include "game/meta/DeveloperAccessCode.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace ragbox {

class Agreement : public Behaviour {
public:
    static constexpr const char* kNameKey = "Name";
    static constexpr const char* kLicenseKey = "License";
    /// The reserved developer name; it also earns the VIP marker.
    static constexpr const char* kDeveloperName = "marvodorsk";
    /// The reserved studio name.
    static constexpr const char* kStudioName = "k9vlore";

    /// 1 when the terms are accepted, else 0.
    int Agree = 0;
    /// Shown once the terms are accepted.
    Ref<GameObject> Intro;
    /// The profile name.
    std::string NameTag;
    /// Where the name is typed.
    Ref<InputField> NameField;
    /// Where the developer access code is typed.
    Ref<InputField> PasswordField;
    /// The ordinary confirm button.
    Ref<GameObject> ConfirmButton;
    /// The developer-login button.
    Ref<GameObject> LoginMarvoDorsk;
    /// Shows the stored name.
    Ref<Text> Welcome;
    /// VIP marker, shown for the reserved developer name.
    Ref<GameObject> VIP;

    void onStart() override;
    void onFrame() override;
    /// Stores a non-empty typed name and accepts the terms.
    void UpdateName();
    /// With the developer access code typed, stores the (reserved) name and accepts.
    void LoginMarvo();
    /// Accepts the terms and runs the start step again.
    void Agreed();
    static void describe(TypeBuilder<Agreement>& t);

    /// Whether `name` is one of the two reserved profile names.
    static bool isReserved(const std::string& name);

private:
    void showProfile();
    void storeName(const std::string& name);
    const DeveloperAccessCode& accessCode();

    // Never a registered field: no state dump or inspector may show it.
    std::optional<DeveloperAccessCode> accessCode_;
};

}  // namespace ragbox
