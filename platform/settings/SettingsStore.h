#pragma once
// The engine's persistent store of integer, float and string values by string key, kept in
// a SQLite database. Values are read once at open and served from memory; every write changes
// them at once and is committed, as its own transaction, by a SettingsWriter thread, so a
// frame never waits for the disk or another program's lock (the browser, without threads,
// commits in place and copies to IndexedDB). A write is complete once the writer has
// committed it (flush() waits for it; closing flushes): a killed process loses no
// completed write. A database that cannot be used is set aside (never overwritten) and a
// fresh one takes its place; one that can only be read serves its values and keeps changes in
// memory; a path that cannot be opened at all falls back to a store in memory.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/settings/SettingsWriter.h"
#include "platform/settings/SqliteConnection.h"
#include "platform/settings/SqliteStatement.h"

namespace ragbox {

class Log;

class SettingsStore : public EngineService {
public:
    /// What `open` gives: always a usable store, and a problem text when something was wrong.
    struct OpenResult {
        std::unique_ptr<SettingsStore> store;
        std::string problem;  ///< empty when the database opened cleanly
    };

    /// The path that asks for a store that lives only in memory.
    static constexpr const char* kMemoryPath = ":memory:";

    /// Opens (or creates) the store at `path`; problems are also logged as one error on `log`,
    /// which must outlive the store because later write failures are logged there too.
    static OpenResult open(const std::string& path, Log& log);
    /// An engine's store until the command line gives it the player's: one in memory.
    static std::unique_ptr<SettingsStore> createDefault(Log& log);
    /// `$XDG_DATA_HOME/ragbox/settings.db`, else `$HOME/.local/share/ragbox/settings.db`.
    static std::string defaultPath();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    /// The integer stored under `key`, or `defaultValue` if absent or stored as another type.
    int getInt(const std::string& key, int defaultValue = 0) const;
    /// The float stored under `key`, or `defaultValue` if absent or stored as another type.
    float getFloat(const std::string& key, float defaultValue = 0) const;
    /// The string stored under `key`, or `defaultValue` if absent or stored as another type.
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;
    /// Stores `value` under `key` as an integer, replacing whatever the key held.
    void setInt(const std::string& key, int value);
    /// Stores `value` under `key` as a float (bit-exact, NaN and infinities included).
    void setFloat(const std::string& key, float value);
    /// Stores `value` under `key` as a string (any bytes, zero bytes included).
    void setString(const std::string& key, const std::string& value);
    /// Whether `key` holds a value of any type.
    bool hasKey(const std::string& key) const;
    /// Removes `key`; absent keys are fine.
    void deleteKey(const std::string& key);
    /// Removes every key.
    void deleteAll();
    /// Waits until every write so far is committed (for at most `limit`); true when it is.
    bool flush(std::chrono::milliseconds limit = SettingsWriter::kFlushLimit);
    /// Flushes, then makes every write durable in the database file itself (a write-ahead-log
    /// checkpoint).
    void save();
    /// Flushes, then tells whether the last set or delete reached the database (failures are
    /// also logged). False while the store can only read its file.
    bool lastWriteSucceeded();
    /// Without waiting: false while the store can only read its file or the last change the
    /// writer finished failed (a frame may ask this every time it writes).
    bool writesHealthy() const;
    /// Whether the file could only be opened for reading (changes then last until exit).
    bool readOnly() const { return readOnly_; }
    /// Where the values live: the opened file, or ":memory:" (also after a fallback).
    const std::string& path() const { return path_; }

private:
    // One attempt to open a file: a store, or why not and whether the file's content is at
    // fault (then it is moved aside) rather than the path or a lock (then it is left alone).
    struct Attempt {
        std::unique_ptr<SettingsStore> store;
        std::string fault;
        bool contentFault = false;
    };
    // A stored value as its row holds it: the kind it was stored as and SQLite's value.
    struct Value {
        std::string kind;
        int type = SQLITE_NULL;
        std::int64_t integer = 0;
        double real = 0;
        std::string text;
    };

    SettingsStore(std::string path, Log& log);

    static OpenResult openFile(const std::string& path, Log& log);
    static OpenResult openInMemory(std::string problem, Log& log);
    static OpenResult replaceUnusable(const std::string& path, const std::string& fault,
                                      const std::vector<std::string>& keptCompanions, Log& log);
    static Attempt attempt(const std::string& path, Log& log);
    static Attempt attemptReadOnly(const std::string& path, Log& log);
    static Attempt readFault(const SqliteConnection& connection);
    static Attempt diagnose(SqliteConnection& connection, bool& empty);
    static Attempt checkSchema(SqliteConnection& connection, bool& empty);
    static Attempt checkIntegrity(SqliteConnection& connection);
    static Attempt adopt(SqliteConnection connection, const std::string& path, Log& log);
    static bool createTable(SqliteConnection& connection);
    static bool chooseDurability(SqliteConnection& connection);

    bool loadValues(SqliteConnection& connection);
    const Value* find(const std::string& key, const char* kind) const;
    void store(const std::string& key, Value value, SettingsWriter::Change change);
    void submit(SettingsWriter::Change change);
    void relayMessages() const;

    std::string path_;
    Log& log_;
    std::map<std::string, Value, std::less<>> values_;
    bool readOnly_ = false;
    bool readOnlyReported_ = false;
    /// Null for a store in memory or one that can only read its file.
    std::unique_ptr<SettingsWriter> writer_;
};

}  // namespace ragbox
