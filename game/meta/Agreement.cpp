/*
 * Runs the first-run screen from two stored values, the profile name and the acceptance. Each
 * frame the typed name decides which of the two login buttons shows. Both ways of confirming store
 * the name first and then accept, and accepting reads the profile back from the settings store, so
 * that order matters: with no stored name the acceptance is dropped again.
 */
#include "game/meta/Agreement.h"

#include "game/library/spawning/ReportMissing.h"
#include "platform/core/Engine.h"
#include "platform/core/TextCase.h"
#include "platform/core/TypeBuilder.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

bool Agreement::isReserved(const std::string& name) {
    return name == kDeveloperName || name == kStudioName;
}

void Agreement::onStart() {
    showProfile();
}

void Agreement::showProfile() {
    NameTag = settings().getString(kNameKey, "");
    Agree = settings().getInt(kLicenseKey, 0);
    require(Welcome, "Welcome").text = NameTag;
    // An acceptance without a name does not count.
    if (NameTag.empty()) Agree = 0;
    // Comes before the acceptance check, so the marker shows even while the terms are still open.
    if (NameTag == kDeveloperName) require(VIP, "VIP").setActive(true);
    if (Agree != 1) return;
    // Intro is required before this object is hidden, so a missing Intro leaves the screen up.
    require(Intro, "Intro").setActive(true);
    gameObject().setActive(false);
}

void Agreement::onFrame() {
    InputField& field = require(NameField, "NameField");
    const std::string lower = lowerCase(field.text());
    // Written back only when lowering changed something, so the field is not set again every
    // frame.
    if (lower != field.text()) field.setText(lower);
    GameObject& confirm = require(ConfirmButton, "ConfirmButton");
    GameObject& developerLogin = require(LoginMarvoDorsk, "LoginMarvoDorsk");
    const bool reserved = isReserved(lower);
    // An empty field shows neither button, a reserved name only the developer login, and any other
    // name only the confirm button.
    confirm.setActive(!reserved && !lower.empty());
    developerLogin.setActive(reserved);
}

void Agreement::UpdateName() {
    reportMissing(*this, [this] {
        const std::string& typed = require(NameField, "NameField").text();
        if (typed.empty()) return;
        storeName(typed);
        Agreed();
    });
}

void Agreement::LoginMarvo() {
    reportMissing(*this, [this] {
        InputField& password = require(PasswordField, "PasswordField");
        if (!accessCode().matches(password.text())) return;
        // The code is not left behind in the field, where state dumps would show it.
        password.setTextWithoutNotify("");
        storeName(require(NameField, "NameField").text());
        Agreed();
    });
}

void Agreement::storeName(const std::string& name) {
    NameTag = name;
    settings().setString(kNameKey, NameTag);
}

void Agreement::Agreed() {
    Agree = 1;
    // Stored before showProfile(), which reads the value back; a missing reference there does not
    // lose the acceptance.
    settings().setInt(kLicenseKey, 1);
    reportMissing(*this, [this] { showProfile(); });
}

const DeveloperAccessCode& Agreement::accessCode() {
    // Loaded on first use and kept for the life of this behaviour.
    if (!accessCode_) accessCode_ = DeveloperAccessCode::load(engine().assetRoot(), log());
    return *accessCode_;
}

void Agreement::describe(TypeBuilder<Agreement>& t) {
    t.field("Agree", &Agreement::Agree)
        .field("Intro", &Agreement::Intro)
        .field("NameTag", &Agreement::NameTag)
        .field("NameField", &Agreement::NameField)
        .field("PasswordField", &Agreement::PasswordField)
        .field("ConfirmButton", &Agreement::ConfirmButton)
        .field("LoginMarvoDorsk", &Agreement::LoginMarvoDorsk)
        .field("Welcome", &Agreement::Welcome)
        .field("VIP", &Agreement::VIP)
        .op("UpdateName", &Agreement::UpdateName)
        .op("LoginMarvo", &Agreement::LoginMarvo)
        .op("Agreed", &Agreement::Agreed);
}

}  // namespace ragbox
