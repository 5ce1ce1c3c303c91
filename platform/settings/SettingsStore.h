#pragma once
// The engine's persistent store of integer, float and string values by string key, kept in
// a SQLite database. Every write commits on its own, so a killed process loses no write that
// had returned. A database that cannot be used is set aside (never overwritten) and a fresh one
// takes its place; a path that cannot be opened at all falls back to a store in memory.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineService.h"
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
    /// Makes every write durable in the database file itself now (a write-ahead-log checkpoint).
    void save();
    /// Whether the last set or delete reached the database (failures are also logged).
    bool lastWriteSucceeded() const { return lastWriteOk_; }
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

    SettingsStore(SqliteConnection connection, std::string path, Log& log);

    static OpenResult openFile(const std::string& path, Log& log);
    static OpenResult openInMemory(std::string problem, Log& log);
    static OpenResult replaceUnusable(const std::string& path, const std::string& fault,
                                      const std::vector<std::string>& keptCompanions, Log& log);
    static Attempt attempt(const std::string& path, Log& log);
    static Attempt readFault(const SqliteConnection& connection);
    static Attempt diagnose(SqliteConnection& connection, bool& empty);
    static Attempt checkIntegrity(SqliteConnection& connection);
    static Attempt adopt(SqliteConnection connection, const std::string& path, Log& log);
    static bool createTable(SqliteConnection& connection);

    bool statementsReady() const;
    std::string firstStatementError() const;
    bool chooseDurability();
    int findValue(const std::string& key, const char* kind) const;
    bool bindUpsert(const std::string& key, const char* kind);
    void finishWrite(SqliteStatement& statement, const std::string& action, bool bound);
    void logReadFailure(const std::string& key) const;

    SqliteConnection connection_;
    std::string path_;
    Log& log_;
    bool lastWriteOk_ = true;
    // Declared after the connection so that they are finalised before it closes.
    mutable SqliteStatement select_;
    mutable SqliteStatement exists_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
};

}  // namespace ragbox
