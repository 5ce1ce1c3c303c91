/*
 * Applies settings changes to the SQLite database and sorts each result into stored, worth
 * retrying or failed. apply() picks the prepared statement for a change and runs it; settleFront()
 * takes the change off the queue once its outcome is final. Problems met on the way are collected
 * as messages under mutex_ instead of being logged at once. takeMessages() hands them over, and
 * the destructor writes out those still left.
 */
#include "platform/settings/SettingsWriter.h"

#include <utility>

namespace ragbox {
namespace {

constexpr const char* kUpsertSql =
    "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM settings";

// Failures that say nothing about the change itself: another program's lock, a full disk,
// a passing I/O error. The change waits and is tried again.
bool worthRetrying(int code) {
    // A code outside this list, such as a constraint violation, would come back on each try, so
    // the change fails at once instead of holding up those behind it.
    return code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_FULL ||
           code == SQLITE_IOERR || code == SQLITE_PROTOCOL;
}

}  // namespace

SettingsWriter::SettingsWriter(SqliteConnection connection, std::string path, Log& log)
    : connection_(std::move(connection)),
      path_(std::move(path)),
      log_(log),
      upsert_(connection_.handle(), kUpsertSql),
      delete_(connection_.handle(), kDeleteSql),
      deleteAll_(connection_.handle(), kDeleteAllSql) {
    connection_.setBusyTimeout(kBusyTimeoutMs);
    // Must stay last: by now the statements are prepared and the busy timeout is set, so work can
    // begin at once.
    start();
}

SettingsWriter::~SettingsWriter() {
    // Stopping comes first, since changes handled until then may still add messages. Those are
    // written before the count of lost changes, so the log shows the reasons ahead of the result.
    const std::size_t lost = stop();
    for (Log::Line& line : takeMessages()) log_.write(line.level, line.text);
    if (lost > 0) {
        log_.error(std::to_string(lost) + " settings changes could not be stored in " + path_ +
                   " before closing (" + connection_.errorMessage() + ")");
    }
}

// Tells about the last change that was settled; changes still in the queue are not reflected.
bool SettingsWriter::lastChangeStored() const {
    std::lock_guard lock(mutex_);
    return lastStored_;
}

std::vector<Log::Line> SettingsWriter::takeMessages() {
    std::lock_guard lock(mutex_);
    // The exchange leaves messages_ empty, so each message is handed out once.
    return std::exchange(messages_, {});
}

// Only for a final outcome: a change to be retried has to stay at the front, or it would be lost
// and later ones would overtake it. This takes no lock although it changes state guarded by
// mutex_, so the caller must hold it. For the same reason the message is pushed directly, not
// through say(), which locks.
void SettingsWriter::settleFront(Outcome outcome) {
    queue_.pop_front();
    lastStored_ = outcome == Outcome::Stored;
    if (outcome == Outcome::Stored && waitingReported_) {
        waitingReported_ = false;
        messages_.push_back(
            {Log::Level::Info,
             "settings database " + path_ + " can be written again; waiting changes stored", ""});
    }
}

SettingsWriter::Outcome SettingsWriter::apply(const Change& change) {
    Outcome outcome = Outcome::Failed;
    switch (change.kind) {
        case Change::Kind::Store: {
            SqliteStatement::Scope scope = upsert_.scope();
            // A change that cannot be bound fails for good; only a failed step can lead to a
            // retry.
            outcome = bindStore(change) ? step(upsert_) : Outcome::Failed;
            break;
        }
        case Change::Kind::Delete: {
            SqliteStatement::Scope scope = delete_.scope();
            outcome =
                delete_.bind(1, std::string_view(change.key)) ? step(delete_) : Outcome::Failed;
            break;
        }
        case Change::Kind::DeleteAll: {
            SqliteStatement::Scope scope = deleteAll_.scope();
            outcome = step(deleteAll_);
            break;
        }
        case Change::Kind::Checkpoint:
            // A checkpoint that cannot run now changes nothing: the log keeps the values.
            if (!connection_.checkpoint()) {
                say(Log::Level::Warning, "cannot copy the settings into " + path_ + " now (" +
                                             connection_.errorMessage() +
                                             "); they stay safe in its write-ahead log");
            }
            // Stored even after the warning, so a checkpoint leaves the queue instead of blocking
            // the changes behind it.
            return Outcome::Stored;
    }
    if (outcome == Outcome::Retry) noteRetry(change);
    if (outcome == Outcome::Failed) noteFailure(change);
    return outcome;
}

SettingsWriter::Outcome SettingsWriter::step(SqliteStatement& statement) {
    if (statement.step() == SqliteStatement::Step::Done) return Outcome::Stored;
    return worthRetrying(connection_.errorCode()) ? Outcome::Retry : Outcome::Failed;
}

bool SettingsWriter::bindStore(const Change& change) {
    if (!upsert_.bind(1, std::string_view(change.key)) ||
        !upsert_.bind(2, std::string_view(change.valueKind))) {
        return false;
    }
    // change.value picks the field to bind, while valueKind is only the label kept in the row.
    // Anything but the three listed types becomes NULL, which getFloat() reads back as NaN under
    // the float kind.
    switch (change.value) {
        case Change::Value::Integer:
            return upsert_.bind(3, change.integer);
        case Change::Value::Real:
            return upsert_.bind(3, change.real);
        case Change::Value::Text:
            return upsert_.bind(3, std::string_view(change.text));
        default:
            return upsert_.bindNull(3);
    }
}

// Reported once per stretch of waiting, not once per retry.
void SettingsWriter::noteRetry(const Change& change) {
    std::lock_guard lock(mutex_);
    // The flag stays up until settleFront() sees a stored change, so fifty failed tries give one
    // warning and, later, one message that writing works again.
    if (waitingReported_) return;
    waitingReported_ = true;
    messages_.push_back({Log::Level::Warning,
                         "cannot " + describe(change) + " settings database " + path_ + " now (" +
                             connection_.errorMessage() + "); it waits and is retried",
                         ""});
}

void SettingsWriter::noteFailure(const Change& change) {
    say(Log::Level::Error, "cannot " + describe(change) + " settings database " + path_ + ": " +
                               connection_.errorMessage());
}

// Takes mutex_ itself, so it must not be called with the lock held.
void SettingsWriter::say(Log::Level level, std::string text) {
    std::lock_guard lock(mutex_);
    messages_.push_back({level, std::move(text), ""});
}

// The phrases end in "in" or "from" because " settings database <path>" follows them. A checkpoint
// does not get this far from apply(), which returns before either note is made.
std::string SettingsWriter::describe(const Change& change) const {
    switch (change.kind) {
        case Change::Kind::Store:
            return "store setting \"" + change.key + "\" in";
        case Change::Kind::Delete:
            return "delete setting \"" + change.key + "\" from";
        case Change::Kind::DeleteAll:
            return "delete all settings from";
        default:
            return "checkpoint";
    }
}

}  // namespace ragbox
