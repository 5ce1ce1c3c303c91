// A settings database is the player's file, and anybody may have written it: what it holds
// beyond our one table never runs, a lock held by another program never stalls a frame and
// loses nothing, and a file in another encoding or one we may only read still gives its values.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/settings/SettingsStore.h"
#include "tests/platform/settings/RawDatabase.h"
#include "tests/support/TempDir.h"

namespace ragbox {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOurTable =
    "CREATE TABLE settings ( key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
    "('int', 'float', 'string')), value) WITHOUT ROWID";

std::string storeWithProfile(const test::TempDir& dir, Log& log) {
    const std::string path = dir.file("settings.db");
    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    opened.store->setString("Name", "Ada");
    opened.store->setInt("License", 1);
    return path;
}

struct Foreign {
    const char* name;
    const char* sql;
    const char* named;  // what the refusal names
};

class ForeignSchemaTest : public ::testing::TestWithParam<Foreign> {};

// A trigger that recursed for ever made the first write never return; one that deleted other
// keys lost the profile after one write. Such a file is set aside whole and a fresh store used.
TEST_P(ForeignSchemaTest, IsSetAsideWithItsValuesAndNothingOfItRuns) {
    test::TempDir dir;
    Log log;
    log.setEcho(false);
    const std::string path = storeWithProfile(dir, log);
    test::RawDatabase(path).run(GetParam().sql);

    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    EXPECT_NE(
        opened.problem.find(std::string("holds more than its settings table (") + GetParam().named),
        std::string::npos)
        << opened.problem;
    EXPECT_NE(opened.problem.find("moved it to " + path + ".corrupt-1"), std::string::npos)
        << opened.problem;
    opened.store->setInt("Fresh", 1);
    EXPECT_TRUE(opened.store->lastWriteSucceeded());
    opened.store.reset();

    SettingsStore::OpenResult aside = SettingsStore::open(path + ".corrupt-1", log);
    EXPECT_FALSE(aside.store->hasKey("Fresh"));
}

INSTANTIATE_TEST_SUITE_P(
    Schemas, ForeignSchemaTest,
    ::testing::Values(
        Foreign{"RecursiveTrigger",
                "CREATE TRIGGER spin AFTER INSERT ON settings BEGIN WITH RECURSIVE n(i) AS "
                "(SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT max(i) FROM n; END",
                "trigger 'spin'"},
        Foreign{"DeletingTrigger",
                "CREATE TRIGGER wipe AFTER UPDATE ON settings BEGIN "
                "DELETE FROM settings WHERE key <> new.key; END",
                "trigger 'wipe'"},
        Foreign{"View", "CREATE VIEW everything AS SELECT * FROM settings", "view 'everything'"},
        Foreign{"OtherTable", "CREATE TABLE other (x)", "table 'other'"}),
    [](const ::testing::TestParamInfo<Foreign>& info) { return std::string(info.param.name); });

// A trigger another program adds while the game runs is not run by the game's writes either.
TEST(SettingsHardening, ATriggerAddedWhileOpenNeverRuns) {
    test::TempDir dir;
    Log log;
    log.setEcho(false);
    const std::string path = dir.file("settings.db");
    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    opened.store->setString("Name", "Ada");
    opened.store->setInt("License", 1);
    ASSERT_TRUE(opened.store->flush());
    test::RawDatabase(path).run(
        "CREATE TRIGGER wipe AFTER UPDATE ON settings BEGIN DELETE FROM settings WHERE key <> "
        "new.key; END");
    opened.store->setInt("License", 2);
    EXPECT_TRUE(opened.store->lastWriteSucceeded());
    opened.store.reset();
    test::RawDatabase(path).run("DROP TRIGGER wipe");
    SettingsStore::OpenResult reopened = SettingsStore::open(path, log);
    EXPECT_EQ(reopened.problem, "");
    EXPECT_EQ(reopened.store->getString("Name"), "Ada");
    EXPECT_EQ(reopened.store->getInt("License"), 2);
}

// quick_check's "ok" came back as UTF-16 bytes and the valid file was judged corrupt.
TEST(SettingsHardening, AUtf16DatabaseIsUsedWithItsValues) {
    test::TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        test::RawDatabase db(path);
        db.run("PRAGMA encoding = 'UTF-16le'");
        db.run(kOurTable);
        db.run("INSERT INTO settings VALUES ('Name', 'string', 'Zoë'), ('License', 'int', 1)");
    }
    Log log;
    log.setEcho(false);
    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    EXPECT_EQ(opened.problem, "");
    EXPECT_EQ(opened.store->path(), path);
    EXPECT_EQ(opened.store->getString("Name"), "Zoë");
    EXPECT_EQ(opened.store->getInt("License"), 1);
    opened.store->setString("Name", std::string("a\0b", 3));
    EXPECT_TRUE(opened.store->lastWriteSucceeded());
    opened.store.reset();
    EXPECT_EQ(SettingsStore::open(path, log).store->getString("Name"), std::string("a\0b", 3));
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

// Each write waited a second for the lock and then failed. Now writes return, read back at
// once, and reach the file when the lock is gone: nothing is lost.
TEST(SettingsHardening, WritesWhileAnotherProgramHoldsTheLockWaitAndAreAllStored) {
    test::TempDir dir;
    Log log;
    log.setEcho(false);
    const std::string path = dir.file("settings.db");
    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    opened.store->setInt("Before", 1);
    ASSERT_TRUE(opened.store->flush());
    {
        test::RawDatabase holder(path);
        holder.run("BEGIN EXCLUSIVE");
        for (int i = 0; i < 5; ++i) opened.store->setInt("Held" + std::to_string(i), i);
        EXPECT_EQ(opened.store->getInt("Held4"), 4) << "read back before it is stored";
        EXPECT_FALSE(opened.store->flush(std::chrono::milliseconds(300)))
            << "still waiting for the lock";
        holder.run("COMMIT");
    }
    EXPECT_TRUE(opened.store->flush());
    EXPECT_TRUE(log.containsFragment("it waits and is retried"));
    EXPECT_EQ(log.errorCount(), 0);
    opened.store.reset();
    SettingsStore::OpenResult reopened = SettingsStore::open(path, log);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(reopened.store->getInt("Held" + std::to_string(i), -1), i);
}

// Runs `check` in a child process that may not write the file (as root, it drops to the
// nobody user, since file permissions do not bind root); the child's exit code is returned.
template <class Check>
int withoutWriteAccess(Check&& check) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// A file we may read but not write served an empty store; it serves its values, and changes
// last until exit.
TEST(SettingsHardening, AReadOnlyDatabaseServesItsValues) {
    test::TempDir dir;
    Log log;
    log.setEcho(false);
    const std::string path = storeWithProfile(dir, log);
    chmod(dir.path().c_str(), 0777);  // SQLite makes its -shm beside a WAL file it reads
    chmod(path.c_str(), 0444);
    const int result = withoutWriteAccess([&] {
        Log childLog;
        childLog.setEcho(false);
        SettingsStore::OpenResult opened = SettingsStore::open(path, childLog);
        if (!opened.problem.empty()) return 1;
        if (!opened.store->readOnly() || opened.store->path() != path) return 2;
        if (opened.store->getString("Name") != "Ada" || opened.store->getInt("License") != 1)
            return 3;
        opened.store->setInt("License", 5);
        if (opened.store->getInt("License") != 5 || opened.store->lastWriteSucceeded()) return 4;
        return childLog.containsFragment("cannot be written") ? 0 : 5;
    });
    EXPECT_EQ(result, 0);
    chmod(path.c_str(), 0644);
    EXPECT_EQ(SettingsStore::open(path, log).store->getInt("License"), 1)
        << "the file is unchanged";
}

}  // namespace
}  // namespace ragbox
