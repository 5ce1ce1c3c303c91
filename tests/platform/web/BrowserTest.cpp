// The browser link runs the real spawn code against a fake opener placed first on PATH,
// which records the arguments it was given.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/web/Browser.h"

namespace ragbox::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Appends one record per run: the argument count, then each argument between brackets.
constexpr const char* kFakeOpener = R"(#!/bin/sh
{ printf '%s' "$#"; for a in "$@"; do printf ' [%s]' "$a"; done; echo; } >> "$(dirname "$0")/runs.txt"
)";

class BrowserLink : public ::testing::Test {
protected:
    BrowserLink() {
        log.setEcho(false);
        fs::create_directories(dir);
        const fs::path opener = dir / "xdg-open";
        std::ofstream(opener) << kFakeOpener;
        fs::permissions(opener, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    }
    ~BrowserLink() override {
        setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(dir);
    }

    /// The records of the opener's runs once `count` have arrived (or what there is after
    /// a few seconds).
    std::vector<std::string> runs(std::size_t count) const {
        std::vector<std::string> lines;
        for (auto giveUp = std::chrono::steady_clock::now() + 10s;
             std::chrono::steady_clock::now() < giveUp; std::this_thread::sleep_for(10ms)) {
            lines.clear();
            std::ifstream in(dir / "runs.txt");
            for (std::string line; std::getline(in, line);) lines.push_back(line);
            if (lines.size() >= count) break;
        }
        return lines;
    }

    Log log;
    fs::path dir = fs::temp_directory_path() / ("ragbox-browser-" + std::to_string(::getpid()));
    std::string oldPath;
};

TEST_F(BrowserLink, AddressReachesTheOpenerAsOneArgumentUntouched) {
    const std::string address = "https://example.com/a b?x=$(touch pwned);y=`id`&z='q'";
    ASSERT_FALSE(Browser::open(address, log));  // a raw space is not an address
    const std::string tricky = "https://example.com/a?x=$(touch%20pwned);y=`id`&z='q'|cat";
    ASSERT_TRUE(Browser::open(tricky, log)) << log.lines().back().text;
    const auto lines = runs(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "1 [" + tricky + "]");
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST_F(BrowserLink, OnlyHttpAndHttpsAddressesAreOpened) {
    for (const char* refused : {"file:///etc/passwd", "ftp://example.com/", "javascript:alert(1)",
                                "-h", "", "mailto:someone@example.com"}) {
        log.clear();
        EXPECT_FALSE(Browser::open(refused, log)) << refused;
        EXPECT_EQ(log.errorCount(), 1) << refused;
    }
    ASSERT_TRUE(Browser::open("http://example.com/terms", log));
    const auto lines = runs(1);
    ASSERT_EQ(lines.size(), 1u) << "a refused address reached the opener";
    EXPECT_EQ(lines[0], "1 [http://example.com/terms]");
}

TEST_F(BrowserLink, MissingOpenerIsReportedNotHidden) {
    setenv("PATH", dir.string().c_str(), 1);
    fs::remove(dir / "xdg-open");
    EXPECT_FALSE(Browser::open("https://example.com/", log));
    EXPECT_TRUE(log.containsFragment("xdg-open could not be started"));
}

}  // namespace
}  // namespace ragbox::test
