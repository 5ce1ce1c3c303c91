// The one way content files are read: regular files only, never blocking, size capped before
// reading, names confined to their folder once links are resolved.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/ContentFile.h"
#include "platform/core/LoadError.h"
#include "platform/core/SceneLoader.h"

namespace ragbox {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder tree and removes it afterwards. The process id in the folder
// name keeps test processes running at the same time apart.
class ContentFileTest : public ::testing::Test {
protected:
    ContentFileTest() {
        // Clears what a run with the same process id may have left behind if it ended before its
        // destructor.
        fs::remove_all(root_);
        fs::create_directories(root_ + "/templates");
    }
    ~ContentFileTest() override { fs::remove_all(root_); }
    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(root_ + "/" + name, std::ios::binary) << text;
        return root_ + "/" + name;
    }
    // The message of the LoadError that `read` throws, or "" when it throws none.
    template <class Read>
    static std::string failure(Read&& read) {
        // Only LoadError is caught; an exception of another type goes on and fails the test.
        try {
            read();
        } catch (const LoadError& e) {
            return e.what();
        }
        return "";
    }
    std::string root_ = ::testing::TempDir() + "ragbox-content-" + std::to_string(::getpid());
};

TEST_F(ContentFileTest, OnlyRegularFilesWithinTheCapAreRead) {
    const std::string fifo = root_ + "/fifo.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(root_ + "/folder.json");
    fs::create_symlink("/dev/zero", root_ + "/zero.png");
    // 2048 bytes against the cap of 1024 that the loop below passes, which the message gives as 1
    // KiB.
    write("big.json", std::string(2048, ' '));
    write("fits.json", "{}");
    struct Case {
        std::string path, expected;
    };
    const Case cases[] = {
        {fifo, fifo + ": is a pipe, not a file"},  // opening it blocked for ever
        {root_ + "/folder.json", root_ + "/folder.json: is a folder, not a file"},
        {root_ + "/zero.png", root_ + "/zero.png: is a device, not a file"},  // never ended
        {root_ + "/big.json", root_ + "/big.json: the file is larger than 1 KiB"},
        {root_ + "/none.json", root_ + "/none.json: no such file"},
        {root_ + "/" + std::string(5000, 'n'),
         root_ + "/" + std::string(5000, 'n') + ": the file name is too long"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failure([&] { ContentFile::read(c.path, 1024); }), c.expected);
    }
    EXPECT_EQ(ContentFile::read(root_ + "/fits.json", 1024), "{}");
}

TEST_F(ContentFileTest, ANamedFileMustResolveInsideItsFolder) {
    write("secret.json", "{\"root:x:0:0\": 1}");
    // The link's own path lies inside templates, so only resolving it shows that its target is
    // outside.
    fs::create_symlink(root_ + "/secret.json", root_ + "/templates/link.json");
    write("templates/plain.json", "{}");
    const std::string folder = root_ + "/templates";
    const std::string escaped =
        failure([&] { SceneLoader::parseFileInside(folder, folder + "/link.json"); });
    EXPECT_NE(escaped.find("outside the asset folder"), std::string::npos) << escaped;
    EXPECT_EQ(escaped.find("root:x"), std::string::npos) << "nothing of the file is echoed";
    // Here no link is involved: the ".." step alone leads out of the folder.
    EXPECT_NE(failure([&] {
                  ContentFile::readInside(folder, folder + "/../secret.json", 1024);
              }).find("outside the asset folder"),
              std::string::npos);
    EXPECT_EQ(ContentFile::readInside(folder, folder + "/plain.json", 1024), "{}");
}

TEST_F(ContentFileTest, TooDeepNestingIsReportedWithLineAndColumn) {
    const std::string path =
        write("deep.json", "{\n  \"a\": " + std::string(300, '[') + std::string(300, ']') + "}");
    const std::string message = failure([&] { SceneLoader::parseFile(path); });
    EXPECT_EQ(message, path + ":2:263: values are nested too deeply (more than 256 levels)");
}

}  // namespace
}  // namespace ragbox
