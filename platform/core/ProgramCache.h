#pragma once
// Where the program keeps what it made and may reuse in a later run (synthesised sounds,
// navigation meshes), and the identity of the build that made it. Such files are only ever
// read back by the build that wrote them: the GNU build ID changes with any change of the
// program's code, so a file can never outlive the code it came from.
//
// The root is $RAGBOX_CACHE_DIR when set (set empty: keep nothing), else
// $XDG_CACHE_HOME/ragbox, else ~/.cache/ragbox.
#include <string>

namespace ragbox {

class ProgramCache {
public:
    /// The folder for `kind` ("sounds", "navigation") of this build, or empty when nothing is
    /// kept (no root folder, or a program without a build ID).
    static std::string folder(const std::string& kind);
    /// The build ID of this program as hex, or empty.
    static const std::string& buildId();
};

}  // namespace ragbox
