#pragma once
// Stores a 3-vector or a rotation under one settings key as one string value.
//
// Stored form: the components as decimal numbers joined by '|', "x|y|z" for a vector and
// "x|y|z|w" for a rotation, e.g. "1|-0.5|2.25". Each number is the shortest text that reads
// back to the identical float ("inf", "-inf" and "nan" included), written and read without
// regard to the locale. Any other text (wrong count, spaces, signs like "+1", trailing
// characters, numbers out of float range) is malformed and reads as the caller's default.
#include <span>
#include <string>
#include <string_view>

#include "platform/math/Types.h"
#include "platform/settings/SettingsStore.h"

namespace ragbox {

class SettingsArray {
public:
    /// Stores `value` under `key`; false if the store could not write it.
    static bool setVector3(SettingsStore& store, const std::string& key, const Vector3& value);
    /// The vector under `key`, or `defaultValue` if the key is missing or malformed.
    static Vector3 getVector3(const SettingsStore& store, const std::string& key,
                              const Vector3& defaultValue = Vector3(0.0f));
    /// Stores `value` under `key` (components as given, not normalised); false on failure.
    static bool setQuaternion(SettingsStore& store, const std::string& key,
                              const Quaternion& value);
    /// The rotation under `key`, or `defaultValue` (identity unless given) if missing or malformed.
    static Quaternion getQuaternion(const SettingsStore& store, const std::string& key,
                                    const Quaternion& defaultValue = kIdentityRotation);

    /// The stored form of `components`.
    static std::string encode(std::span<const float> components);
    /// Reads exactly `components.size()` numbers from `text`; false (output unspecified) if
    /// the text is not in the stored form.
    static bool decode(std::string_view text, std::span<float> components);

private:
    static bool decodeNumber(std::string_view text, float& number);
};

}  // namespace ragbox
