#pragma once
// Shows the stored profile name (with the VIP marker for the developer name) and offers the
// data reset that wipes every stored value.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Text.h"

namespace ragbox {

class accountloader : public Behaviour {
public:
    /// Shows the stored name.
    Ref<Text> nameTag;
    /// Set when the stored name is the reserved developer name.
    bool VIP = false;
    /// The VIP marker.
    Ref<GameObject> VIPsign;

    void onStart() override;
    /// Deletes every key of the settings store; values already loaded stay as they are.
    void clearData();
    static void describe(TypeBuilder<accountloader>& t);
};

}  // namespace ragbox
