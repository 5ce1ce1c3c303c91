// Crash trials: a child process writes settings of every kind in a loop and is killed with
// SIGKILL at a random moment, again and again on the same database. After each kill every
// write the child had reported as returned must be in the file, exactly, and the file must
// open without any problem. Half the kills fall at a random time after the fork (many while
// the child is still opening, or creating, the database: some trials start on a fresh file),
// half a random moment after a random number of reported writes (so they land among writes
// on any machine). The child checkpoints now and then, so kills land inside save() too. The
// random seed is printed on failure; RAGBOX_CRASH_TRIAL_SEED replays one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/settings/SettingsArray.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace ragbox {
namespace {

constexpr int kTrials = 220;
// Every this many trials the database file is deleted, so the next child creates it.
constexpr int kTrialsPerDatabase = 10;
// Timed kills fall uniformly in this window after the fork.
constexpr int kMaxKillDelayMicroseconds = 30000;
// Counted kills wait for up to this many reports, then up to this long.
constexpr int kMaxReportsBeforeKill = 300;
constexpr int kMaxKillAfterReportMicroseconds = 300;
// A child that ran out of writes waits to be killed, so every trial ends in a SIGKILL.
constexpr int kMaxWritesPerChild = 4000;
constexpr int kWritesPerSave = 37;

// A forked child; killed and reaped if the test stops early, so none is left running.
class KilledChild {
public:
    explicit KilledChild(const std::function<int()>& body) : pid_(fork()) {
        if (pid_ == 0) _exit(body());  // _exit: the child must not run the test framework's exit
    }
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;
    ~KilledChild() {
        if (pid_ > 0 && !reaped_) killAndReap();
    }

    bool started() const { return pid_ > 0; }
    /// Sends SIGKILL and returns the wait status.
    int killAndReap() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        return status;
    }

private:
    pid_t pid_;
    bool reaped_ = false;
};

std::string keyOf(int trial, int index) {
    return "trial" + std::to_string(trial) + "/" + std::to_string(index);
}

std::string progressKey(int trial) {
    return "trial" + std::to_string(trial) + "/progress";
}

// Every value depends on its index, so a lost, stale or swapped write shows.
int intValue(int index) {
    return index * 7919 - 1000000;
}
float floatValue(int index) {
    return static_cast<float>(index) * 0.37f + 0.1f;
}
std::string stringValue(int index) {
    return std::string("v\0\xc3\xa9", 4) + std::to_string(index) + std::string(index % 50, 'x');
}
Vector3 vectorValue(int index) {
    return {index * 0.5f, -1.0f / (index + 1), 1e20f};
}
Quaternion rotationValue(int index) {
    return {0.5f, index * 0.001f, -0.5f, 1.0f / 3.0f};
}

// Writes value `index` of the cycle int, float, string, vector, rotation; false on failure.
bool writeValue(SettingsStore& store, int trial, int index) {
    const std::string key = keyOf(trial, index);
    switch (index % 5) {
        case 0:
            store.setInt(key, intValue(index));
            break;
        case 1:
            store.setFloat(key, floatValue(index));
            break;
        case 2:
            store.setString(key, stringValue(index));
            break;
        case 3:
            return SettingsArray::setVector3(store, key, vectorValue(index));
        default:
            return SettingsArray::setQuaternion(store, key, rotationValue(index));
    }
    return store.lastWriteSucceeded();
}

// The child: writes value i, then overwrites the progress key with i, then reports i.
int writeUntilKilled(const std::string& path, int trial, int reportFd) {
    Log log;
    log.setEcho(false);
    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    if (!opened.problem.empty()) return 2;
    SettingsStore& store = *opened.store;
    for (int i = 0; i < kMaxWritesPerChild; ++i) {
        if (!writeValue(store, trial, i)) return 3;
        store.setInt(progressKey(trial), i);
        if (!store.lastWriteSucceeded()) return 3;
        if (i % kWritesPerSave == kWritesPerSave - 1) store.save();
        if (write(reportFd, &i, sizeof i) != sizeof i) return 4;
    }
    pause();
    return 5;
}

// Reads reports until `wanted` have arrived or the pipe closes; returns how many came.
// Reports are consecutive indices from `first`.
int readReports(int fd, int first, int wanted) {
    int count = 0;
    int index = 0;
    while (count < wanted && read(fd, &index, sizeof index) == sizeof index) {
        EXPECT_EQ(index, first + count) << "reports arrive in order";
        ++count;
    }
    return count;
}

void expectValue(const SettingsStore& store, int trial, int index) {
    const std::string key = keyOf(trial, index);
    SCOPED_TRACE(key);
    switch (index % 5) {
        case 0:
            EXPECT_EQ(store.getInt(key, -1), intValue(index));
            break;
        case 1:
            EXPECT_EQ(store.getFloat(key, -1), floatValue(index));
            break;
        case 2:
            EXPECT_EQ(store.getString(key), stringValue(index));
            break;
        case 3:
            EXPECT_EQ(SettingsArray::getVector3(store, key), vectorValue(index));
            break;
        default:
            EXPECT_EQ(SettingsArray::getQuaternion(store, key), rotationValue(index));
            break;
    }
}

// The progress key is written after value i and before i is reported, so it holds the last
// reported index or the one after it (committed, then killed before the report).
void expectProgress(const SettingsStore& store, int trial, int reported) {
    const int progress = store.getInt(progressKey(trial), -1);
    EXPECT_GE(progress, reported - 1) << "trial " << trial;
    EXPECT_LE(progress, reported) << "trial " << trial;
}

struct Trial {
    int number;
    int reported;
};

class SettingsCrashTrial : public ::testing::Test {
protected:
    SettingsCrashTrial() : seed_(chooseSeed()), random_(seed_) { log_.setEcho(false); }

    static std::uint32_t chooseSeed() {
        if (const char* fixed = std::getenv("RAGBOX_CRASH_TRIAL_SEED")) {
            return static_cast<std::uint32_t>(std::strtoul(fixed, nullptr, 10));
        }
        return std::random_device{}();
    }

    int randomUpTo(int most) { return std::uniform_int_distribution<int>(0, most)(random_); }

    /// Waits before the kill: a random time, or a random number of reports and a little more.
    /// Returns the reports read meanwhile.
    int awaitKillMoment(int trial, int reportFd) {
        if (trial % 2 == 0) {
            std::this_thread::sleep_for(
                std::chrono::microseconds(randomUpTo(kMaxKillDelayMicroseconds)));
            return 0;
        }
        const int wanted = 1 + randomUpTo(kMaxReportsBeforeKill - 1);
        const int arrived = readReports(reportFd, 0, wanted);
        EXPECT_EQ(arrived, wanted) << "the child stopped writing early";
        std::this_thread::sleep_for(
            std::chrono::microseconds(randomUpTo(kMaxKillAfterReportMicroseconds)));
        return arrived;
    }

    /// Runs one child and kills it; returns how many writes it reported.
    int runAndKill(int trial) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        KilledChild child([&] {
            close(fds[0]);
            return writeUntilKilled(path_, trial, fds[1]);
        });
        close(fds[1]);
        EXPECT_TRUE(child.started());
        int reported = awaitKillMoment(trial, fds[0]);
        const int status = child.killAndReap();
        // Reports already in the pipe count too: those writes had returned.
        reported += readReports(fds[0], reported, kMaxWritesPerChild);
        close(fds[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself, status " << status;
        return reported;
    }

    /// Opens the database as the next run of the game would and checks every reported write.
    void expectEverythingKept(const std::vector<Trial>& trials) {
        log_.clear();
        SettingsStore::OpenResult opened = SettingsStore::open(path_, log_);
        ASSERT_EQ(opened.problem, "");
        ASSERT_EQ(opened.store->path(), path_);
        EXPECT_EQ(log_.errorCount(), 0);
        for (const Trial& t : trials) {
            for (int i = 0; i < t.reported; ++i) expectValue(*opened.store, t.number, i);
            expectProgress(*opened.store, t.number, t.reported);
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
                << "a healthy database was moved aside: " << entry.path();
        }
    }

    void startFreshDatabase() {
        std::filesystem::remove_all(dir_.path());
        std::filesystem::create_directories(dir_.path());
    }

    test::TempDir dir_;
    std::string path_ = dir_.file("settings.db");
    Log log_;
    std::uint32_t seed_;
    std::mt19937 random_;
};

TEST_F(SettingsCrashTrial, EveryReportedWriteSurvivesEachKill) {
    SCOPED_TRACE("RAGBOX_CRASH_TRIAL_SEED=" + std::to_string(seed_));
    std::vector<Trial> sinceFresh;
    for (int trial = 0; trial < kTrials && !HasFailure(); ++trial) {
        if (trial % kTrialsPerDatabase == 0) {
            startFreshDatabase();
            sinceFresh.clear();
        }
        sinceFresh.push_back({trial, runAndKill(trial)});
        SCOPED_TRACE("after the kill in trial " + std::to_string(trial));
        expectEverythingKept(sinceFresh);
    }
}

}  // namespace
}  // namespace ragbox
