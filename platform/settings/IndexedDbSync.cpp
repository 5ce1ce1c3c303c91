#ifdef __EMSCRIPTEN__
#include "platform/settings/IndexedDbSync.h"

#include <emscripten.h>

namespace ragbox {
namespace {

// Module.ragboxStorage.pending counts copies asked for and not yet finished, so a page (or
// the browser test) can wait until everything written is in IndexedDB.
// The JavaScript below is left as written.
// clang-format off
EM_JS(void, copyDataFolder, (), {
    const storage = Module.ragboxStorage;
    if (!storage || !storage.mounted) return;
    storage.pending++;
    if (storage.busy) {
        storage.again = true;
        return;
    }
    const run = () => {
        storage.busy = true;
        const covered = storage.pending;
        FS.syncfs(false, (error) => {
            storage.busy = false;
            if (error) console.error("ragbox: cannot copy the settings to IndexedDB: " + error);
            storage.pending -= covered;
            if (storage.again) {
                storage.again = false;
                run();
            }
        });
    };
    run();
});
// clang-format on

}  // namespace

void IndexedDbSync::requestCopy() {
    copyDataFolder();
}

}  // namespace ragbox
#endif
