// The first load of a scene in a fresh process, headless, as the command line does it: the
// engine and its modules, the scene file with everything it refers to (templates, textures,
// synthesised sounds and music), and the first frame, which builds the navigation mesh. Each
// run is a child process of its own, so nothing one run made or read is still in memory for
// the next; what a run keeps on disk between processes (caches under XDG_CACHE_HOME) does
// count, and the first run is reported apart from the others for that reason.
//
//   bench_first_load [SCENE] [RUNS]      default: sandbox, 7
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/app/AppOptions.h"
#include "platform/app/EngineModules.h"
#include "platform/core/Engine.h"

namespace ragbox {
namespace {

constexpr int kMaxRuns = 64;

/// Milliseconds of each phase of one load: modules, scene file, first frame.
struct LoadTimes {
    double modules, scene, firstFrame;
    double total() const { return modules + scene + firstFrame; }
};

LoadTimes* sharedTimes() {
    static auto* times =
        static_cast<LoadTimes*>(mmap(nullptr, sizeof(LoadTimes) * kMaxRuns, PROT_READ | PROT_WRITE,
                                     MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    return times;
}

double msSince(std::chrono::steady_clock::time_point& mark) {
    auto now = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(now - mark).count();
    mark = now;
    return ms;
}

int loadOnce(const std::string& scene, int run) {
    auto mark = std::chrono::steady_clock::now();
    registerGameTypes();
    Engine engine(EngineOptions{.seed = 1, .assetRoot = "", .echoLog = false});
    AppOptions options;
    options.headless = true;
    if (!installEngineModules(engine, options)) return 1;
    LoadTimes& times = sharedTimes()[run];
    times.modules = msSince(mark);
    engine.loadScene(scene);
    times.scene = msSince(mark);
    engine.frame(1.0f / 60.0f);
    times.firstFrame = msSince(mark);
    return 0;
}

bool inChild(const std::string& scene, int run) {
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) _exit(loadOnce(scene, run));
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace
}  // namespace ragbox

int main(int argc, char** argv) {
    using namespace ragbox;
    const std::string scene = argc > 1 ? argv[1] : "sandbox";
    const int runs = std::clamp(argc > 2 ? std::atoi(argv[2]) : 7, 2, kMaxRuns);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sharedTimes();  // mapped before the first fork, so that every child writes the same page
    for (int run = 0; run < runs; ++run) {
        if (!inChild(scene, run)) {
            std::fprintf(stderr, "bench_first_load: run %d of %s failed\n", run + 1, scene.c_str());
            return 1;
        }
    }
    const LoadTimes* times = sharedTimes();
    std::vector<double> total, modules, file, frame;
    for (int run = 1; run < runs; ++run) {
        total.push_back(times[run].total());
        modules.push_back(times[run].modules);
        file.push_back(times[run].scene);
        frame.push_back(times[run].firstFrame);
    }
    std::printf(
        "%s first load in a fresh process: first run %.1f ms; later runs median %.1f ms "
        "(modules %.1f, scene file %.1f, first frame %.1f) over %d runs\n",
        scene.c_str(), times[0].total(), median(total), median(modules), median(file),
        median(frame), runs - 1);
    return 0;
}
