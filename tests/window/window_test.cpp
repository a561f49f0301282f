// The program in a real window on a virtual X server, played with real mouse and key events.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/io/File.h"
#include "engine/io/Settings.h"
#include "engine/media/ImageDecoder.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/GameRegistration.h"
#include "game/features/GuideTargets.h"
#include "tests/support/Harness.h"
#include "tests/window/GameStart.h"

// Plays the program end to end: it finds button positions by running the game's scenes in-process,
// then clicks those same positions in a separately started copy of the program shown on a private
// X server. Output read from the child paces the test, because each step waits for a matching line
// before the next click or key is sent. Matched lines are used up, so the waits must stand in the
// order the program prints. Once the program has exited, its stored settings and its screenshot
// are checked.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

bool OnPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process whose standard output (and error) this test reads; killed and reaped when dropped.
class Child {
public:
    // When passFd is given, the child sees that descriptor as number 3. If the pipe cannot be
    // made, pid_ and fd_ both stay -1, so Started() is false and reads end at once.
    Child(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, int passFd = -1) {
        int out[2];
        // Close-on-exec keeps the raw pipe ends out of spawned programs. The copies that dup2
        // makes on 1 and 2 do not carry the flag, so the child's output still arrives.
        if (pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        if (passFd >= 0) posix_spawn_file_actions_adddup2(&actions, passFd, 3);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> env(extraEnv);
        for (char** e = environ; *e; ++e) {
            std::string_view entry(*e);
            // The names are compared with their "=" included, so an extra "DISPLAY=:5" replaces an
            // inherited "DISPLAY=:0" but leaves a longer name that merely starts the same way.
            bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& mine) {
                return entry.substr(0, entry.find('=') + 1) == mine.substr(0, mine.find('=') + 1);
            });
            if (!replaced) env.emplace_back(entry);
        }
        // The pointers are taken only once env is complete, since a growing vector may move its
        // strings and leave earlier pointers dangling.
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its write end, or reading would never see end of file after the
        // child exits.
        close(out[1]);
        fd_ = out[0];
    }
    ~Child() {
        // The pid test matters because kill() with -1 signals every process the user may signal.
        // The exited_ test keeps a pid that was already reaped, and perhaps reused, from being
        // signalled.
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGTERM);
            Wait();
        }
        if (fd_ >= 0) close(fd_);
    }
    bool Started() const { return pid_ > 0; }

    // Reads output until `done` holds for a line, or the time is up. Everything read is kept.
    bool WaitForLine(const std::function<bool(const std::string&)>& done, double seconds) {
        auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
        while (Clock::now() < deadline) {
            for (; scanned_ < lines_.size(); ++scanned_)
                if (done(lines_[scanned_])) {
                    // Stepping past the match means the next call starts at the following line.
                    // Two equal waits in a row therefore need two separate lines, though lines
                    // already read in count too.
                    ++scanned_;
                    return true;
                }
            // False covers both a timeout and the end of the output, so a program that quits early
            // fails the wait without using up its time.
            if (!ReadSome(deadline)) return false;
        }
        return false;
    }
    // Reads the rest of the output and returns the exit status (-1 when killed).
    int Wait() {
        // Output is drained before reaping, because a child blocked on a full pipe could never
        // exit. The 120 seconds limit each silent gap, not the whole wait.
        while (ReadSome(Clock::now() + std::chrono::seconds(120))) {
        }
        int status = 0;
        if (waitpid(pid_, &status, 0) == pid_) exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const {
        std::string all;
        for (const auto& l : lines_) all += l + "\n";
        return all + partial_;
    }

private:
    bool ReadSome(Clock::time_point deadline) {
        if (fd_ < 0) return false;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd_, POLLIN, 0};
        // Time already past is clamped to 0, since a negative timeout would make poll() wait
        // forever.
        if (poll(&p, 1, static_cast<int>(std::max<long long>(0, left))) <= 0) return false;
        char buf[4096];
        ssize_t n = read(fd_, buf, sizeof buf);
        if (n <= 0) return false;
        partial_.append(buf, static_cast<size_t>(n));
        // One read may hold several lines or end inside one: "t=1\nt=2" stores "t=1" and leaves
        // "t=2" in partial_ until its newline comes.
        for (size_t nl; (nl = partial_.find('\n')) != std::string::npos;) {
            lines_.push_back(partial_.substr(0, nl));
            partial_.erase(0, nl + 1);
        }
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    bool exited_ = false;
    std::vector<std::string> lines_;
    // Index of the first line WaitForLine has not tested yet; earlier lines stay stored for
    // Output().
    size_t scanned_ = 0;
    std::string partial_;
};

// A virtual X server on a free display.
struct VirtualDisplay {
    std::unique_ptr<Child> server;
    std::string display;

    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        // The server picks a free display itself and writes its number to descriptor 3, which is
        // where Child puts the pipe's write end.
        server = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0",
                                                                  "800x1000x24", "-nolisten", "tcp"},
                                         std::vector<std::string>{}, fds[1]);
        // With this copy closed, a server that dies early ends the read loop below through end of
        // file. No digits then means Start() fails.
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c;
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return false;
        // The digits "99" followed by a newline become ":99".
        display = ":" + number;
        return true;
    }
};

// The game's screen (1080×1920, origin bottom-left) to the window's pixels (half size, origin top-left).
struct WindowPoint {
    int x, y;
};
WindowPoint ToWindow(engine::Vector2 screen) {
    // The vertical axis is flipped before halving: screen (540, 480) becomes window (270, 720).
    return {static_cast<int>(screen.x * 0.5f), static_cast<int>((1920 - screen.y) * 0.5f)};
}

// Where the agreement's buttons and the hire button are, found by the program's own scenes in-process.
struct Targets {
    engine::Vector2 agreementLink, agree, hire;
};

std::optional<engine::Vector2> CentreOf(const std::string& path) {
    auto rect = game::GuideTargets::ScreenRectOf(path);
    if (!rect) return std::nullopt;
    return rect->Center();
}

std::optional<Targets> FindTargets() {
    test::Harness h(window_test::FirstStart());
    if (!window_test::ToTitle(h)) return std::nullopt;
    // Both title buttons are measured before AgreeToGame runs, because that call moves on to the
    // screen holding the hire button. Only plain coordinates are returned, so they outlast the
    // harness.
    auto link = CentreOf("Canvas/Panel/BtnAgreementA");
    auto agree = CentreOf("Canvas/Panel/BtnAgree");
    if (!link || !agree || !window_test::AgreeToGame(h)) return std::nullopt;
    auto hire = CentreOf("Canvas/MainUI/BottomBar/SpawnButton");
    if (!hire) return std::nullopt;
    return Targets{*link, *agree, *hire};
}

double GameTime(const std::string& statusLine) {
    // Lines that are not status lines give -1, below every threshold used here, so even
    // statusAt(0, ...) passes them over. "t=2.5 ..." gives 2.5, as atof stops at the first
    // character that is not part of the number.
    if (statusLine.rfind("t=", 0) != 0) return -1;
    return std::atof(statusLine.c_str() + 2);
}

class ProgramWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!engine::Window::Supported())
            GTEST_SKIP() << "the program is built without SDL: no window to test";
        if (!OnPath("Xvfb") || !OnPath("xdotool"))
            GTEST_SKIP() << "Xvfb and xdotool cannot be found (scripts/deps.sh installs them)";
        ASSERT_TRUE(x.Start()) << "Xvfb did not start";
    }

    // xdotool against the display; false when it fails.
    bool Xdo(const std::string& args) {
        // The arguments are pasted into a shell command, so quotes and $(...) inside them are
        // interpreted by the shell.
        std::string cmd = "DISPLAY=" + x.display + " xdotool " + args + " >/dev/null 2>&1";
        return std::system(cmd.c_str()) == 0;
    }
    bool Click(const std::string& window, WindowPoint p) {
        return Xdo("mousemove --window " + window + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
                   " sleep 0.1 mousedown 1 sleep 0.15 mouseup 1");
    }
    // No window is named, so the key goes to whichever window has the focus.
    bool Key(const std::string& key) { return Xdo("key " + key); }

    VirtualDisplay x;
};

TEST_F(ProgramWindowTest, MouseClicksAgreeAndHireAndEscapeGoesBackInTheWindow) {
    auto targets = FindTargets();
    ASSERT_TRUE(targets) << "the agreement and hire buttons were not found in the program's scenes";

    // Declared before the child, so the directory is removed only after the program has been
    // stopped.
    test::TempDir data;
    auto shot = data.Path() / "window.png";
    Child game({TOWERGAME_EXE, "--seconds", "40", "--screenshot", shot.string(), "--after", "38",
                "--data-dir", data.Path().string()},
               // The X and D-Bus client libraries keep allocations until exit; the leak check of the
               // game's own code runs in the in-process tests.
               {"DISPLAY=" + x.display, "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(game.Started());
    auto statusAt = [](double t, const char* scene) {
        return [t, scene](const std::string& line) {
            return GameTime(line) >= t &&
                   line.find(std::string("scene '") + scene + "'") != std::string::npos;
        };
    };
    ASSERT_TRUE(game.WaitForLine(statusAt(2, "Title"), 60)) << game.Output();
    ASSERT_TRUE(Xdo("search --sync --onlyvisible --name '^towergame$'")) << "no window on " << x.display;
    // This is shell text, not a window id: each Click runs the search again when its command is
    // executed.
    std::string window =
        "$(DISPLAY=" + x.display + " xdotool search --onlyvisible --name '^towergame$' | head -1)";

    // The agreement link opens the page over the screen; Escape closes it again.
    ASSERT_TRUE(Click(window, ToWindow(targets->agreementLink)));
    ASSERT_TRUE(game.WaitForLine(
        [](const std::string& l) {
            return l.find("web view") != std::string::npos && l.find("HTML of") != std::string::npos;
        },
        20))
        << game.Output();
    ASSERT_TRUE(game.WaitForLine(statusAt(0, "Title"), 10));
    ASSERT_TRUE(Key("Escape"));
    ASSERT_TRUE(
        game.WaitForLine([](const std::string& l) { return l.find("': closed") != std::string::npos; }, 20))
        << game.Output();

    // Agree, then hire a worker on the board; Escape on the main screen asks to press again to leave.
    ASSERT_TRUE(game.WaitForLine(statusAt(0, "Title"), 10));
    ASSERT_TRUE(Click(window, ToWindow(targets->agree)));
    ASSERT_TRUE(game.WaitForLine(statusAt(0, "Game"), 30)) << game.Output();
    // Further status lines are awaited so that the game has run on for a while in the new scene
    // before the click.
    ASSERT_TRUE(game.WaitForLine(statusAt(0, "Game"), 10));
    ASSERT_TRUE(game.WaitForLine(statusAt(0, "Game"), 10));
    ASSERT_TRUE(Click(window, ToWindow(targets->hire)));
    ASSERT_TRUE(game.WaitForLine(statusAt(0, "Game"), 10));
    ASSERT_TRUE(game.WaitForLine(statusAt(0, "Game"), 10));
    ASSERT_TRUE(Key("Escape"));
    // Copied before Wait(), which would add the lines printed up to the exit and make the last
    // status time useless for the check below.
    std::string before = game.Output();
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_LT(GameTime(before.substr(before.rfind("\nt=") + 1)), 36)
        << "every step came before the screenshot";

    // The game's state, as the program stored it: the consent, and one worker on the board.
    engine::Settings::Open(data.Path());
    // The default of -1 comes back when the key is missing, so any other value shows that the
    // consent was stored.
    EXPECT_NE(engine::Settings::GetInt("KEY_AGREEMENT", -1), -1);
    std::string board = engine::Settings::GetString("merge_game_data");
    engine::Settings::Close();
    EXPECT_NE(board.find("\"ID\":\"10001\""), std::string::npos) << "the hired worker\n" << board;

    // The screenshot is the main screen in the window: the hire button's colours, not the title's.
    auto png = engine::File::ReadText(shot);
    ASSERT_TRUE(png);
    auto image = engine::ImageDecoder::DecodePng(*png);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width(), 1080);
    ASSERT_EQ(image->Height(), 1920);
    std::set<uint32_t> colours;
    // Every 16th pixel each way gives 68 × 120 = 8160 samples.
    for (int y = 0; y < 1920; y += 16)
        for (int x = 0; x < 1080; x += 16) {
            auto p = image->Pixel(x, y);
            // Packs the three channels into one number, so 255, 128, 0 becomes 0xFF8000 and equal
            // colours fall together in the set.
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    // A blank picture would give a single colour.
    EXPECT_GT(colours.size(), 20u);
}

}  // namespace
