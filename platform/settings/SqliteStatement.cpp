#include "platform/settings/SqliteStatement.h"

namespace ragbox {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    // PERSISTENT: these statements live as long as the store and are reused for every call.
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
    if (rc != SQLITE_OK) {
        error_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

bool SqliteStatement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before the
    // step. The explicit length keeps embedded zero bytes.
    return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8) == SQLITE_OK;
}

bool SqliteStatement::bind(int index, std::int64_t value) {
    return sqlite3_bind_int64(statement_, index, value) == SQLITE_OK;
}

bool SqliteStatement::bind(int index, double value) {
    return sqlite3_bind_double(statement_, index, value) == SQLITE_OK;
}

bool SqliteStatement::bindNull(int index) {
    return sqlite3_bind_null(statement_, index) == SQLITE_OK;
}

SqliteStatement::Step SqliteStatement::step() {
    switch (sqlite3_step(statement_)) {
        case SQLITE_ROW:
            return Step::Row;
        case SQLITE_DONE:
            return Step::Done;
        default:
            return Step::Failed;
    }
}

int SqliteStatement::columnType(int index) const {
    return sqlite3_column_type(statement_, index);
}

std::int64_t SqliteStatement::columnInt(int index) const {
    return sqlite3_column_int64(statement_, index);
}

double SqliteStatement::columnDouble(int index) const {
    return sqlite3_column_double(statement_, index);
}

std::string SqliteStatement::columnText(int index) const {
    // Text in UTF-8 whatever the database's own encoding (a UTF-16 file stores it as UTF-16),
    // with its length taken after the conversion, so embedded zero bytes are kept.
    const unsigned char* bytes = sqlite3_column_text(statement_, index);
    const int size = sqlite3_column_bytes(statement_, index);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), size) : std::string();
}

void SqliteStatement::reset() {
    // Resetting alone keeps the old parameters, so they are cleared separately and cannot leak
    // into the next run.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

}  // namespace ragbox
