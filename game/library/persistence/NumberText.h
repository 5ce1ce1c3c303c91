#pragma once
// The default text form of numbers in log lines and GUI labels.
#include <string>

namespace ragbox {

/// The shortest decimal text that reads back as exactly `value` ("1.5", "0", "1e+20",
/// "inf"), independent of the locale.
std::string numberText(float value);

}  // namespace ragbox
