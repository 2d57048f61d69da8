#include "X11InputGuard.h"
#include "X11InputInjector.h"
#include "X11Log.h"
#include "platform/posix/HeldInputGuardLoop.h"

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlen {

namespace {

// After the channel closes the guard releases (nothing, after a clean stop) and exits at once;
// a guard stuck on a frozen server is left to the system rather than holding up our exit.
constexpr int kReapWaitMs = 2000;
constexpr int kReapPollMs = 2;

bool onlyThreadOfProcess()
{
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return false;
    int count = 0;
    while (const dirent* entry = ::readdir(tasks))
        if (entry->d_name[0] != '.')
            ++count;
    ::closedir(tasks);
    return count == 1;
}

extern "C" int serverGone(Display*)
{
    ::_exit(0);
}

// The guard must outlive the player's own ways of ending: the terminal's Ctrl+C, hang-up and
// the like reach the whole process group, and only the player decides what they mean.
void ignoreEndingSignals()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int signal :
         {SIGINT, SIGQUIT, SIGHUP, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGTSTP, SIGTTIN, SIGTTOU})
        sigaction(signal, &ignore, nullptr);
}

// Keeps a pipe the player writes to from staying open after the player is gone.
void detachStandardStreams()
{
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0)
        return;
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
}

// Connects only when the player's end leaves something to release. Nearly every replay ends
// with nothing held, and then the guard costs no second connection and no keyboard map.
class OnDemandReleaser final : public InputInjector {
public:
    void moveCursor(int x, int y) override { injector().moveCursor(x, y); }
    CursorPos cursorPos() override { return injector().cursorPos(); }
    void mouseButton(MouseButton button, bool down) override
    {
        injector().mouseButton(button, down);
    }
    bool key(int vk, bool down) override { return injector().key(vk, down); }

private:
    X11InputInjector& injector()
    {
        if (!m_injector)
            m_injector = std::make_unique<X11InputInjector>();
        return *m_injector;
    }

    std::unique_ptr<X11InputInjector> m_injector;
};

[[noreturn]] void runGuard(int channel, const SharedHeldInputSet* held)
{
    // A session of its own: what is sent to the player's process group (`timeout -s KILL`, a
    // shell's `kill -9 %1`, a group SIGTERM) must not reach the one process that releases
    // what the player held.
    ::setsid();
    ignoreEndingSignals();
    ::prctl(PR_SET_NAME, "vorlen-guard");
    detachStandardStreams();
    XSetIOErrorHandler(serverGone); // for the releaser's connection
    // A bare connection only to notice the server's end: one round trip, where Xlib's would
    // make four and fault in more of the pages shared with the player.
    xcb_connection_t* watch = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(watch))
        ::_exit(0);
    const auto serverAlive = [watch] {
        // What comes is a mapping notice (every client gets them); a read that fails is the
        // server's end.
        while (xcb_generic_event_t* event = xcb_poll_for_event(watch))
            std::free(event);
        return xcb_connection_has_error(watch) == 0;
    };
    {
        OnDemandReleaser releaser;
        runHeldInputGuardLoop(channel, held, releaser, xcb_get_file_descriptor(watch), serverAlive);
    }
    ::_exit(0);
}

} // namespace

std::unique_ptr<X11InputGuard> X11InputGuard::start(std::string& failure)
{
    if (!onlyThreadOfProcess()) {
        failure = "threads already run in this process";
        return nullptr;
    }
    int ends[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        failure = std::string("no socket: ") + std::strerror(errno);
        return nullptr;
    }
    // Before the fork, so the guard shares these pages; without them each change is a record.
    std::unique_ptr<SharedHeldInputSet> held = SharedHeldInputSet::create();
    const pid_t pid = ::fork();
    if (pid < 0) {
        failure = std::string("cannot fork: ") + std::strerror(errno);
        ::close(ends[0]);
        ::close(ends[1]);
        return nullptr;
    }
    if (pid == 0) {
        ::close(ends[0]);
        runGuard(ends[1], held.get());
    }
    ::close(ends[1]);
    return std::unique_ptr<X11InputGuard>(new X11InputGuard(ends[0], pid, std::move(held)));
}

X11InputGuard::X11InputGuard(int socket, pid_t pid, std::unique_ptr<SharedHeldInputSet> held)
    : m_channel(socket,
                [] {
                    qCWarning(lcX11) << "held-input guard unreachable; input held when this "
                                        "process is killed will stay down";
                }),
      m_held(std::move(held)), m_pid(pid)
{
}

void X11InputGuard::report(const HeldInputChange& change)
{
    if (m_channel.broken())
        return;
    if (m_held) {
        // One store the guard reads only at the end: it is not woken for each change.
        m_held->apply(change);
        m_channel.checkReachable();
    } else {
        m_channel.report(change);
    }
    // A guard that died (its X server went away, someone killed it) is not left a zombie.
    if (m_channel.broken() && ::waitpid(m_pid, nullptr, WNOHANG) == m_pid)
        m_reaped = true;
}

X11InputGuard::~X11InputGuard()
{
    m_channel.close();
    if (m_reaped)
        return;
    for (int waited = 0; waited < kReapWaitMs; waited += kReapPollMs) {
        const pid_t done = ::waitpid(m_pid, nullptr, WNOHANG);
        if (done == m_pid || (done < 0 && errno != EINTR))
            return;
        ::usleep(kReapPollMs * 1000);
    }
    qCWarning(lcX11) << "held-input guard did not end; left to the system";
}

} // namespace vorlen
