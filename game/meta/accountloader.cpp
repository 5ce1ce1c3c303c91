/*
 * Reads the profile name from the settings store at start, shows it, and turns the VIP marker on
 * only for an exact match.
 */
#include "game/meta/accountloader.h"

#include "game/meta/Agreement.h"
#include "platform/core/TypeBuilder.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

void accountloader::onStart() {
    const std::string name = settings().getString(Agreement::kNameKey, "");
    require(nameTag, "nameTag").text = name;
    // Any other name leaves here, so VIPsign need only be set where the developer name can occur.
    if (name != Agreement::kDeveloperName) return;
    VIP = true;
    require(VIPsign, "VIPsign").setActive(true);
}

void accountloader::clearData() {
    settings().deleteAll();
    settings().save();
}

void accountloader::describe(TypeBuilder<accountloader>& t) {
    t.field("nameTag", &accountloader::nameTag)
        .field("VIP", &accountloader::VIP)
        .field("VIPsign", &accountloader::VIPsign)
        .op("clearData", &accountloader::clearData);
}

}  // namespace ragbox
