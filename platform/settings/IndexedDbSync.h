#pragma once
// In the browser the settings database lives in emscripten's file system, in memory; the
// page mounts the data folder on IndexedDB (web/ragbox-pre.js) and this copies it there.
// Every completed write asks for a copy, so a reload or a closed tab loses nothing that was
// written more than a moment before. Copies never overlap: a request during one is served by
// one more copy right after it.
namespace ragbox {

class IndexedDbSync {
public:
    /// Starts copying the data folder to IndexedDB (returns at once).
    static void requestCopy();
};

}  // namespace ragbox
