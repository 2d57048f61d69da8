// Record-and-replay round trip against a real X server (run it through
// tests/e2e/with-xvfb.sh): one xdotool process drives moves, clicks, drags, keys and Shift
// combinations with gaps of 5 to 200 ms while `vorlen record --all` records them, then
// `vorlen play` replays the file. An independent RECORD witness sees both sessions; the replay
// must reproduce every event, keep each list's gaps (median error, p99, drift) and never play
// a neighbouring mouse/key pair in the wrong order. Also reports the replay's CPU time and, when
// cnee is installed, the same figures for `cnee --replay` of the same drive.
// VORLEN_ROUNDTRIP_ACTIONS sets the number of driven actions (default 150);
// VORLEN_ROUNDTRIP_KEEP=DIR keeps the recordings (recorded.qscr, recorded.xns) there, for
// timing and profiling the two players again on their own.
#include "RecordWitness.h"
#include "ReplayStats.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vorlen::bench {

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kDefaultActions = 150;
constexpr int kMinGapMs = 5;
constexpr int kMaxGapMs = 200;
constexpr double kTieMs = 1.0; // server times are whole milliseconds

// A child process; stderr optionally piped back so that a line can be waited for.
class Child {
public:
    explicit Child(const std::vector<std::string>& argv, bool pipeErrors = false)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        int fds[2] = {-1, -1};
        // The players' log lines would bury the summary.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (pipeErrors && pipe(fds) == 0) {
            posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
            posix_spawn_file_actions_addclose(&actions, fds[0]);
        }
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        if (posix_spawnp(&m_pid, args[0], &actions, nullptr, args.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (fds[1] >= 0)
            close(fds[1]);
        m_errors = fds[0];
    }
    ~Child()
    {
        if (m_pid > 0 && !m_reaped) {
            kill(m_pid, SIGKILL);
            wait();
        }
        if (m_errors >= 0)
            close(m_errors);
    }
    bool started() const { return m_pid > 0; }
    // Until stderr has shown `text`, or the timeout.
    bool waitForError(const std::string& text, std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::string seen;
        while (seen.find(text) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd fd{m_errors, POLLIN, 0};
            if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0)
                return false;
            char buffer[512];
            const ssize_t n = read(m_errors, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            seen.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }
    void signal(int number) const { kill(m_pid, number); }
    // The exit status; the child's CPU seconds go to `cpu`.
    int wait(double* cpu = nullptr)
    {
        int status = 0;
        rusage usage{};
        wait4(m_pid, &status, 0, &usage);
        m_reaped = true;
        if (cpu) {
            const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
            *cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_errors = -1;
    bool m_reaped = false;
};

int run(const std::vector<std::string>& argv)
{
    Child child(argv);
    return child.started() ? child.wait() : -1;
}

// The xdotool commands of the drive, one per line, and how long its pauses last in all.
struct Drive {
    std::vector<std::string> commands;
    int pausesMs = 0;
};

Drive makeDrive(int actions)
{
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> gap(kMinGapMs, kMaxGapMs);
    std::uniform_int_distribution<int> x(100, 1000);
    std::uniform_int_distribution<int> y(100, 700);
    std::uniform_int_distribution<int> letter(0, 25);
    std::uniform_int_distribution<int> kind(0, 5);
    Drive drive;
    const auto pause = [&] {
        const int ms = gap(random);
        drive.pausesMs += ms;
        char text[32];
        std::snprintf(text, sizeof text, "sleep %.3f", ms / 1000.0);
        drive.commands.push_back(text);
    };
    const auto move = [&] {
        drive.commands.push_back("mousemove " + std::to_string(x(random)) + " " +
                                 std::to_string(y(random)));
    };
    for (int i = 0; i < actions; ++i) {
        const std::string key(1, static_cast<char>('a' + letter(random)));
        switch (kind(random)) {
        case 0:
        case 1:
            move();
            break;
        case 2: // a click
            drive.commands.push_back("mousedown 1");
            pause();
            drive.commands.push_back("mouseup 1");
            break;
        case 3: // a drag
            drive.commands.push_back("mousedown 1");
            pause();
            move();
            pause();
            drive.commands.push_back("mouseup 1");
            break;
        case 4:
            drive.commands.push_back("keydown " + key);
            pause();
            drive.commands.push_back("keyup " + key);
            break;
        default: // a Shift combination
            drive.commands.push_back("keydown Shift_L");
            pause();
            drive.commands.push_back("keydown " + key);
            pause();
            drive.commands.push_back("keyup " + key);
            pause();
            drive.commands.push_back("keyup Shift_L");
            break;
        }
        pause();
    }
    return drive;
}

// The witness's events split into the two lists. XTEST reports a move to where the cursor
// already is, a hand does not: repeated positions are folded, starting from (1, 1), where
// every session starts.
struct Lists {
    std::vector<WitnessEvent> mouse;
    std::vector<WitnessEvent> keys;
};

Lists split(const std::vector<WitnessEvent>& events)
{
    Lists lists;
    int lastX = 1;
    int lastY = 1;
    for (const WitnessEvent& event : events) {
        if (!event.isMouse()) {
            lists.keys.push_back(event);
            continue;
        }
        if (event.kind == WitnessEvent::Kind::Move) {
            if (event.x == lastX && event.y == lastY)
                continue;
            lastX = event.x;
            lastY = event.y;
        }
        lists.mouse.push_back(event);
    }
    return lists;
}

std::vector<double> timesOf(const std::vector<WitnessEvent>& events, size_t count)
{
    std::vector<double> times;
    for (size_t i = 0; i < count && i < events.size(); ++i)
        times.push_back(static_cast<double>(events[i].timeMs));
    return times;
}

// How many events match from the start; all of them when the lists are equal.
size_t matchingPrefix(const std::vector<WitnessEvent>& a, const std::vector<WitnessEvent>& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i].text() == b[i].text())
        ++i;
    return i;
}

// Compares a replay with the recorded drive; prints the goals (or, for a peer, information
// lines) and returns whether every goal was met.
bool compare(const std::string& player, const Lists& recorded, const Lists& played, double cpu,
             bool goals, benchmark::State& state)
{
    const size_t mouse = matchingPrefix(recorded.mouse, played.mouse);
    const size_t keys = matchingPrefix(recorded.keys, played.keys);
    const bool reproduced = mouse == recorded.mouse.size() && mouse == played.mouse.size() &&
                            keys == recorded.keys.size() && keys == played.keys.size();
    const GapFidelity mouseFidelity =
        gapFidelity(timesOf(recorded.mouse, mouse), timesOf(played.mouse, mouse));
    const GapFidelity keyFidelity =
        gapFidelity(timesOf(recorded.keys, keys), timesOf(played.keys, keys));
    const PairOrder order =
        crossListOrder(timesOf(recorded.mouse, mouse), timesOf(recorded.keys, keys),
                       timesOf(played.mouse, mouse), timesOf(played.keys, keys), kTieMs);
    const auto firstDifference = [](const std::vector<WitnessEvent>& a,
                                    const std::vector<WitnessEvent>& b, size_t at) {
        if (at >= a.size() && at >= b.size())
            return std::string();
        return " [at " + std::to_string(at) + ": " + (at < a.size() ? a[at].text() : "none") +
               " recorded, " + (at < b.size() ? b[at].text() : "none") + " played]";
    };
    const std::string counts =
        "mouse " + std::to_string(mouse) + " of " + std::to_string(recorded.mouse.size()) +
        " (played " + std::to_string(played.mouse.size()) + "), keys " + std::to_string(keys) +
        " of " + std::to_string(recorded.keys.size()) + " (played " +
        std::to_string(played.keys.size()) + ")" +
        firstDifference(recorded.mouse, played.mouse, mouse) +
        firstDifference(recorded.keys, played.keys, keys);
    char cpuText[32];
    std::snprintf(cpuText, sizeof cpuText, "%.3f s", cpu);
    state.counters[player + "_cpu_s"] = cpu;
    state.counters[player + "_mouse_median_ms"] = mouseFidelity.medianMs;
    state.counters[player + "_mouse_p99_ms"] = mouseFidelity.p99Ms;
    state.counters[player + "_keys_median_ms"] = keyFidelity.medianMs;
    state.counters[player + "_keys_p99_ms"] = keyFidelity.p99Ms;
    if (!goals) {
        std::printf("INFO %s: events %s; mouse median %.3f ms p99 %.3f ms drift %+.3f %%; keys "
                    "median %.3f ms p99 %.3f ms drift %+.3f %%; pairs out of order %zu of %zu; "
                    "CPU %s, load %s\n",
                    player.c_str(), counts.c_str(), mouseFidelity.medianMs, mouseFidelity.p99Ms,
                    mouseFidelity.driftPercent, keyFidelity.medianMs, keyFidelity.p99Ms,
                    keyFidelity.driftPercent, order.wrong, order.pairs, cpuText,
                    loadAverage().c_str());
        return true;
    }
    printGoal("round trip, every event reproduced", counts, "all", reproduced);
    bool met = reproduced;
    met = printListGoals("round trip, mouse", mouseFidelity) && met;
    met = printListGoals("round trip, keys", keyFidelity) && met;
    met = printOrderGoal(order) && met;
    std::printf("INFO round trip, %s playback CPU: %s, load %s\n", player.c_str(), cpuText,
                loadAverage().c_str());
    return met;
}

// cnee starts recording a little after it is launched: the drive as cnee saw it begins at
// the first event of each list that it replayed.
Lists fromFirstOf(const Lists& recorded, const Lists& played)
{
    const auto from = [](const std::vector<WitnessEvent>& all,
                         const std::vector<WitnessEvent>& seen) {
        size_t start = 0;
        while (!seen.empty() && start < all.size() && all[start].text() != seen.front().text())
            ++start;
        return std::vector<WitnessEvent>(all.begin() + static_cast<long>(start), all.end());
    };
    return {from(recorded.mouse, played.mouse), from(recorded.keys, played.keys)};
}

void resetPointer()
{
    run({"xdotool", "mousemove", "1", "1"});
    std::this_thread::sleep_for(300ms);
}

// Plays with `argv` under the witness; the player's CPU goes to `cpu`.
std::optional<Lists> replay(const std::vector<std::string>& argv, double& cpu)
{
    resetPointer();
    RecordWitness witness;
    if (!witness.start())
        return std::nullopt;
    Child player(argv);
    if (!player.started())
        return std::nullopt;
    const int exit = player.wait(&cpu);
    std::this_thread::sleep_for(300ms);
    const Lists played = split(witness.stop());
    if (exit != 0)
        std::printf("INFO %s exited with %d\n", argv[0].c_str(), exit);
    return played;
}

void BM_RecordAndReplayRoundTrip(benchmark::State& state)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X server: run through tests/e2e/with-xvfb.sh");
        return;
    }
    const char* count = std::getenv("VORLEN_ROUNDTRIP_ACTIONS");
    const Drive drive = makeDrive(count ? std::max(1, std::atoi(count)) : kDefaultActions);
    const fs::path home =
        fs::temp_directory_path() / ("vorlen-roundtrip-" + std::to_string(getpid()));
    fs::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    const std::string script = (home / "drive.xdo").string();
    {
        std::ofstream out(script);
        for (const std::string& command : drive.commands)
            out << command << "\n";
    }
    const std::string recording = (home / "recorded.qscr").string();
    const std::string cneeFile = (home / "recorded.xns").string();
    const bool withCnee = run({"sh", "-c", "command -v cnee >/dev/null"}) == 0;

    for (auto _ : state) {
        resetPointer();
        RecordWitness witness;
        if (!witness.start()) {
            state.SkipWithError("the X server has no RECORD extension");
            break;
        }
        Child recorder({VORLEN_BINARY, "record", recording, "--all"}, true);
        if (!recorder.waitForError("recording;", 30s)) {
            state.SkipWithError("vorlen record did not start");
            break;
        }
        std::optional<Child> cnee;
        if (withCnee) {
            const int seconds = drive.pausesMs / 1000 + 4;
            cnee.emplace(std::vector<std::string>{"cnee", "--record", "--mouse", "--keyboard", "-o",
                                                  cneeFile, "-e", cneeFile + ".log",
                                                  "--seconds-to-record", std::to_string(seconds)});
        }
        std::this_thread::sleep_for(500ms);
        run({"xdotool", script});
        std::this_thread::sleep_for(300ms);
        recorder.signal(SIGINT);
        if (recorder.wait() != 0) {
            state.SkipWithError("vorlen record failed");
            break;
        }
        const Lists recorded = split(witness.stop());
        if (cnee)
            cnee->wait();

        double cpu = 0;
        const std::optional<Lists> played = replay({VORLEN_BINARY, "play", recording}, cpu);
        if (!played) {
            state.SkipWithError("the replay could not be watched");
            break;
        }
        compare("vorlen", recorded, *played, cpu, true, state);
        if (withCnee) {
            double cneeCpu = 0;
            if (const auto peer = replay(
                    {"cnee", "--replay", "-f", cneeFile, "-e", cneeFile + ".replay.log"}, cneeCpu))
                compare("cnee", fromFirstOf(recorded, *peer), *peer, cneeCpu, false, state);
        }
    }
    std::error_code ignored;
    if (const char* keep = std::getenv("VORLEN_ROUNDTRIP_KEEP")) {
        fs::create_directories(keep, ignored);
        for (const fs::path& file : {fs::path(recording), fs::path(cneeFile)})
            fs::copy_file(file, fs::path(keep) / file.filename(),
                          fs::copy_options::overwrite_existing, ignored);
    }
    fs::remove_all(home, ignored);
}

BENCHMARK(BM_RecordAndReplayRoundTrip)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

} // namespace vorlen::bench
