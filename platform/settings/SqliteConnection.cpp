/*
 * Wraps a single sqlite3 handle that is either live or null. A failed open still yields an object,
 * with a null handle and the saved reason, and the operations test the handle first, so such an
 * object or a moved-from one reports failure without calling SQLite. Moving hands the handle over,
 * leaving one owner to close it.
 */
#include "platform/settings/SqliteConnection.h"

#include <utility>

namespace ragbox {

SqliteConnection SqliteConnection::open(const std::string& path) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) return SqliteConnection(db);
    SqliteConnection failed(nullptr);
    // SQLite usually supplies a handle even when opening fails, and its message belongs to that
    // handle, so it is copied before the close below. The handle is null only when memory for it
    // could not be had.
    failed.openError_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return failed;
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), openError_(std::move(other.openError_)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        openError_ = std::move(other.openError_);
    }
    return *this;
}

SqliteConnection::~SqliteConnection() {
    close();
}

void SqliteConnection::close() {
    // sqlite3_close_v2 defers the close until any statement still alive is finalised.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqliteConnection::execute(const char* sql) {
    return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string SqliteConnection::queryText(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string text;
    if (db_ && sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* value = sqlite3_column_text(statement, 0);
        // The text belongs to the statement and is copied before finalising; an SQL NULL leaves
        // the result empty.
        if (value) text = reinterpret_cast<const char*>(value);
    }
    sqlite3_finalize(statement);
    return text;
}

std::string SqliteConnection::errorMessage() const {
    return db_ ? sqlite3_errmsg(db_) : openError_;
}

int SqliteConnection::errorCode() const {
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY.
    return db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_CANTOPEN;
}

bool SqliteConnection::isReadOnly() const {
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

void SqliteConnection::setBusyTimeout(int milliseconds) {
    if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

void SqliteConnection::setCheckpointOnClose(bool checkpoint) {
    // SQLite's switch is worded as "no checkpoint", hence the inversion.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

bool SqliteConnection::checkpoint() {
    if (!db_) return false;
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
           SQLITE_OK;
}

}  // namespace ragbox
