#include "game/meta/QualityChanger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/QualitySettings.h"

namespace ragbox {

void QualityChanger::ChangeQuality() {
    if (QualitySettings::setLevel(QualityLevel)) return;
    log().error("QualityChanger on '" + gameObject().path() + "': QualityLevel " + std::to_string(QualityLevel) +
                " is not a level (0 to " + std::to_string(QualitySettings::levels().size() - 1) +
                "); using level " + std::to_string(QualitySettings::level()));
}

void QualityChanger::describe(TypeBuilder<QualityChanger>& t) {
    t.field("QualityLevel", &QualityChanger::QualityLevel).op("ChangeQuality", &QualityChanger::ChangeQuality);
}

}  // namespace ragbox
