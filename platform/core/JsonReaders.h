#pragma once
// Small readers for files of our own JSON formats (animation controllers and clips, input
// bindings); each fails through the load context, so every message names the file and the
// JSON pointer of the bad value.
#include <initializer_list>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/LoadContext.h"

namespace ragbox::jsonread {

/// Fails unless `j` is an object whose members are all in `allowed`.
void checkObject(const Json& j, std::initializer_list<const char*> allowed, LoadContext& ctx);
/// The member `name` of an object, failing when it is missing.
const Json& required(const Json& j, const char* name, LoadContext& ctx);
/// A number (member `name` of `j`), or `fallback` when the member is absent.
float number(const Json& j, const char* name, float fallback, LoadContext& ctx);
/// A bool member, or `fallback` when it is absent.
bool boolean(const Json& j, const char* name, bool fallback, LoadContext& ctx);
/// A string member, failing when it is missing or not a string.
std::string text(const Json& j, const char* name, LoadContext& ctx);

}  // namespace ragbox::jsonread
