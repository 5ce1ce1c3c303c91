#pragma once
// Where the program keeps what it made and may reuse in a later run (synthesised sounds,
// navigation meshes), and the identity of the build that made it. Such files are only ever
// read back by the build that wrote them: the GNU build ID changes with any change of the
// program's code, so a file can never outlive the code it came from.
//
// The root is $RAGBOX_CACHE_DIR when set (set empty: keep nothing), else
// $XDG_CACHE_HOME/ragbox, else ~/.cache/ragbox. Folders of builds that have not run for a day
// are removed, so rebuilds do not pile up files.
#include <chrono>
#include <functional>
#include <ostream>
#include <string>

namespace ragbox {

class ProgramCache {
public:
    /// The folder for `kind` ("sounds", "navigation") of this build, or empty when nothing is
    /// kept (no root folder, or a program without a build ID).
    static std::string folder(const std::string& kind);
    /// The build ID of this program as hex, or empty.
    static const std::string& buildId();
    /// Folders of other builds unused for this long are removed when a folder is asked for.
    static constexpr std::chrono::hours kUnusedFor{24};
    /// Writes `path` through `write`, beside it first and renamed into place, so that another
    /// process never reads half a file; nothing is left behind when writing fails.
    static void writeFile(const std::string& path, const std::function<void(std::ostream&)>& write);

private:
    /// The GNU build ID as hex, or empty (ProgramCacheBuildId.cpp; ProgramCacheWeb.cpp).
    static std::string readBuildId();
    static void forgetOtherBuilds(const std::string& kindFolder, const std::string& own);
};

}  // namespace ragbox
