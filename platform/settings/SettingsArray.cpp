/*
 * Stores vectors and quaternions as one string of numbers joined by a separator. Setters go
 * through encode, getters through decode, which accepts a text only if it holds exactly the
 * expected count of numbers; otherwise the caller's default is returned whole, never mixed with
 * stored parts.
 */
#include "platform/settings/SettingsArray.h"

#include <array>
#include <charconv>

#include "platform/core/NumberChars.h"

namespace ragbox {
namespace {

constexpr char kSeparator = '|';
// Longest float text from to_chars ("-1.1754942e-38") with room to spare.
constexpr size_t kMaxNumberLength = 32;

}  // namespace

bool SettingsArray::setVector3(SettingsStore& store, const std::string& key, const Vector3& value) {
    const std::array<float, 3> components{value.x, value.y, value.z};
    store.setString(key, encode(components));
    // Asked after the write, so that the answer can take this write into account.
    return store.writesHealthy();
}

Vector3 SettingsArray::getVector3(const SettingsStore& store, const std::string& key,
                                  const Vector3& defaultValue) {
    std::array<float, 3> c{};
    if (!decode(store.getString(key), c)) return defaultValue;
    return Vector3(c[0], c[1], c[2]);
}

bool SettingsArray::setQuaternion(SettingsStore& store, const std::string& key,
                                  const Quaternion& value) {
    // Stored as x, y, z, w; getQuaternion depends on this order.
    const std::array<float, 4> components{value.x, value.y, value.z, value.w};
    store.setString(key, encode(components));
    return store.writesHealthy();
}

Quaternion SettingsArray::getQuaternion(const SettingsStore& store, const std::string& key,
                                        const Quaternion& defaultValue) {
    std::array<float, 4> c{};
    if (!decode(store.getString(key), c)) return defaultValue;
    return Quaternion(c[3], c[0], c[1], c[2]);  // glm takes w first
}

std::string SettingsArray::encode(std::span<const float> components) {
    std::string text;
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0) text += kSeparator;
        char buffer[kMaxNumberLength];
        const auto result = toChars(buffer, buffer + sizeof buffer, components[i]);
        // Only the part up to result.ptr was written; the rest of the buffer is uninitialised.
        text.append(buffer, result.ptr);
    }
    return text;
}

// "1|2.5|-3" fills three components. "1|2" fails for lack of a second separator, and "1|2|3|4"
// because the last component takes all the remaining "3|4". Components before a failure are
// already overwritten, so callers decode into a local array.
bool SettingsArray::decode(std::string_view text, std::span<float> components) {
    for (size_t i = 0; i < components.size(); ++i) {
        const size_t end = i + 1 < components.size() ? text.find(kSeparator) : text.size();
        if (end == std::string_view::npos || !decodeNumber(text.substr(0, end), components[i])) {
            return false;
        }
        text.remove_prefix(i + 1 < components.size() ? end + 1 : end);
    }
    return text.empty();
}

bool SettingsArray::decodeNumber(std::string_view text, float& number) {
    const char* end = text.data() + text.size();
    const auto result = fromChars(text.data(), end, number);
    // The parse must reach the end of the text, so "1.5x" is refused instead of read as 1.5.
    return result.ec == std::errc() && result.ptr == end && !text.empty();
}

}  // namespace ragbox
