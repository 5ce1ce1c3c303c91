#pragma once
// A link button: opens its address in the system's web browser. Only http and https
// addresses are opened, by the desktop's opener with no shell (anything else is logged).
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace ragbox {

class hyperlink : public Behaviour {
public:
    /// The web address.
    std::string Link;

    /// Opens Link in the browser.
    void OPEN();
    static void describe(TypeBuilder<hyperlink>& t);
};

}  // namespace ragbox
