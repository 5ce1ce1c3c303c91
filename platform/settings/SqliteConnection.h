#pragma once
// Owns one SQLite connection. Only constant SQL text goes through `execute`; anything that
// carries outside data goes through SqliteStatement with bound parameters.
#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace ragbox {

class SqliteConnection {
public:
    /// Opens the database at `path` for reading and writing, creating the file if missing,
    /// or only for reading when `readOnly`. The file's schema is not trusted: triggers and
    /// views are off, and so are functions with side effects inside the schema.
    static SqliteConnection open(const std::string& path, bool readOnly = false);

    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    /// Whether the connection is usable; when not, `errorMessage()` says why.
    bool isOpen() const { return db_ != nullptr; }
    /// The raw handle, for preparing statements.
    sqlite3* handle() const { return db_; }
    /// Runs constant SQL text (pragmas, schema); returns false on failure.
    bool execute(const char* sql);
    /// Runs a constant single-value query such as `PRAGMA journal_mode=WAL`; empty on failure.
    std::string queryText(const char* sql);
    /// The message of the last failure on this connection (or of the failed open).
    std::string errorMessage() const;
    /// The primary result code of the last failure (SQLITE_CORRUPT, SQLITE_NOTADB, ...).
    int errorCode() const;
    /// True if SQLite could only open the file for reading.
    bool isReadOnly() const;
    /// How long a statement waits for another process's lock before failing with SQLITE_BUSY.
    void setBusyTimeout(int milliseconds);
    /// Whether closing copies the write-ahead log into the file; off while a file is in doubt.
    void setCheckpointOnClose(bool checkpoint);
    /// Copies the write-ahead log into the database file and syncs it; false on failure.
    bool checkpoint();
    /// While it lives, whatever runs on the connection is interrupted once `milliseconds`
    /// have passed (the statement fails with SQLITE_INTERRUPT).
    class TimeLimit {
    public:
        TimeLimit(SqliteConnection& connection, int milliseconds);
        ~TimeLimit() { connection_.deadline_ = 0; }
        TimeLimit(const TimeLimit&) = delete;
        TimeLimit& operator=(const TimeLimit&) = delete;

    private:
        SqliteConnection& connection_;
    };

private:
    explicit SqliteConnection(sqlite3* db) : db_(db) {}
    void close();
    void distrustSchema();
    static int pastDeadline(void* connection);

    sqlite3* db_ = nullptr;
    std::string openError_;
    /// steady_clock ticks after which statements are interrupted (0: no limit).
    std::int64_t deadline_ = 0;
};

}  // namespace ragbox
