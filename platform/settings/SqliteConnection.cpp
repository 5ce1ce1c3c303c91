#include "platform/settings/SqliteConnection.h"

#include <chrono>
#include <utility>

namespace ragbox {
namespace {

// Virtual machine steps between two looks at the clock: cheap, and often enough to stop a
// runaway query within milliseconds.
constexpr int kProgressSteps = 1000;

}  // namespace

SqliteConnection SqliteConnection::open(const std::string& path, bool readOnly) {
    sqlite3* db = nullptr;
    const int access = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(path.c_str(), &db, access | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        SqliteConnection opened(db);
        opened.distrustSchema();
        return opened;
    }
    SqliteConnection failed(nullptr);
    failed.openError_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return failed;
}

// The progress handler holds the address of the connection object, so a move points it at
// the new one.
SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      openError_(std::move(other.openError_)),
      deadline_(other.deadline_) {
    if (db_) sqlite3_progress_handler(db_, kProgressSteps, &SqliteConnection::pastDeadline, this);
}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        openError_ = std::move(other.openError_);
        deadline_ = other.deadline_;
        if (db_)
            sqlite3_progress_handler(db_, kProgressSteps, &SqliteConnection::pastDeadline, this);
    }
    return *this;
}

// A settings file is anybody's: a trigger could loop for ever or delete other keys on the
// first write, a view could hide a query. None of that is ours, so none of it runs.
void SqliteConnection::distrustSchema() {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_progress_handler(db_, kProgressSteps, &SqliteConnection::pastDeadline, this);
}

SqliteConnection::TimeLimit::TimeLimit(SqliteConnection& connection, int milliseconds)
    : connection_(connection) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    connection_.deadline_ = (now + std::chrono::milliseconds(milliseconds)).count();
}

int SqliteConnection::pastDeadline(void* connection) {
    const auto* self = static_cast<const SqliteConnection*>(connection);
    if (self->deadline_ == 0) return 0;
    return std::chrono::steady_clock::now().time_since_epoch().count() > self->deadline_ ? 1 : 0;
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
