#pragma once
// A plain SQLite connection for tests that need a second party on a database file: one that
// builds a foreign layout, holds a lock, adds a trigger or drops the table under the store.
#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace ragbox::test {

class RawDatabase {
public:
    explicit RawDatabase(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + path + ": " + sqlite3_errmsg(db_));
        }
    }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    ~RawDatabase() { sqlite3_close(db_); }

    /// Runs constant test SQL; throws with SQLite's message on failure.
    void run(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = message ? message : "unknown error";
            sqlite3_free(message);
            throw std::runtime_error(std::string(sql) + ": " + text);
        }
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace ragbox::test
