// The program's start-up as a player meets it: `towergame --headless --fast --seconds 0.05` started as a
// new process on a fresh data folder (its first start: the dynamic linker, the boot, the local game server
// and the start scene), until the log says the start scene is loaded (the first frame comes next:
// first_frame_ms) and until the process has run its three frames and quit (the time). The goal: under
// 50 ms for the whole run, the median of ten, in the release build.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run {
    bool ok = false;
    double firstFrameSeconds = 0;  // until "scene '…' loaded" is logged
    double totalSeconds = 0;       // until the process has exited
};

// One run of the program on its own empty data folder.
Run RunProgram() {
    fs::path data =
        fs::temp_directory_path() / ("towergame-bench-start-" + std::to_string(std::random_device{}()));
    std::vector<std::string> args = {TOWERGAME_EXE, "--headless", "--fast",     "--seconds",
                                     "0.05",        "--data-dir", data.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    Run run;
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    auto start = Clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }
    std::string log;
    char buf[4096];
    bool sceneLoaded = false;
    for (;;) {
        ssize_t n = read(pipeFds[0], buf, sizeof buf);
        if (n <= 0) break;
        log.append(buf, static_cast<size_t>(n));
        if (!sceneLoaded && log.find("' loaded, data in ") != std::string::npos) {
            sceneLoaded = true;
            run.firstFrameSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.totalSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.ok = sceneLoaded && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::error_code ec;
    fs::remove_all(data, ec);
    return run;
}

void BM_StartUp(benchmark::State& state) {
    double firstFrame = 0;
    int runs = 0;
    for (auto _ : state) {
        Run run = RunProgram();
        if (!run.ok) {
            state.SkipWithError("towergame did not start, run its three frames and quit cleanly");
            return;
        }
        state.SetIterationTime(run.totalSeconds);
        firstFrame += run.firstFrameSeconds;
        ++runs;
    }
    state.counters["first_frame_ms"] = runs ? firstFrame / runs * 1000.0 : 0.0;
}
// The median of ten runs is the figure to read.
BENCHMARK(BM_StartUp)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
