/*
 * Opens settings stores on files and paths that are damaged, foreign, locked, read-only or
 * impossible to open, and checks the file left behind, the problem text, the log and the store
 * handed back. An unusable file is renamed aside and a fresh store takes its path; where that
 * cannot be done, or the path cannot be opened, a store in memory stands in. A locked or read-only
 * database stays where it is. Two case tables feed the parameterized suites, building their input
 * inside the test's own temporary folder. Where a test reads a store's file back or reopens it,
 * the writing store is first destroyed, by a scope, a reset or the end of a temporary.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"
#include "tests/platform/settings/RawDatabase.h"
#include "tests/support/TempDir.h"

namespace ragbox {
namespace {

namespace fs = std::filesystem;

constexpr size_t kPageSize = 4096;

// Looks at the entry itself and not at a link's target, so a dangling symbolic link still counts
// as existing.
bool exists(const std::string& path) {
    return fs::exists(fs::symlink_status(path));
}

// The bytes of a healthy settings database of several pages, written by the store itself.
std::string healthyDatabase(const test::TempDir& scratch) {
    const std::string path = scratch.file("healthy.db");
    Log log;
    log.setEcho(false);
    {
        // The scope closes the store before the bytes are read: a write goes to the write-ahead
        // log first, and the main file alone could still lack it.
        SettingsStore::OpenResult opened = SettingsStore::open(path, log);
        // 500 values of 101 characters are 50,500 bytes, more than twelve pages of 4096, so the
        // cases can cut the file in half or wipe its third page.
        for (int i = 0; i < 500; ++i)
            opened.store->setString("key" + std::to_string(i),
                                    "v" + std::string(100, 'a' + i % 26));
    }
    return test::readBytes(path);
}

// Builds the file over a raw connection, so the schema is exactly what `sql` says and the store
// has no part in it. The connection's scope ends before the bytes are read.
std::string foreignDatabase(const test::TempDir& scratch, const char* sql) {
    const std::string path = scratch.file("foreign.db");
    {
        test::RawDatabase db(path);
        db.run(sql);
    }
    return test::readBytes(path);
}

// `bytes` may leave helper files in the folder it is given, which is also the folder of the file
// under test, so their names must differ from settings.db.
struct UnusableCase {
    const char* name;
    std::function<std::string(const test::TempDir&)> bytes;
    const char* fault;  // what the problem text must say is wrong with the file
};

// Cases cut from a healthy database keep its header, so they are reported as corrupt and not as
// something other than SQLite. DamagedPage zeroes bytes 8192 to 12287; SQLite counts pages from 1,
// so quick_check names page 3.
const UnusableCase kUnusableCases[] = {
    {"TextFile", [](auto&) { return std::string("Money = 120\nName = pat\n"); },
     "is not a SQLite database"},
    {"ZeroFilled", [](auto&) { return std::string(4 * kPageSize, '\0'); },
     "is not a SQLite database"},
    {"TruncatedToHalf",
     [](auto& s) {
         const std::string db = healthyDatabase(s);
         return db.substr(0, db.size() / 2);
     },
     "is corrupt"},
    {"TruncatedInsideItsFirstPage", [](auto& s) { return healthyDatabase(s).substr(0, 1000); },
     "is corrupt"},
    {"DamagedPage",
     [](auto& s) { return healthyDatabase(s).replace(2 * kPageSize, kPageSize, kPageSize, '\0'); },
     "is corrupt (quick_check: Page 3"},
    {"ForeignSettingsTable",
     [](auto& s) {
         // The table has the right name but other columns, so this case fails if the store looks
         // at the name alone.
         return foreignDatabase(s,
                                "CREATE TABLE settings (name TEXT, score INTEGER);"
                                "INSERT INTO settings VALUES ('pat', 3);");
     },
     "has no usable settings table"},
    {"OtherTablesOnly",
     [](auto& s) { return foreignDatabase(s, "CREATE TABLE scores (name TEXT, score INTEGER);"); },
     "holds more than its settings table (table 'scores')"},
};

// GoogleTest finds this overload through the namespace of its argument, so it must stay beside the
// type; failures then show the case name instead of raw bytes.
void PrintTo(const UnusableCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsStoreUnusableFile : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(SettingsStoreUnusableFile, IsMovedAsideIntactLoggedAndReplacedByAFreshStore) {
    test::TempDir dir;
    const std::string path = dir.file("settings.db");
    const std::string aside = path + ".corrupt-1";
    // Kept in memory, because the file at `path` is replaced during the open and the moved copy is
    // compared with this byte for byte.
    const std::string bytes = GetParam().bytes(dir);
    test::writeBytes(path, bytes);
    Log log;
    log.setEcho(false);

    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    EXPECT_EQ(test::readBytes(aside), bytes);
    // Path and fault are searched as one string, so the fault must be stated of this very file.
    EXPECT_NE(opened.problem.find(path + " " + GetParam().fault), std::string::npos)
        << opened.problem;
    EXPECT_NE(opened.problem.find("moved it to " + aside), std::string::npos) << opened.problem;
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_TRUE(log.contains(opened.problem));
    EXPECT_FALSE(exists(aside + "-wal"));  // SQLite's own scratch files are not left beside it
    EXPECT_FALSE(exists(aside + "-shm"));

    ASSERT_EQ(opened.store->path(), path);
    // Cases made from the healthy database did contain key1, so its absence shows that nothing was
    // carried over into the fresh store.
    EXPECT_FALSE(opened.store->hasKey("key1"));
    opened.store->setInt("License", 1);
    // Closing and opening again shows that the replacement is a sound file on disk and not just a
    // working store for this run.
    opened.store.reset();
    SettingsStore::OpenResult again = SettingsStore::open(path, log);
    EXPECT_EQ(again.problem, "");
    EXPECT_EQ(again.store->getInt("License"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsStoreUnusableFile, ::testing::ValuesIn(kUnusableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStoreRecovery, UnusableFileTakesTheFirstFreeAsideName) {
    test::TempDir dir;
    const std::string path = dir.file("settings.db");
    // With the first name taken, the file must get number 2; reusing number 1 would destroy what
    // was set aside before.
    test::writeBytes(path + ".corrupt-1", "set aside earlier");
    test::writeBytes(path, "not a database either");
    Log log;
    log.setEcho(false);

    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    EXPECT_NE(opened.problem.find("moved it to " + path + ".corrupt-2"), std::string::npos);
    EXPECT_EQ(test::readBytes(path + ".corrupt-1"), "set aside earlier");
    EXPECT_EQ(test::readBytes(path + ".corrupt-2"), "not a database either");
}

TEST(SettingsStoreRecovery, LeftoverLogTravelsWithTheFileAndIsNotReplayedIntoTheFreshOne) {
    test::TempDir dir;
    const std::string path = dir.file("settings.db");
    const std::string walBytes(3000, 'w');
    // One page of zeros is unusable as a database, which forces the move; the log beside it holds
    // a recognisable filler.
    test::writeBytes(path, std::string(kPageSize, '\0'));
    test::writeBytes(path + "-wal", walBytes);
    Log log;
    log.setEcho(false);

    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    EXPECT_EQ(test::readBytes(path + ".corrupt-1-wal"), walBytes);
    // The fresh store may have a log of its own under this name, so the contents are compared
    // instead of expecting no file.
    EXPECT_NE(test::readBytes(path + "-wal"), walBytes);
    opened.store->setFloat("Money", 3);
    EXPECT_EQ(opened.store->getFloat("Money"), 3.0f);
}

TEST(SettingsStoreRecovery, HealthyDatabaseLockedByAnotherProcessIsLeftInPlace) {
    test::TempDir dir;
    const std::string path = dir.file("settings.db");
    Log log;
    log.setEcho(false);
    SettingsStore::open(path, log).store->setFloat("Money", 250);
    const std::string bytes = test::readBytes(path);
    {
        test::RawDatabase holder(path);
        // The store keeps its database in WAL mode, where BEGIN EXCLUSIVE alone still lets others
        // read; the exclusive locking mode shuts them out too.
        holder.run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
        SettingsStore::OpenResult opened = SettingsStore::open(path, log);
        EXPECT_NE(opened.problem.find("cannot open settings database " + path), std::string::npos);
        EXPECT_NE(opened.problem.find("locked"), std::string::npos) << opened.problem;
        // A lock says nothing about damage, so the store falls back to memory and must not move
        // the file aside.
        EXPECT_EQ(opened.store->path(), SettingsStore::kMemoryPath);
        EXPECT_FALSE(exists(path + ".corrupt-1"));
    }
    EXPECT_EQ(test::readBytes(path), bytes);
    EXPECT_EQ(SettingsStore::open(path, log).store->getFloat("Money"), 250.0f);
}

struct UnopenableCase {
    const char* name;
    std::function<std::string(const test::TempDir&)> path;  // prepares the folder, gives the path
    const char* reason;
};

// The first two cases put their obstacle in the temporary folder; the device and the empty path
// need no preparation and ignore it.
const UnopenableCase kUnopenableCases[] = {
    {"Folder",
     [](auto& d) {
         fs::create_directory(d.file("settings.db"));
         return d.file("settings.db");
     },
     "it is a folder"},
    {"ParentIsAFile",
     [](auto& d) {
         test::writeBytes(d.file("data"), "a plain file");
         return d.file("data/settings.db");
     },
     "cannot create its folder"},
    {"DeviceFile", [](auto&) { return std::string("/dev/null"); }, "it is not a regular file"},
    {"EmptyPath", [](auto&) { return std::string(); }, "no path was given"},
};

void PrintTo(const UnopenableCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsStoreUnopenablePath : public ::testing::TestWithParam<UnopenableCase> {};

TEST_P(SettingsStoreUnopenablePath, FallsBackToAWorkingStoreInMemory) {
    test::TempDir dir;
    const std::string path = GetParam().path(dir);
    Log log;
    log.setEcho(false);

    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    // An empty path also drops the space before it, giving "cannot open settings database: no path
    // was given".
    const std::string named = path.empty() ? "" : " " + path;
    EXPECT_NE(
        opened.problem.find("cannot open settings database" + named + ": " + GetParam().reason),
        std::string::npos)
        << opened.problem;
    EXPECT_TRUE(log.contains(opened.problem));
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_EQ(opened.store->path(), SettingsStore::kMemoryPath);
    opened.store->setString("Name", "pat");
    EXPECT_EQ(opened.store->getString("Name"), "pat");
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsStoreUnopenablePath, ::testing::ValuesIn(kUnopenableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStoreRecovery, MissingParentFoldersAreCreated) {
    test::TempDir dir;
    const std::string path = dir.file("a/b/ragbox/settings.db");
    Log log;
    log.setEcho(false);
    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    EXPECT_EQ(opened.problem, "");
    EXPECT_EQ(opened.store->path(), path);
    opened.store->setInt("License", 1);
    opened.store.reset();
    EXPECT_EQ(SettingsStore::open(path, log).store->getInt("License"), 1);
}

// SettingsHardeningTest checks the same as root, from a child that gives up root.
TEST(SettingsStoreRecovery, ReadOnlyFileIsLeftAloneAndServesItsValues) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    test::TempDir dir;
    const std::string path = dir.file("settings.db");
    Log log;
    log.setEcho(false);
    SettingsStore::open(path, log).store->setFloat("Money", 8);
    const std::string bytes = test::readBytes(path);
    // Only the file loses write permission; the folder stays writable, so SQLite can still create
    // its companion files there.
    chmod(path.c_str(), 0444);

    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    EXPECT_EQ(opened.problem, "");
    EXPECT_TRUE(opened.store->readOnly());
    EXPECT_EQ(opened.store->getFloat("Money"), 8.0f);
    opened.store->setFloat("Money", 9);
    // The bytes are compared after the store is gone, so a change written out late, on closing,
    // would be noticed as well.
    opened.store.reset();
    EXPECT_EQ(test::readBytes(path), bytes);
    EXPECT_FALSE(exists(path + ".corrupt-1"));
}

TEST(SettingsStoreRecovery, UnusableFileThatCannotBeMovedIsLeftUntouched) {
    if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
    test::TempDir dir;
    const std::string folder = dir.file("locked");
    fs::create_directory(folder);
    const std::string path = folder + "/settings.db";
    test::writeBytes(path, "not a database");
    // Renaming needs write permission on the folder, not on the file, so this blocks the move
    // while the file stays readable.
    chmod(folder.c_str(), 0555);
    Log log;
    log.setEcho(false);

    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    // Entries of a folder without write permission cannot be deleted, so it is given back before
    // the temporary folder is cleaned up.
    chmod(folder.c_str(), 0755);
    EXPECT_NE(opened.problem.find("is not a SQLite database"), std::string::npos);
    EXPECT_NE(opened.problem.find("so it was left in place"), std::string::npos) << opened.problem;
    // The bad file still occupies the path, so no fresh database can be created there and memory
    // is what remains.
    EXPECT_EQ(opened.store->path(), SettingsStore::kMemoryPath);
    EXPECT_EQ(test::readBytes(path), "not a database");
    EXPECT_FALSE(exists(path + ".corrupt-1"));
}

}  // namespace
}  // namespace ragbox
