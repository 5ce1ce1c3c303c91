/*
 * Checks a typed key-value store against both an in-memory database and one in a temporary file,
 * then covers values surviving a reopen, a write that the database refuses, and the default
 * location. The parameterised fixture opens a new store for each test and fails the test on
 * teardown if an error was logged, so its tests stick to operations that must succeed. The plain
 * tests at the end set up what they need themselves: a known path, a second connection, or a
 * changed environment.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"
#include "tests/platform/settings/RawDatabase.h"
#include "tests/support/TempDir.h"

namespace ragbox {
namespace {

enum class Kind { Int, Float, String };
// Walked in two nested loops by the type test, which gives all nine pairs of previous and last
// type.
constexpr Kind kKinds[] = {Kind::Int, Kind::Float, Kind::String};
constexpr int kStoredInt = 42;
constexpr float kStoredFloat = 2.5f;
const std::string kStoredString = "text";

void storeAs(SettingsStore& store, Kind kind, const std::string& key) {
    switch (kind) {
        case Kind::Int:
            store.setInt(key, kStoredInt);
            break;
        case Kind::Float:
            store.setFloat(key, kStoredFloat);
            break;
        case Kind::String:
            store.setString(key, kStoredString);
            break;
    }
}

// Reads `key` as every type; only the type it was stored as may give the stored value.
void expectReadsOnlyAs(const SettingsStore& store, Kind stored, const std::string& key) {
    // The fallbacks -7, -7.5 and "fallback" differ from the stored values, so a getter that
    // wrongly converts another type cannot pass by chance. Both floats are exact in binary, so
    // plain equality is enough.
    EXPECT_EQ(store.getInt(key, -7), stored == Kind::Int ? kStoredInt : -7) << key;
    EXPECT_EQ(store.getFloat(key, -7.5f), stored == Kind::Float ? kStoredFloat : -7.5f) << key;
    EXPECT_EQ(store.getString(key, "fallback"), stored == Kind::String ? kStoredString : "fallback")
        << key;
    // hasKey ignores the type: it must hold even though two of the three getters have just refused
    // the value.
    EXPECT_TRUE(store.hasKey(key)) << key;
}

// The same behaviour is owed by a store in memory and by one on a file in WAL mode.
class SettingsStoreSemantics : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        log_.setEcho(false);
        const std::string path = GetParam() ? dir_.file("settings.db") : SettingsStore::kMemoryPath;
        SettingsStore::OpenResult result = SettingsStore::open(path, log_);
        // An empty problem means that the store opened. The fatal assertion matters: after a
        // failed SetUp gtest skips the test body, which would otherwise use a null store.
        ASSERT_EQ(result.problem, "");
        store_ = std::move(result.store);
    }
    void TearDown() override { EXPECT_EQ(log_.errorCount(), 0); }

    // Members are destroyed in reverse order, so the store goes first, while the log it was opened
    // with still exists and before the folder holding its file is removed.
    test::TempDir dir_;
    Log log_;
    std::unique_ptr<SettingsStore> store_;
};

TEST_P(SettingsStoreSemantics, KeyReadsOnlyAsTheTypeItWasLastStoredAs) {
    for (Kind previous : kKinds) {
        for (Kind last : kKinds) {
            // Each pair has its own key, such as "key02" for an int overwritten by a string, so an
            // earlier pair cannot affect a later one. Equal pairs cover overwriting with the same
            // type.
            const std::string key =
                "key" + std::to_string(int(previous)) + std::to_string(int(last));
            storeAs(*store_, previous, key);
            storeAs(*store_, last, key);
            EXPECT_TRUE(store_->lastWriteSucceeded());
            expectReadsOnlyAs(*store_, last, key);
        }
    }
}

TEST_P(SettingsStoreSemantics, MissingKeyGivesTheDefaults) {
    EXPECT_FALSE(store_->hasKey("Money"));
    EXPECT_EQ(store_->getInt("Money"), 0);
    EXPECT_EQ(store_->getFloat("Money"), 0.0f);
    EXPECT_EQ(store_->getString("Money"), "");
    EXPECT_EQ(store_->getInt("Money", 9), 9);
    EXPECT_EQ(store_->getFloat("Money", 1.25f), 1.25f);
    EXPECT_EQ(store_->getString("Money", "none"), "none");
}

TEST_P(SettingsStoreSemantics, NumbersRoundTripBitForBit) {
    const std::vector<float> floats = {
        0.1f,         1.0f / 3.0f, -0.0f,    FLT_MIN,
        FLT_TRUE_MIN, -FLT_MAX,    FLT_MAX,  std::nextafter(1.0f, 2.0f),
        16777216.0f,  INFINITY,    -INFINITY};
    for (size_t i = 0; i < floats.size(); ++i) {
        store_->setFloat("f" + std::to_string(i), floats[i]);
        // 99 is not among the stored values, so a missing key shows up as a mismatch.
        const float back = store_->getFloat("f" + std::to_string(i), 99.0f);
        // Compared as bits because == treats -0.0 and 0.0 as equal and would not notice a lost
        // sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(floats[i]))
            << floats[i];
    }
    // NaN is tested apart from the list because only its being NaN is required, not its bit
    // pattern. SQLite turns a NaN bound as a double into NULL, so it could easily be mistaken for
    // a missing value, and then the default 1.0 would come back.
    store_->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store_->getFloat("nan", 1.0f)));
    EXPECT_EQ(store_->getInt("nan", 3), 3);
    // All four values go under one key, so each write must also replace the one before it.
    for (int value : {INT_MIN, INT_MAX, 0, -1}) {
        store_->setInt("i", value);
        EXPECT_EQ(store_->getInt("i", 5), value);
    }
}

TEST_P(SettingsStoreSemantics, StringsAreStoredByteForByte) {
    // The explicit length 9 keeps the bytes after the embedded zero; built from the literal alone,
    // the string would end at "zero".
    const std::vector<std::string> values = {"",
                                             std::string("zero\0byte", 9),
                                             "ünïcødé ✓ 😀",
                                             "'); DROP TABLE settings; --",
                                             std::string(100000, 'x'),
                                             "line\nbreak\ttab"};
    for (const std::string& value : values) {
        store_->setString("s", value);
        EXPECT_EQ(store_->getString("s", "default"), value);
    }
}

TEST_P(SettingsStoreSemantics, KeysWithQuotesAndSqlAreStoredVerbatim) {
    // The list holds near twins that a careless lookup would merge: keys differing in case, in a
    // leading space, or only after an embedded zero. "%" and "_" are wildcards in LIKE, and "?1"
    // looks like an SQL parameter.
    const std::vector<std::string> keys = {"",
                                           "it's",
                                           "\"quoted\"",
                                           "Robert'); DROP TABLE settings;--",
                                           "%",
                                           "_",
                                           "a%",
                                           "money",
                                           "Money",
                                           " Money",
                                           std::string("nul\0key", 7),
                                           std::string("nul", 3),
                                           "ключ",
                                           "?1"};
    // Every key is written before any is read, so a collision shows as a wrong index. If keys were
    // cut at a zero byte, key 10 would read back as 11, the value of plain "nul".
    for (size_t i = 0; i < keys.size(); ++i) store_->setInt(keys[i], int(i));
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store_->getInt(keys[i], -1), int(i)) << i;
    }
    // As a LIKE pattern "%" would match every key, so the survival of "a%" shows that deletion
    // compares exactly. Likewise "Mo%" must not find "Money", nor "MONEY" find it by ignoring
    // case.
    store_->deleteKey("%");
    EXPECT_FALSE(store_->hasKey("%"));
    EXPECT_TRUE(store_->hasKey("a%"));
    EXPECT_FALSE(store_->hasKey("Mo%"));
    EXPECT_FALSE(store_->hasKey("MONEY"));
}

TEST_P(SettingsStoreSemantics, DeleteKeyAndDeleteAll) {
    store_->setFloat("Money", 10);
    store_->setInt("PistolAmmo", 3);
    store_->setString("Name", "pat");
    store_->deleteKey("PistolAmmo");
    // Deleting a key that was never stored counts as a successful write.
    store_->deleteKey("NeverStored");
    EXPECT_TRUE(store_->lastWriteSucceeded());
    EXPECT_FALSE(store_->hasKey("PistolAmmo"));
    EXPECT_EQ(store_->getInt("PistolAmmo", -1), -1);
    EXPECT_TRUE(store_->hasKey("Money"));
    EXPECT_TRUE(store_->hasKey("Name"));

    store_->deleteAll();
    EXPECT_FALSE(store_->hasKey("Money"));
    EXPECT_FALSE(store_->hasKey("Name"));
    // The emptied store must still accept new values.
    store_->setInt("License", 1);
    EXPECT_EQ(store_->getInt("License"), 1);
}

// false selects memory and true the file. The lambda names the test instances after them; gtest
// would otherwise number them.
INSTANTIATE_TEST_SUITE_P(Backends, SettingsStoreSemantics, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(SettingsStore, ValuesSurviveClosingAndReopeningTheFile) {
    test::TempDir dir;
    Log log;
    log.setEcho(false);
    const std::string path = dir.file("settings.db");
    {
        // The store lives only in this block, so it is closed before the same file is opened again
        // and the values read below must come from disk.
        SettingsStore::OpenResult first = SettingsStore::open(path, log);
        ASSERT_EQ(first.problem, "");
        EXPECT_EQ(first.store->path(), path);
        first.store->setFloat("Money", 1234.5f);
        first.store->setString("Name", "pat");
        first.store->setInt("License", 1);
        // Stored first so that the deletion has something to remove and must itself persist.
        first.store->setInt("Deleted", 1);
        first.store->deleteKey("Deleted");
    }
    SettingsStore::OpenResult second = SettingsStore::open(path, log);
    ASSERT_EQ(second.problem, "");
    EXPECT_EQ(second.store->getFloat("Money"), 1234.5f);
    EXPECT_EQ(second.store->getString("Name"), "pat");
    EXPECT_EQ(second.store->getInt("License"), 1);
    EXPECT_FALSE(second.store->hasKey("Deleted"));
    EXPECT_EQ(log.errorCount(), 0);
}

// A write the database refuses for good (here its table was dropped under it) is reported
// and logged; the next write that can be stored is.
TEST(SettingsStore, FailedWriteIsReportedAndLogged) {
    test::TempDir dir;
    Log log;
    log.setEcho(false);
    const std::string path = dir.file("settings.db");
    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    opened.store->setFloat("Money", 5);
    // Finishes the first write before a second connection changes the file, so the failure below
    // can only come from the dropped table.
    ASSERT_TRUE(opened.store->flush());
    test::RawDatabase other(path);
    other.run("DROP TABLE settings");

    opened.store->setFloat("Money", 6);
    EXPECT_FALSE(opened.store->lastWriteSucceeded());
    EXPECT_FALSE(opened.store->writesHealthy());
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_TRUE(
        log.containsFragment("cannot store setting \"Money\" in settings database " + path));

    // The store stays open throughout, so the write after this shows that it recovers without
    // being reopened.
    other.run(
        "CREATE TABLE settings ( key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK "
        "(kind IN ('int', 'float', 'string')), value) WITHOUT ROWID");
    opened.store->setFloat("Money", 7);
    EXPECT_TRUE(opened.store->lastWriteSucceeded());
    EXPECT_EQ(opened.store->getFloat("Money"), 7.0f);
}

// Sets or unsets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
public:
    // An absent value unsets the variable, while an empty string sets it to empty; the path test
    // needs both states.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string because the pointer from getenv may become invalid once the
        // environment is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SettingsStore, DefaultPathFollowsTheXdgDataFolder) {
    struct Case {
        std::optional<std::string> dataHome;
        std::string expected;
    };
    // Only an absolute XDG_DATA_HOME is used; unset, empty and relative values all fall back to
    // .local/share under HOME.
    const Case cases[] = {
        {"/data/home", "/data/home/ragbox/settings.db"},
        {std::nullopt, "/home/pat/.local/share/ragbox/settings.db"},
        {"", "/home/pat/.local/share/ragbox/settings.db"},
        {"relative/dir", "/home/pat/.local/share/ragbox/settings.db"},
    };
    ScopedEnv home("HOME", "/home/pat");
    for (const Case& c : cases) {
        // Destroyed at the end of each pass, so every case starts from the variable's original
        // state.
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(SettingsStore::defaultPath(), c.expected) << c.dataHome.value_or("(unset)");
    }
}

}  // namespace
}  // namespace ragbox
