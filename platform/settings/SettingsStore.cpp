#include "platform/settings/SettingsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/core/Log.h"
#include "platform/settings/SettingsFile.h"
#include "platform/settings/SqliteStatement.h"

namespace ragbox {
namespace {

// Each row says which type its value was stored as, so reading it as another type is a miss.
constexpr const char* kCreateTableSql =
    "CREATE TABLE settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')),"
    " value"
    ") WITHOUT ROWID";
constexpr const char* kSelectAllSql = "SELECT key, kind, value FROM settings";
constexpr const char* kSchemaSql = "SELECT type, name, sql FROM sqlite_schema";

constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kStringKind = "string";

// Another process holding the file's lock longer than this is treated as "cannot open".
constexpr int kBusyTimeoutMs = 1000;
// The longest the checks and the reading of all values may take at open; a settings file
// holds a few hundred rows, so only a hostile file comes near it.
constexpr int kOpenTimeLimitMs = 5000;

constexpr const char* kInMemory =
    "; using a store in memory, so settings will not be kept after exit";

std::string unopenable(const std::string& path, const std::string& why) {
    const std::string named = path.empty() ? "" : " " + path;
    return "cannot open settings database" + named + ": " + why + kInMemory;
}

// quick_check lists every damaged page on its own line under a header; the first one and a
// count keep the logged error to one readable line.
std::string summariseVerdict(const std::string& verdict) {
    std::vector<std::string> lines;
    std::istringstream in(verdict);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.rfind("***", 0) != 0) lines.push_back(line);
    }
    if (lines.empty()) return verdict;
    if (lines.size() == 1) return lines.front();
    return lines.front() + " and " + std::to_string(lines.size() - 1) + " more problems";
}

using Change = SettingsWriter::Change;

Change changeOf(Change::Kind kind, const std::string& key = {}) {
    Change change;
    change.kind = kind;
    change.key = key;
    return change;
}

Change storing(const std::string& key, const char* kind, Change::Value value) {
    Change change = changeOf(Change::Kind::Store, key);
    change.valueKind = kind;
    change.value = value;
    return change;
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : ".";
}

}  // namespace

SettingsStore::SettingsStore(std::string path, Log& log) : path_(std::move(path)), log_(log) {}

SettingsStore::~SettingsStore() {
    writer_.reset();  // flushes, for a bounded time, and logs what could not be stored
}

std::unique_ptr<SettingsStore> SettingsStore::createDefault(Log& log) {
    return open(":memory:", log).store;
}

SettingsStore::OpenResult SettingsStore::open(const std::string& path, Log& log) {
    OpenResult result = path == kMemoryPath ? openInMemory("", log) : openFile(path, log);
    if (!result.problem.empty()) log.error(result.problem);
    return result;
}

std::string SettingsStore::defaultPath() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored like an unset one.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/ragbox/settings.db";
    return homeFolder() + "/.local/share/ragbox/settings.db";
}

SettingsStore::OpenResult SettingsStore::openFile(const std::string& path, Log& log) {
    const std::string location = SettingsFile::prepareLocation(path);
    if (!location.empty()) return openInMemory(unopenable(path, location), log);
    const std::vector<std::string> companions = SettingsFile::existingCompanions(path);
    Attempt first = attempt(path, log);
    if (first.store) return {std::move(first.store), ""};
    SettingsFile::removeNewShm(path, companions);
    if (!first.contentFault) return openInMemory(unopenable(path, first.fault), log);
    return replaceUnusable(path, first.fault, companions, log);
}

SettingsStore::OpenResult SettingsStore::openInMemory(std::string problem, Log& log) {
    std::unique_ptr<SettingsStore> store(new SettingsStore(kMemoryPath, log));
    return {std::move(store), std::move(problem)};
}

SettingsStore::OpenResult SettingsStore::replaceUnusable(
    const std::string& path, const std::string& fault,
    const std::vector<std::string>& keptCompanions, Log& log) {
    const std::string what = "settings database " + path + " " + fault;
    const SettingsFile::MoveResult moved = SettingsFile::moveAside(path, keptCompanions);
    if (!moved.error.empty()) return openInMemory(what + "; " + moved.error + kInMemory, log);
    const std::string movedText = what + "; moved it to " + moved.newPath;
    Attempt fresh = attempt(path, log);
    if (fresh.store) return {std::move(fresh.store), movedText + " and started a fresh one"};
    SettingsFile::removeNewShm(path, {});
    return openInMemory(
        movedText + ", but a fresh database there failed too (" + fresh.fault + ")" + kInMemory,
        log);
}

SettingsStore::Attempt SettingsStore::attempt(const std::string& path, Log& log) {
    SqliteConnection connection = SqliteConnection::open(path);
    if (!connection.isOpen()) {
        // A file we may read but not write still has the player's values.
        if (connection.errorCode() == SQLITE_CANTOPEN ||
            connection.errorCode() == SQLITE_READONLY) {
            Attempt readOnly = attemptReadOnly(path, log);
            if (readOnly.store) return readOnly;
        }
        return {nullptr, connection.errorMessage(), false};
    }
    if (connection.isReadOnly()) return attemptReadOnly(path, log);
    connection.setBusyTimeout(kBusyTimeoutMs);
    // Until the file has passed its checks, closing must not write anything into it.
    connection.setCheckpointOnClose(false);
    bool empty = false;
    Attempt diagnosis = diagnose(connection, empty);
    if (!diagnosis.fault.empty()) return diagnosis;
    if (empty && !createTable(connection)) {
        return {nullptr, "cannot create its table (" + connection.errorMessage() + ")", false};
    }
    return adopt(std::move(connection), path, log);
}

SettingsStore::Attempt SettingsStore::attemptReadOnly(const std::string& path, Log& log) {
    SqliteConnection connection = SqliteConnection::open(path, true);
    if (!connection.isOpen()) return {nullptr, "the file cannot be written or read", false};
    connection.setBusyTimeout(kBusyTimeoutMs);
    bool empty = false;
    Attempt diagnosis = diagnose(connection, empty);
    if (!diagnosis.fault.empty()) {
        // Nothing can be moved aside or repaired in a file we may not write.
        diagnosis.contentFault = false;
        return diagnosis;
    }
    std::unique_ptr<SettingsStore> store(new SettingsStore(path, log));
    store->readOnly_ = true;
    if (!empty && !store->loadValues(connection)) {
        return {nullptr, "cannot read its values (" + connection.errorMessage() + ")", false};
    }
    log.warning("settings database " + path +
                " cannot be written: its values are used, and changes last only until exit");
    return {std::move(store), "", false};
}

// Only damage to the file itself counts as a content fault; a lock held by another process or
// an I/O error says nothing about the bytes, so such a file is left where it is.
SettingsStore::Attempt SettingsStore::readFault(const SqliteConnection& connection) {
    const std::string message = "(" + connection.errorMessage() + ")";
    switch (connection.errorCode()) {
        case SQLITE_NOTADB:
            return {nullptr, "is not a SQLite database " + message, true};
        case SQLITE_CORRUPT:
            return {nullptr, "is corrupt " + message, true};
        case SQLITE_INTERRUPT:
            return {nullptr, "takes too long to check " + message, true};
        default:
            return {nullptr, "it cannot be read " + message, false};
    }
}

SettingsStore::Attempt SettingsStore::diagnose(SqliteConnection& connection, bool& empty) {
    SqliteConnection::TimeLimit limit(connection, kOpenTimeLimitMs);
    Attempt schema = checkSchema(connection, empty);
    if (!schema.fault.empty()) return schema;
    return checkIntegrity(connection);
}

// The file may hold our one table and nothing else: a trigger, view, index or other table
// is somebody else's code or data and is refused (the file is then set aside, not lost).
SettingsStore::Attempt SettingsStore::checkSchema(SqliteConnection& connection, bool& empty) {
    SqliteStatement schema(connection.handle(), kSchemaSql);
    if (!schema.isValid()) return readFault(connection);
    int rows = 0;
    for (SqliteStatement::Step step; (step = schema.step()) != SqliteStatement::Step::Done;) {
        if (step == SqliteStatement::Step::Failed) return readFault(connection);
        ++rows;
        const std::string type = schema.columnText(0), name = schema.columnText(1);
        if (type == "table" && name == "settings" && schema.columnText(2) != kCreateTableSql) {
            return {nullptr, "has no usable settings table (its definition is not ours)", true};
        }
        if (type != "table" || name != "settings") {
            return {nullptr, "holds more than its settings table (" + type + " '" + name + "')",
                    true};
        }
    }
    empty = rows == 0;
    return {};
}

SettingsStore::Attempt SettingsStore::checkIntegrity(SqliteConnection& connection) {
    SqliteStatement check(connection.handle(), "PRAGMA quick_check");
    if (!check.isValid() || check.step() != SqliteStatement::Step::Row) {
        return readFault(connection);
    }
    const std::string verdict = check.columnText(0);
    if (verdict == "ok") return {};
    return {nullptr, "is corrupt (quick_check: " + summariseVerdict(verdict) + ")", true};
}

SettingsStore::Attempt SettingsStore::adopt(SqliteConnection connection, const std::string& path,
                                            Log& log) {
    std::unique_ptr<SettingsStore> store(new SettingsStore(path, log));
    if (!store->loadValues(connection)) {
        return {nullptr, "has no usable settings table (" + connection.errorMessage() + ")", true};
    }
    if (!chooseDurability(connection)) {
        return {nullptr, "cannot set its journal (" + connection.errorMessage() + ")", false};
    }
    connection.setCheckpointOnClose(true);
    store->writer_ = std::make_unique<SettingsWriter>(std::move(connection), path, log);
    return {std::move(store), "", false};
}

bool SettingsStore::createTable(SqliteConnection& connection) {
    return connection.execute(kCreateTableSql);
}

bool SettingsStore::chooseDurability(SqliteConnection& connection) {
    // In WAL mode a commit is in the log before the writer moves on, and a killed process
    // cannot undo that; NORMAL skips only the per-commit fsync that guards against power loss,
    // which save() provides on demand. Without WAL (some file systems) every commit is synced.
    const std::string mode = connection.queryText("PRAGMA journal_mode = WAL");
    if (mode.empty()) return false;
    return connection.execute(mode == "wal" ? "PRAGMA synchronous = NORMAL"
                                            : "PRAGMA synchronous = FULL");
}

bool SettingsStore::loadValues(SqliteConnection& connection) {
    SqliteConnection::TimeLimit limit(connection, kOpenTimeLimitMs);
    SqliteStatement all(connection.handle(), kSelectAllSql);
    if (!all.isValid()) return false;
    for (SqliteStatement::Step step; (step = all.step()) != SqliteStatement::Step::Done;) {
        if (step == SqliteStatement::Step::Failed) return false;
        // The value is read only as its own storage class: reading it as another converts it.
        Value value;
        value.kind = all.columnText(1);
        value.type = all.columnType(2);
        if (value.type == SQLITE_INTEGER) value.integer = all.columnInt(2);
        if (value.type == SQLITE_FLOAT) value.real = all.columnDouble(2);
        if (value.type == SQLITE_TEXT) value.text = all.columnText(2);
        values_.insert_or_assign(all.columnText(0), std::move(value));
    }
    return true;
}

const SettingsStore::Value* SettingsStore::find(const std::string& key, const char* kind) const {
    relayMessages();
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == kind ? &it->second : nullptr;
}

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
    const Value* value = find(key, kIntKind);
    if (!value || value->type != SQLITE_INTEGER) return defaultValue;
    return value->integer >= INT_MIN && value->integer <= INT_MAX ? int(value->integer)
                                                                  : defaultValue;
}

float SettingsStore::getFloat(const std::string& key, float defaultValue) const {
    const Value* value = find(key, kFloatKind);
    if (!value) return defaultValue;
    // SQLite keeps no NaN, so a NaN is stored as NULL under the float kind.
    if (value->type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    if (value->type != SQLITE_FLOAT) return defaultValue;
    return static_cast<float>(value->real);
}

std::string SettingsStore::getString(const std::string& key,
                                     const std::string& defaultValue) const {
    const Value* value = find(key, kStringKind);
    return value && value->type == SQLITE_TEXT ? value->text : defaultValue;
}

void SettingsStore::setInt(const std::string& key, int value) {
    Change change = storing(key, kIntKind, Change::Value::Integer);
    change.integer = value;
    store(key, Value{kIntKind, SQLITE_INTEGER, value, 0, {}}, std::move(change));
}

void SettingsStore::setFloat(const std::string& key, float value) {
    // A float widens to double exactly, so the value narrows back to the same bits on reading.
    const bool nan = std::isnan(value);
    Change change = storing(key, kFloatKind, nan ? Change::Value::Null : Change::Value::Real);
    change.real = double(value);
    store(key, Value{kFloatKind, nan ? SQLITE_NULL : SQLITE_FLOAT, 0, double(value), {}},
          std::move(change));
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    Change change = storing(key, kStringKind, Change::Value::Text);
    change.text = value;
    store(key, Value{kStringKind, SQLITE_TEXT, 0, 0, value}, std::move(change));
}

bool SettingsStore::hasKey(const std::string& key) const {
    relayMessages();
    return values_.count(key) > 0;
}

void SettingsStore::deleteKey(const std::string& key) {
    values_.erase(key);
    submit(changeOf(Change::Kind::Delete, key));
}

void SettingsStore::deleteAll() {
    values_.clear();
    submit(changeOf(Change::Kind::DeleteAll));
}

bool SettingsStore::flush(std::chrono::milliseconds limit) {
    const bool done = !writer_ || writer_->flush(limit);
    relayMessages();
    return done;
}

void SettingsStore::save() {
    if (!writer_) return;
    writer_->push(changeOf(Change::Kind::Checkpoint));
    flush();
}

bool SettingsStore::lastWriteSucceeded() {
    if (readOnly_) return false;
    if (!writer_) return true;
    flush();
    return writer_->lastChangeStored();
}

bool SettingsStore::writesHealthy() const {
    relayMessages();
    return !readOnly_ && (!writer_ || writer_->lastChangeStored());
}

void SettingsStore::store(const std::string& key, Value value, SettingsWriter::Change change) {
    values_.insert_or_assign(key, std::move(value));
    submit(std::move(change));
}

void SettingsStore::submit(SettingsWriter::Change change) {
    relayMessages();
    if (writer_) {
        writer_->push(std::move(change));
        return;
    }
    if (readOnly_ && !readOnlyReported_) {
        readOnlyReported_ = true;
        log_.error("cannot store settings in " + path_ +
                   ": the file cannot be written; changes last only until exit");
    }
}

void SettingsStore::relayMessages() const {
    if (!writer_) return;
    for (Log::Line& line : writer_->takeMessages()) log_.write(line.level, line.text);
}

}  // namespace ragbox
