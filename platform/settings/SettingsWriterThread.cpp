// The desktop's writer: a thread of its own applies the queued changes, so a frame never
// waits for the disk or for another program's lock. (The browser's writer is
// SettingsWriterWeb.cpp.)
#include <utility>

#include "platform/settings/SettingsWriter.h"

namespace ragbox {

void SettingsWriter::start() {
    thread_ = std::thread([this] { run(); });
}

std::size_t SettingsWriter::stop() {
    flush(kFlushLimit);
    std::size_t lost = 0;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        lost = queue_.size();
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
    return lost;
}

void SettingsWriter::push(Change change) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(change));
    }
    wake_.notify_one();
}

bool SettingsWriter::flush(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [this] { return queue_.empty() && !busy_; });
}

// Takes the oldest change, applies it outside the lock, and removes it only once it is
// stored or has failed for good, so that a change waiting for a lock keeps its place.
void SettingsWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        busy_ = true;
        const Change change = queue_.front();
        lock.unlock();
        const Outcome outcome = apply(change);
        lock.lock();
        if (outcome == Outcome::Retry) {
            wake_.wait_for(lock, kRetryPause, [this] { return stopping_; });
            continue;
        }
        settleFront(outcome);
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace ragbox
