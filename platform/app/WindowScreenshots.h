#pragma once
// Where F12 puts screenshots: the user's pictures folder (XDG_PICTURES_DIR, as the
// desktop's user-dirs.dirs names it, or ~/Pictures) when it exists, else the game's data
// folder (XDG_DATA_HOME/ragbox/screenshots or ~/.local/share/ragbox/screenshots).
#include <string>

namespace ragbox {

class WindowScreenshots {
public:
    /// The folder screenshots go to, created if needed; empty when none can be made.
    static std::string folder();
    /// A new file name in folder(): ragbox-YYYYMMDD-HHMMSS.png, with -2, -3, ... when taken.
    static std::string nextPath();
};

}  // namespace ragbox
