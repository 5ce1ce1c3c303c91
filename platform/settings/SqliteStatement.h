#pragma once
// A prepared statement kept for the life of its connection. Values only ever reach SQL as
// bound parameters, so keys and values are stored verbatim whatever text they hold.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ragbox {

class SqliteStatement {
public:
    /// What one step gave: a row to read, the end of the results, or an error.
    enum class Step { Row, Done, Failed };

    /// Resets its statement when it goes out of scope, so no read stays open by accident.
    class Scope {
    public:
        /// Guards `statement` until the end of the enclosing scope.
        explicit Scope(SqliteStatement& statement) : statement_(statement) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { statement_.reset(); }

    private:
        SqliteStatement& statement_;
    };

    /// Prepares constant `sql` on `db`; check `isValid()` and `error()` afterwards.
    SqliteStatement(sqlite3* db, const char* sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    /// Whether the statement prepared; a missing table or column makes it invalid.
    bool isValid() const { return statement_ != nullptr; }
    /// Why preparing failed (empty when it did not).
    const std::string& error() const { return error_; }
    /// A guard that resets this statement and clears its parameters at the end of a scope.
    [[nodiscard]] Scope scope() { return Scope(*this); }

    /// Binds text (any bytes) to parameter `index` (from 1); false if SQLite refused it.
    bool bind(int index, std::string_view text);
    /// Binds an integer to parameter `index`; false if SQLite refused it.
    bool bind(int index, std::int64_t value);
    /// Binds a real number to parameter `index` (SQLite turns NaN into NULL).
    bool bind(int index, double value);
    /// Binds NULL to parameter `index`.
    bool bindNull(int index);

    /// Runs the statement up to its next row.
    Step step();
    /// The storage class of result column `index` of the current row (SQLITE_INTEGER, ...).
    int columnType(int index) const;
    /// Result column `index` of the current row as an integer.
    std::int64_t columnInt(int index) const;
    /// Result column `index` of the current row as a real number.
    double columnDouble(int index) const;
    /// The column as UTF-8 text, embedded zero bytes included.
    std::string columnText(int index) const;
    /// Makes the statement ready to run again with fresh parameters.
    void reset();

private:
    sqlite3_stmt* statement_ = nullptr;
    std::string error_;
};

}  // namespace ragbox
