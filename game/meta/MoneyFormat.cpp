#include "game/meta/MoneyFormat.h"

#include <cmath>
#include <cstdio>

namespace ragbox {

std::string paddedWhole(float value, int digits) {
    // Through double and "%.0f" so that balances beyond the range of long still print.
    const double rounded = std::round(static_cast<double>(value));
    if (!std::isfinite(rounded)) return std::isnan(rounded) ? "NaN" : rounded < 0 ? "-inf" : "inf";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(rounded));
    std::string figures = buffer;
    if (static_cast<int>(figures.size()) < digits) figures.insert(0, digits - figures.size(), '0');
    return rounded < 0 ? "-" + figures : figures;
}

}  // namespace ragbox
