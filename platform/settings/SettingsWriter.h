#pragma once
// The settings store's writes, run on a thread of their own so that a frame never waits for
// the database: while another program holds its lock, or the disk is slow, writes queue here
// and are retried in order until they are stored. A write is complete once this thread has
// committed it; flush() waits for that, and closing flushes (for a bounded time, after which
// what is left is reported as lost).
//
// The browser has no threads for it (the web build is compiled without them) and no other
// program shares its database, so there each write is committed in place and the data folder
// is then copied to IndexedDB (SettingsWriterWeb.cpp); a write that must be retried keeps its
// place and is tried again with the next write or flush. The desktop's thread is in
// SettingsWriterThread.cpp; what both share is in SettingsWriter.cpp.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/settings/SqliteConnection.h"
#include "platform/settings/SqliteStatement.h"

namespace ragbox {

class SettingsWriter {
public:
    /// One change to the table: a value stored under a key, a key deleted, every key
    /// deleted, or the write-ahead log copied into the file.
    struct Change {
        enum class Kind { Store, Delete, DeleteAll, Checkpoint } kind = Kind::Store;
        std::string key;
        const char* valueKind = "";  ///< "int", "float" or "string"
        enum class Value { Integer, Real, Null, Text } value = Value::Null;
        std::int64_t integer = 0;
        double real = 0;
        std::string text;
    };

    /// Takes over `connection` (no other thread may use it from now on); `path` names the
    /// file in messages on `log`, which must outlive the writer.
    SettingsWriter(SqliteConnection connection, std::string path, Log& log);
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    /// Queues `change`; returns at once.
    void push(Change change);
    /// Waits until every queued change is stored, or `limit` has passed; true when stored.
    bool flush(std::chrono::milliseconds limit = kFlushLimit);
    /// Whether the last change that was finished reached the database.
    bool lastChangeStored() const;
    /// Messages the thread has for the log since the last call; the log is not shared with
    /// the thread, so the store relays them from the main thread.
    std::vector<Log::Line> takeMessages();

    /// How long closing waits for queued changes before reporting them lost.
    static constexpr std::chrono::milliseconds kFlushLimit{5000};
    /// How long one attempt waits for another program's lock; then the change is retried.
    static constexpr int kBusyTimeoutMs = 50;
    static constexpr std::chrono::milliseconds kRetryPause{100};

private:
    enum class Outcome { Stored, Retry, Failed };

    // The backend's own part: starting, stopping (returns how many changes were left
    // unstored and drops them), and the desktop's thread or the browser's in-place writes.
    void start();
    std::size_t stop();
    void run();
    void writeQueued();
    // With mutex_ held: the front change is done with `outcome` (not a retry).
    void settleFront(Outcome outcome);
    Outcome apply(const Change& change);
    Outcome step(SqliteStatement& statement);
    bool bindStore(const Change& change);
    void noteRetry(const Change& change);
    void noteFailure(const Change& change);
    void say(Log::Level level, std::string text);
    std::string describe(const Change& change) const;

    SqliteConnection connection_;
    std::string path_;
    Log& log_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Change> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    bool lastStored_ = true;
    bool waitingReported_ = false;
    std::vector<Log::Line> messages_;
    std::thread thread_;
};

}  // namespace ragbox
