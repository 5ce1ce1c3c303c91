// The browser's writer: the web build has no threads and no other program shares the
// database, so each change is committed in place, in order, and the data folder is then
// copied to IndexedDB, where a reload or a closed tab finds it. A change that must be
// retried (a passing I/O error of the in-memory file system) keeps its place and is tried
// again with the next change or flush. (The desktop's writer is SettingsWriterThread.cpp.)
#ifdef __EMSCRIPTEN__
#include <utility>

#include "platform/settings/IndexedDbSync.h"
#include "platform/settings/SettingsWriter.h"

namespace ragbox {

void SettingsWriter::start() {}

std::size_t SettingsWriter::stop() {
    writeQueued();
    std::lock_guard lock(mutex_);
    const std::size_t lost = queue_.size();
    queue_.clear();
    return lost;
}

void SettingsWriter::push(Change change) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(change));
    }
    writeQueued();
}

bool SettingsWriter::flush(std::chrono::milliseconds) {
    writeQueued();
    std::lock_guard lock(mutex_);
    return queue_.empty();
}

// apply() reports through the lock, so it runs outside it, as on the writer thread.
void SettingsWriter::writeQueued() {
    bool stored = false;
    std::unique_lock lock(mutex_);
    while (!queue_.empty()) {
        const Change change = queue_.front();
        lock.unlock();
        const Outcome outcome = apply(change);
        lock.lock();
        if (outcome == Outcome::Retry) break;
        stored = stored || outcome == Outcome::Stored;
        settleFront(outcome);
    }
    lock.unlock();
    if (stored) IndexedDbSync::requestCopy();
}

}  // namespace ragbox
#endif
