/*
 * Reads and writes the player's choices with their limits applied. Values are checked on reading
 * as well as on writing, since the store may hold something the setters did not put there. Nothing
 * is cached, so each read goes to the store.
 */
#include "platform/settings/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/settings/SettingsStore.h"

namespace ragbox {
namespace {

// The finite test comes first because std::clamp would pass NaN through. A field of view of 200
// becomes 110, while infinity becomes the default 60.
float clampedOr(float value, float low, float high, float otherwise) {
    return std::isfinite(value) ? std::clamp(value, low, high) : otherwise;
}

}  // namespace

float PlayerSettings::fieldOfView(const SettingsStore& store) {
    return clampedOr(store.getFloat(kFieldOfView, kDefaultFieldOfView), kMinFieldOfView,
                     kMaxFieldOfView, kDefaultFieldOfView);
}

float PlayerSettings::lookSpeed(const SettingsStore& store, const char* key) {
    return clampedOr(store.getFloat(key, 1), kMinLookSpeed, kMaxLookSpeed, 1);
}

bool PlayerSettings::flag(const SettingsStore& store, const char* key, bool otherwise) {
    return store.getInt(key, otherwise ? 1 : 0) != 0;
}

GoreLevel PlayerSettings::gore(const SettingsStore& store) {
    int level = store.getInt(kGore, 0);
    // An unknown level reads as Full instead of the nearest one: a stored 3 gives Full, whereas
    // setGore would turn 3 into NoBlood.
    return level >= 0 && level <= 2 ? static_cast<GoreLevel>(level) : GoreLevel::Full;
}

int PlayerSettings::windowSizeIndex(const SettingsStore& store) {
    const std::string stored = store.getString(kWindowSize);
    for (int i = 0; i < 3; ++i) {
        // The text must match exactly: "1280x720" gives 0, "1280 x 720" gives -1.
        if (stored ==
            std::to_string(kWindowSizes[i][0]) + "x" + std::to_string(kWindowSizes[i][1])) {
            return i;
        }
    }
    return -1;
}

bool PlayerSettings::windowSize(const SettingsStore& store, int& width, int& height) {
    const int index = windowSizeIndex(store);
    // On failure width and height keep the caller's values.
    if (index < 0) return false;
    width = kWindowSizes[index][0];
    height = kWindowSizes[index][1];
    return true;
}

void PlayerSettings::setWindowSize(SettingsStore& store, int index) {
    // The 3 is the row count of kWindowSizes, here and in windowSizeIndex, and has to change with
    // it.
    if (index < 0 || index >= 3) return;
    store.setString(kWindowSize, std::to_string(kWindowSizes[index][0]) + "x" +
                                     std::to_string(kWindowSizes[index][1]));
}

void PlayerSettings::setFieldOfView(SettingsStore& store, float degrees) {
    store.setFloat(kFieldOfView,
                   clampedOr(degrees, kMinFieldOfView, kMaxFieldOfView, kDefaultFieldOfView));
}

void PlayerSettings::setLookSpeed(SettingsStore& store, const char* key, float factor) {
    store.setFloat(key, clampedOr(factor, kMinLookSpeed, kMaxLookSpeed, 1));
}

void PlayerSettings::setGore(SettingsStore& store, int level) {
    store.setInt(kGore, std::clamp(level, 0, 2));
}

}  // namespace ragbox
