#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace ragbox {

const std::vector<QualityLevel>& QualitySettings::levels() {
    // The lower levels are for software renderers, the top ones for real hardware. On Mesa's
    // llvmpipe at 1280 x 720 most of a frame is pixel shading, so shadow lookups, resolution
    // and the anti-aliasing pass are what the levels trade.
    static const std::vector<QualityLevel> list = {
        {"Very Low", 0, 0, 1, 0, false, 80, 0.5f, 100, true},
        {"Low", 512, 25, 1, 0, false, 150, 0.75f, 250, true},
        {"Medium", 1024, 40, 1, 0, true, 300, 1.0f, 500, true},
        {"High", 2048, 60, 4, 2, false, 500, 1.0f, 1000, true},
        {"Very High", 2048, 80, 4, 4, false, 800, 1.0f, 2000, true},
        {"Ultra", 4096, 120, 4, 4, true, 1500, 1.0f, 5000, true},
    };
    return list;
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const QualityLevel& l : levels()) out.push_back(l.name);
    return out;
}

std::unique_ptr<QualitySettings> QualitySettings::createDefault(Log&) {
    return std::make_unique<QualitySettings>();
}

bool QualitySettings::setLevel(int index) {
    int clamped = std::clamp(index, 0, int(levels().size()) - 1);
    if (clamped != level_) {
        level_ = clamped;
        ++version_;
    }
    return clamped == index;
}

int QualitySettings::indexOf(const std::string& name) {
    const auto& list = levels();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return int(i);
    }
    return -1;
}

int QualitySettings::defaultLevel() {
    return 2;
}

}  // namespace ragbox
