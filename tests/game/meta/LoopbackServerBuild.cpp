// The web tests' loopback server, built into this program too: the custom skin downloads its
// picture from it.
#include "tests/platform/web/LoopbackServer.cpp"
