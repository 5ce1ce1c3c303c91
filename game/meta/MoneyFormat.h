#pragma once
// The shop's money texts: a value rounded to a whole number (halves away from zero) and
// zero-padded to a least number of digits, with a minus sign before negative amounts.
#include <string>

namespace ragbox {

/// `value` rounded and padded to at least `digits` digits: 1234.6 with 6 digits is "001235",
/// -3 is "-000003". A value that rounds to zero shows no sign.
std::string paddedWhole(float value, int digits);

}  // namespace ragbox
