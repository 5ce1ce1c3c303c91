/*
 * Passes the stored address to the browser helper, along with this behaviour's log for its
 * messages.
 */
#include "game/meta/hyperlink.h"

#include "platform/core/TypeBuilder.h"
#include "platform/web/Browser.h"

namespace ragbox {

void hyperlink::OPEN() {
    Browser::open(Link, log());
}

void hyperlink::describe(TypeBuilder<hyperlink>& t) {
    t.field("Link", &hyperlink::Link).op("OPEN", &hyperlink::OPEN);
}

}  // namespace ragbox
