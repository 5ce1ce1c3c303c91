#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace ragbox {
namespace {

// A forked child process; killed and reaped when the test ends early so none is left running.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<int()>& body) : pid_(fork()) {
        if (pid_ == 0) _exit(body());  // _exit: the child must not run the test framework's exit
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            wait();
        }
    }

    bool started() const { return pid_ > 0; }
    void kill9() { kill(pid_, SIGKILL); }
    /// Waits for the child to end and returns its wait status.
    int wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        return status;
    }

private:
    pid_t pid_;
    bool reaped_ = false;
};

std::string intKey(int i) {
    return "count" + std::to_string(i);
}

// Write number i as one of the three types, so that all of them are covered by the kill test.
void writeNumber(SettingsStore& store, int i) {
    if (i % 3 == 0) store.setInt(intKey(i), i);
    if (i % 3 == 1) store.setFloat(intKey(i), float(i) * 0.5f);
    if (i % 3 == 2) store.setString(intKey(i), "value " + std::to_string(i));
}

void expectNumber(const SettingsStore& store, int i) {
    switch (i % 3) {
        case 0:
            EXPECT_EQ(store.getInt(intKey(i), -1), i);
            break;
        case 1:
            EXPECT_EQ(store.getFloat(intKey(i), -1), float(i) * 0.5f);
            break;
        default:
            EXPECT_EQ(store.getString(intKey(i)), "value " + std::to_string(i));
            break;
    }
}

// Writes numbers until killed, reporting each one on `reportFd` once its write has returned.
int writeUntilKilled(const std::string& path, int reportFd) {
    Log log;
    log.setEcho(false);
    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    if (!opened.problem.empty()) return 2;
    for (int i = 0; i < 200000; ++i) {
        writeNumber(*opened.store, i);
        if (!opened.store->lastWriteSucceeded()) return 3;
        if (write(reportFd, &i, sizeof i) != sizeof i) return 4;
    }
    return 5;
}

// Reads reported numbers until `wanted` have arrived or the pipe closes; returns how many came.
int readReports(int fd, int wanted) {
    int count = 0;
    int number = 0;
    while (count < wanted && read(fd, &number, sizeof number) == sizeof number) ++count;
    return count;
}

TEST(SettingsStoreDurability, WritesOfAnotherProcessSurviveItsExit) {
    test::TempDir dir;
    const std::string path = dir.file("settings.db");
    ChildProcess child([&] {
        Log log;
        log.setEcho(false);
        SettingsStore::OpenResult opened = SettingsStore::open(path, log);
        opened.store->setFloat("Money", 99.75f);
        opened.store->setString("Name", "pat");
        opened.store->setInt("License", 1);
        return opened.problem.empty() ? 0 : 2;
    });
    ASSERT_TRUE(child.started());
    const int status = child.wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    Log log;
    log.setEcho(false);
    SettingsStore::OpenResult reopened = SettingsStore::open(path, log);
    EXPECT_EQ(reopened.problem, "");
    EXPECT_EQ(reopened.store->getFloat("Money"), 99.75f);
    EXPECT_EQ(reopened.store->getString("Name"), "pat");
    EXPECT_EQ(reopened.store->getInt("License"), 1);
}

TEST(SettingsStoreDurability, WriterKilledMidStreamKeepsEveryCompletedWrite) {
    test::TempDir dir;
    const std::string path = dir.file("settings.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ChildProcess child([&] {
        close(fds[0]);
        return writeUntilKilled(path, fds[1]);
    });
    ASSERT_TRUE(child.started());
    close(fds[1]);
    int reported = readReports(fds[0], 300);
    child.kill9();
    const int status = child.wait();
    reported += readReports(
        fds[0], std::numeric_limits<int>::max());  // reports already in the pipe count too
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ASSERT_GE(reported, 300);

    Log log;
    log.setEcho(false);
    SettingsStore::OpenResult reopened = SettingsStore::open(path, log);
    EXPECT_EQ(reopened.problem, "");
    for (int i = 0; i < reported; ++i) expectNumber(*reopened.store, i);
}

TEST(SettingsStoreDurability, SaveMakesTheDatabaseFileCompleteWithoutItsLog) {
    test::TempDir dir;
    const std::string path = dir.file("settings.db");
    Log log;
    log.setEcho(false);
    SettingsStore::OpenResult opened = SettingsStore::open(path, log);
    opened.store->setFloat("Timer", 12.5f);
    // Copying only the main file shows what the file itself holds: before save() the value is
    // still only in the write-ahead log, after save() it is in the file.
    std::filesystem::copy_file(path, dir.file("before.db"));
    opened.store->save();
    std::filesystem::copy_file(path, dir.file("after.db"));

    SettingsStore::OpenResult before = SettingsStore::open(dir.file("before.db"), log);
    SettingsStore::OpenResult after = SettingsStore::open(dir.file("after.db"), log);
    EXPECT_EQ(before.problem, "");
    EXPECT_EQ(after.problem, "");
    EXPECT_FALSE(before.store->hasKey("Timer"));
    EXPECT_EQ(after.store->getFloat("Timer"), 12.5f);
    EXPECT_EQ(log.errorCount(), 0);
}

}  // namespace
}  // namespace ragbox
