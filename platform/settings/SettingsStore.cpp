/*
 * Keeps typed settings as rows of one SQLite table and runs a prepared statement for each read,
 * write or delete. Opening a file checks its health first: damaged content is moved aside and
 * replaced, while other problems lead to a store in memory with a text that says why. The
 * statements are shared between calls, so a method takes the statement's scope, then binds, steps
 * and reads columns, in that order. Writes end in finishWrite(), which records and logs the
 * outcome; save() asks for a checkpoint of the log into the file.
 */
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

#include "platform/settings/IndexedDbSync.h"
#include "platform/settings/SettingsFile.h"

namespace ragbox {
namespace {

// Each row says which type its value was stored as, so reading it as another type is a miss.
constexpr const char* kCreateTableSql =
    "CREATE TABLE settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')),"
    " value"
    ") WITHOUT ROWID";
constexpr const char* kSelectSql = "SELECT value FROM settings WHERE key = ?1 AND kind = ?2";
// Ignores the kind, so a key counts as present whatever type it was stored as.
constexpr const char* kExistsSql = "SELECT 1 FROM settings WHERE key = ?1";
// The parameter numbers are fixed by the binding code: ?1 key, ?2 kind, ?3 value. A conflict
// replaces the kind as well, so setInt("a", 1) followed by setString("a", "x") leaves one row of
// kind 'string'.
constexpr const char* kUpsertSql =
    "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM settings";

// These names must match the CHECK list in kCreateTableSql, or inserts break the constraint and
// fail.
constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kStringKind = "string";

// Another process holding the file's lock longer than this is treated as "cannot open".
constexpr int kBusyTimeoutMs = 1000;
// findValue's answer when there is no row.
constexpr int kNoValue = 0;

// Starts with "; " because it is appended to a problem text that is already complete.
constexpr const char* kInMemory =
    "; using a store in memory, so settings will not be kept after exit";

// An empty path is left out of the text: "cannot open settings database: no path was given; using
// a store in memory...".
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
        // Lines starting with "***" are headers, not findings. One header and three findings give
        // the first finding "and 2 more problems".
        if (!line.empty() && line.rfind("***", 0) != 0) lines.push_back(line);
    }
    // With nothing but headers the raw text is returned, so the report does not lose what was
    // there.
    if (lines.empty()) return verdict;
    if (lines.size() == 1) return lines.front();
    return lines.front() + " and " + std::to_string(lines.size() - 1) + " more problems";
}

// An empty HOME counts as unset. The user database comes next, and since getpwuid can return null,
// the current folder is the last resort.
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : ".";
}

}  // namespace

// The statements are prepared on connection_'s handle, so connection_ must be declared before them
// in the class: members are initialised in declaration order. A statement that could not be
// prepared is found afterwards through statementsReady(), which callers must check before using
// the store.
SettingsStore::SettingsStore(SqliteConnection connection, std::string path, Log& log)
    : connection_(std::move(connection)),
      path_(std::move(path)),
      log_(log),
      select_(connection_.handle(), kSelectSql),
      exists_(connection_.handle(), kExistsSql),
      upsert_(connection_.handle(), kUpsertSql),
      delete_(connection_.handle(), kDeleteSql),
      deleteAll_(connection_.handle(), kDeleteAllSql) {}

SettingsStore::~SettingsStore() = default;

// The one place where an opening problem is logged. The helpers below only pass the text back, so
// a fallback through several steps still gives a single error.
SettingsStore::OpenResult SettingsStore::open(const std::string& path, Log& log) {
    OpenResult result = path == kMemoryPath ? openInMemory("", log) : openFile(path, log);
    if (!result.problem.empty()) log.error(result.problem);
    return result;
}

// Only builds the path; the folders are created later, when openFile() prepares the location.
std::string SettingsStore::defaultPath() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored like an unset one.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/ragbox/settings.db";
    return homeFolder() + "/.local/share/ragbox/settings.db";
}

SettingsStore::OpenResult SettingsStore::openFile(const std::string& path, Log& log) {
    const std::string location = SettingsFile::prepareLocation(path);
    if (!location.empty()) return openInMemory(unopenable(path, location), log);
    // Must run before attempt(): SQLite may create companions while looking at the file, and
    // afterwards those could not be told from the ones that hold the user's data.
    const std::vector<std::string> companions = SettingsFile::existingCompanions(path);
    Attempt first = attempt(path, log);
    if (first.store) return {std::move(first.store), ""};
    // When the content is not at fault, the file stays where it is and only this run uses memory;
    // a later start can open it again.
    if (!first.contentFault) return openInMemory(unopenable(path, first.fault), log);
    return replaceUnusable(path, first.fault, companions, log);
}

// The last fallback, so a failure here has nowhere to go and throws. The store's path becomes
// kMemoryPath even when a file was asked for, and save() and finishWrite() rely on that to skip
// file work. `problem` is handed through for open() to log.
SettingsStore::OpenResult SettingsStore::openInMemory(std::string problem, Log& log) {
    SqliteConnection connection = SqliteConnection::open(kMemoryPath);
    if (!createTable(connection)) {
        throw std::runtime_error("cannot create an in-memory settings store: " +
                                 connection.errorMessage());
    }
    std::unique_ptr<SettingsStore> store(
        new SettingsStore(std::move(connection), kMemoryPath, log));
    if (!store->statementsReady()) throw std::runtime_error(store->firstStatementError());
    return {std::move(store), std::move(problem)};
}

SettingsStore::OpenResult SettingsStore::replaceUnusable(
    const std::string& path, const std::string& fault,
    const std::vector<std::string>& keptCompanions, Log& log) {
    // Content faults are worded to follow the path, as in "settings database /x/settings.db is
    // corrupt (...)". Other faults follow a colon in unopenable() instead. A new fault text must
    // fit the flag it is returned with.
    const std::string what = "settings database " + path + " " + fault;
    const SettingsFile::MoveResult moved = SettingsFile::moveAside(path, keptCompanions);
    if (!moved.error.empty()) return openInMemory(what + "; " + moved.error + kInMemory, log);
    const std::string movedText = what + "; moved it to " + moved.newPath;
    // The old name is free now, so this attempt starts from a new, empty file. There is no second
    // replacement: if it fails as well, the store goes to memory and the moved file keeps its new
    // name.
    Attempt fresh = attempt(path, log);
    if (fresh.store) return {std::move(fresh.store), movedText + " and started a fresh one"};
    return openInMemory(
        movedText + ", but a fresh database there failed too (" + fresh.fault + ")" + kInMemory,
        log);
}

// Failures of the path or of access come back with contentFault false, so the file is not moved.
// The connection is local to this call, so on an early return it is gone before replaceUnusable()
// renames anything.
SettingsStore::Attempt SettingsStore::attempt(const std::string& path, Log& log) {
    SqliteConnection connection = SqliteConnection::open(path);
    if (!connection.isOpen()) return {nullptr, connection.errorMessage(), false};
    if (connection.isReadOnly()) return {nullptr, "the file cannot be written", false};
    connection.setBusyTimeout(kBusyTimeoutMs);
    // Until the file has passed its checks, closing must not write anything into it.
    connection.setCheckpointOnClose(false);
    bool empty = false;
    Attempt diagnosis = diagnose(connection, empty);
    // A passed check also has a null store, so the fault text is what tells success from failure.
    if (!diagnosis.fault.empty()) return diagnosis;
    // Only a database without any schema object gets the table. One that holds other tables but no
    // settings table is not altered; its statements fail to prepare in adopt(), and it is moved
    // aside.
    if (empty && !createTable(connection)) {
        return {nullptr, "cannot create its table (" + connection.errorMessage() + ")", false};
    }
    return adopt(std::move(connection), path, log);
}

// Only damage to the file itself counts as a content fault; a lock held by another process or
// an I/O error says nothing about the bytes, so such a file is left where it is.
SettingsStore::Attempt SettingsStore::readFault(const SqliteConnection& connection) {
    // Reads the connection's last error, so this must be called right after the failing call,
    // before another SQLite call replaces it.
    const std::string message = "(" + connection.errorMessage() + ")";
    switch (connection.errorCode()) {
        case SQLITE_NOTADB:
            return {nullptr, "is not a SQLite database " + message, true};
        case SQLITE_CORRUPT:
            return {nullptr, "is corrupt " + message, true};
        default:
            return {nullptr, "it cannot be read " + message, false};
    }
}

SettingsStore::Attempt SettingsStore::diagnose(SqliteConnection& connection, bool& empty) {
    // SQLite reads the file lazily, so this query is the first real look at its bytes, and a file
    // that is no database shows up here rather than at open. A count gives "0" at least, so an
    // empty text means the query failed.
    const std::string objectCount = connection.queryText("SELECT count(*) FROM sqlite_schema");
    if (objectCount.empty()) return readFault(connection);
    empty = objectCount == "0";
    return checkIntegrity(connection);
}

SettingsStore::Attempt SettingsStore::checkIntegrity(SqliteConnection& connection) {
    SqliteStatement check(connection.handle(), "PRAGMA quick_check");
    // quick_check reports damage as rows. No row at all means the check could not run, and the
    // error code then decides whether the content is to blame.
    if (!check.isValid() || check.step() != SqliteStatement::Step::Row) {
        return readFault(connection);
    }
    const std::string verdict = check.columnText(0);
    // An Attempt with an empty fault is how diagnose() tells attempt() to go on.
    if (verdict == "ok") return {};
    return {nullptr, "is corrupt (quick_check: " + summariseVerdict(verdict) + ")", true};
}

SettingsStore::Attempt SettingsStore::adopt(SqliteConnection connection, const std::string& path,
                                            Log& log) {
    std::unique_ptr<SettingsStore> store(new SettingsStore(std::move(connection), path, log));
    // A settings table with other columns fails here as well, since the statements name key, kind
    // and value.
    if (!store->statementsReady()) {
        return {nullptr, "has no usable settings table (" + store->firstStatementError() + ")",
                true};
    }
    // Failing to set the journal says nothing about the content, so the file is not moved aside.
    if (!store->chooseDurability()) {
        return {nullptr, "cannot set its journal (" + store->connection_.errorMessage() + ")",
                false};
    }
    // Comes last on purpose: only a fully accepted file may have its log copied in on closing.
    store->connection_.setCheckpointOnClose(true);
    return {std::move(store), "", false};
}

bool SettingsStore::createTable(SqliteConnection& connection) {
    return connection.execute(kCreateTableSql);
}

bool SettingsStore::statementsReady() const {
    return select_.isValid() && exists_.isValid() && upsert_.isValid() && delete_.isValid() &&
           deleteAll_.isValid();
}

// Asks the statement rather than connection_, whose last error may have been replaced by
// statements prepared after the one that failed.
std::string SettingsStore::firstStatementError() const {
    const std::initializer_list<const SqliteStatement*> all = {&select_, &exists_, &upsert_,
                                                               &delete_, &deleteAll_};
    for (const SqliteStatement* statement : all) {
        if (!statement->isValid()) return statement->error();
    }
    return "";
}

bool SettingsStore::chooseDurability() {
    // In WAL mode a commit is in the log before the write returns, and a killed process cannot
    // undo that; NORMAL skips only the per-commit fsync that guards against power loss, which
    // save() provides on demand. Without WAL (some file systems) every commit is synced.
    const std::string mode = connection_.queryText("PRAGMA journal_mode = WAL");
    if (mode.empty()) return false;
    return connection_.execute(mode == "wal" ? "PRAGMA synchronous = NORMAL"
                                             : "PRAGMA synchronous = FULL");
}

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
    SqliteStatement::Scope scope = select_.scope();
    if (findValue(key, kIntKind) != SQLITE_INTEGER) return defaultValue;
    const std::int64_t value = select_.columnInt(0);
    // The row holds 64 bits, and another program may have written more than an int can take:
    // 3000000000 is above INT_MAX (2147483647), so the default is returned instead of a wrapped
    // number.
    return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : defaultValue;
}

float SettingsStore::getFloat(const std::string& key, float defaultValue) const {
    SqliteStatement::Scope scope = select_.scope();
    const int type = findValue(key, kFloatKind);
    // SQLite keeps no NaN, so a NaN is stored as NULL under the float kind.
    if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    // There is no conversion between kinds: after setInt("a", 2), getFloat("a") finds no row of
    // kind 'float' and gives the default.
    if (type != SQLITE_FLOAT) return defaultValue;
    return static_cast<float>(select_.columnDouble(0));
}

std::string SettingsStore::getString(const std::string& key,
                                     const std::string& defaultValue) const {
    SqliteStatement::Scope scope = select_.scope();
    if (findValue(key, kStringKind) != SQLITE_TEXT) return defaultValue;
    return select_.columnText(0);
}

void SettingsStore::setInt(const std::string& key, int value) {
    SqliteStatement::Scope scope = upsert_.scope();
    // If a bind fails, the later ones are skipped and finishWrite() logs the failure without
    // running the statement.
    const bool bound = bindUpsert(key, kIntKind) && upsert_.bind(3, std::int64_t{value});
    finishWrite(upsert_, "store setting \"" + key + "\" in", bound);
}

void SettingsStore::setFloat(const std::string& key, float value) {
    SqliteStatement::Scope scope = upsert_.scope();
    // A float widens to double exactly, so the value narrows back to the same bits on reading.
    const bool valueBound =
        std::isnan(value) ? upsert_.bindNull(3) : upsert_.bind(3, static_cast<double>(value));
    const bool bound = bindUpsert(key, kFloatKind) && valueBound;
    finishWrite(upsert_, "store setting \"" + key + "\" in", bound);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    SqliteStatement::Scope scope = upsert_.scope();
    const bool bound = bindUpsert(key, kStringKind) && upsert_.bind(3, std::string_view(value));
    finishWrite(upsert_, "store setting \"" + key + "\" in", bound);
}

bool SettingsStore::hasKey(const std::string& key) const {
    SqliteStatement::Scope scope = exists_.scope();
    if (!exists_.bind(1, std::string_view(key))) return false;
    const SqliteStatement::Step step = exists_.step();
    // A failed read also answers false, so false alone does not prove that the key is absent; the
    // log tells the two apart.
    if (step == SqliteStatement::Step::Failed) logReadFailure(key);
    return step == SqliteStatement::Step::Row;
}

void SettingsStore::deleteKey(const std::string& key) {
    SqliteStatement::Scope scope = delete_.scope();
    const bool bound = delete_.bind(1, std::string_view(key));
    // Deleting an absent key changes no row but still completes, so it counts as a successful
    // write.
    finishWrite(delete_, "delete setting \"" + key + "\" from", bound);
}

void SettingsStore::deleteAll() {
    SqliteStatement::Scope scope = deleteAll_.scope();
    finishWrite(deleteAll_, "delete all settings from", true);
}

void SettingsStore::save() {
    // A store in memory has no file to copy into. For a file, a failed checkpoint is only a
    // warning, because the values are already committed.
    if (path_ == kMemoryPath || connection_.checkpoint()) return;
    log_.warning("cannot copy the settings into " + path_ + " now (" + connection_.errorMessage() +
                 "); they stay safe in its write-ahead log");
}

// Returns the SQLite type of the value and leaves select_ on its row, so the caller must hold the
// scope open while it reads column 0. SQLite's type codes run from 1 to 5, so kNoValue cannot be
// mistaken for one. A missing row and a failed read both give kNoValue; only the failure is
// logged.
int SettingsStore::findValue(const std::string& key, const char* kind) const {
    if (!select_.bind(1, std::string_view(key)) || !select_.bind(2, std::string_view(kind))) {
        return kNoValue;
    }
    // The key is the primary key, so there is at most one row and one step is enough.
    const SqliteStatement::Step step = select_.step();
    if (step == SqliteStatement::Step::Failed) logReadFailure(key);
    return step == SqliteStatement::Step::Row ? select_.columnType(0) : kNoValue;
}

bool SettingsStore::bindUpsert(const std::string& key, const char* kind) {
    return upsert_.bind(1, std::string_view(key)) && upsert_.bind(2, std::string_view(kind));
}

// `action` ends in "in" or "from" so that the message reads "cannot store setting "volume" in
// settings database ...". lastWriteOk_ is overwritten by each write, so a success hides an earlier
// failure.
void SettingsStore::finishWrite(SqliteStatement& statement, const std::string& action, bool bound) {
    lastWriteOk_ = bound && statement.step() == SqliteStatement::Step::Done;
#ifdef __EMSCRIPTEN__
    // Requested only after a successful write to a file; a store in memory has nothing to copy.
    if (lastWriteOk_ && path_ != kMemoryPath) IndexedDbSync::requestCopy();
#endif
    if (lastWriteOk_) return;
    log_.error("cannot " + action + " settings database " + path_ + ": " +
               connection_.errorMessage());
}

void SettingsStore::logReadFailure(const std::string& key) const {
    log_.error("cannot read setting \"" + key + "\" from settings database " + path_ + ": " +
               connection_.errorMessage());
}

}  // namespace ragbox
