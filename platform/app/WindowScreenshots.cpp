/*
 * Chooses the folder and file name for a screenshot; the image itself is written elsewhere.
 * nextPath() builds on folder(), which prefers an existing pictures folder and otherwise creates
 * the data folder. The environment is read anew on each call, and a failure travels up as an empty
 * string.
 */
#include "platform/app/WindowScreenshots.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace ragbox {
namespace {

namespace fs = std::filesystem;

std::string home() {
    const char* value = std::getenv("HOME");
    return value ? value : "";
}

// The XDG_PICTURES_DIR line of ~/.config/user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures".
std::string picturesFromUserDirs() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as are relative values of the other two XDG variables
    // below.
    fs::path config =
        configHome && configHome[0] == '/' ? fs::path(configHome) : fs::path(home()) / ".config";
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        if (!line.starts_with(key) || line.back() != '"') continue;
        // For XDG_PICTURES_DIR="$HOME/Pictures" the line has 33 characters and the key 18, so 33 -
        // 18 - 1 = 14 are kept: $HOME/Pictures. Dropping its first 5 then leaves /Pictures to
        // follow the home folder.
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.starts_with("$HOME")) value = home() + value.substr(5);
        return value;
    }
    return {};
}

std::string picturesFolder() {
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && env[0] == '/') return env;
    std::string fromFile = picturesFromUserDirs();
    if (!fromFile.empty()) return fromFile;
    return home().empty() ? "" : home() + "/Pictures";
}

std::string dataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/ragbox/screenshots";
    return home().empty() ? "" : home() + "/.local/share/ragbox/screenshots";
}

}  // namespace

std::string WindowScreenshots::folder() {
    std::error_code error;
    std::string pictures = picturesFolder();
    // A pictures folder is used only if it is already there, never created. The error_code
    // overloads report trouble without throwing.
    if (!pictures.empty() && fs::is_directory(pictures, error)) return pictures;
    std::string data = dataFolder();
    if (data.empty()) return {};
    fs::create_directories(data, error);
    // Checks the outcome itself, because create_directories() also returns false when the folder
    // already existed.
    return fs::is_directory(data, error) ? data : "";
}

std::string WindowScreenshots::nextPath() {
    std::string base = folder();
    if (base.empty()) return {};
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string stem = base + "/ragbox-" + stamp;
    std::string path = stem + ".png";
    // The stamp counts whole seconds, so a second picture within one second gets -2 and a third
    // -3.
    for (int n = 2; fs::exists(path); ++n) path = stem + "-" + std::to_string(n) + ".png";
    return path;
}

}  // namespace ragbox
