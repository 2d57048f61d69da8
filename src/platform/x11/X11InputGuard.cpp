#include "X11InputGuard.h"
#include "X11InputGuardProcess.h"
#include "X11Log.h"
#include "platform/CompanionFiles.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlen {

namespace {

// After the channel closes the guard releases (nothing, after a clean stop) and exits at once;
// a guard stuck on a frozen server is left to the system rather than holding up our exit.
constexpr int kReapWaitMs = 2000;
constexpr int kReapPollMs = 2;
constexpr char kGuardProgram[] = "vorlen-guard";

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

// Starts the guard program on the guard's end of the channel and the shared marks.
pid_t startGuardProgram(const std::string& program, int channel, const SharedHeldInputSet* held,
                        std::string& failure)
{
    std::string channelArgument = std::to_string(channel);
    std::string marksArgument = held ? std::to_string(held->descriptor()) : "-";
    char* arguments[] = {const_cast<char*>(kGuardProgram), channelArgument.data(),
                         marksArgument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Onto themselves: these two stay open across the exec, where ours close.
    posix_spawn_file_actions_adddup2(&actions, channel, channel);
    if (held)
        posix_spawn_file_actions_adddup2(&actions, held->descriptor(), held->descriptor());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Out of our session from the start: a signal to our process group must not reach it
    // before it has set itself up.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    const int error =
        ::posix_spawn(&pid, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0)
        return pid;
    failure = "cannot start " + program + ": " + std::strerror(error);
    return -1;
}

// Without the guard program (a test's executable has no companions beside it) the guard is a
// copy of this process, which is safe only while no other thread could hold a lock.
pid_t forkGuard(const int ends[2], const SharedHeldInputSet* held, std::string& failure)
{
    if (!onlyThreadOfProcess()) {
        failure = "threads already run in this process";
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        failure = std::string("cannot fork: ") + std::strerror(errno);
        return -1;
    }
    if (pid == 0) {
        ::close(ends[0]);
        runX11InputGuard(ends[1], held);
    }
    return pid;
}

} // namespace

std::unique_ptr<X11InputGuard> X11InputGuard::start(std::string& failure)
{
    int ends[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        failure = std::string("no socket: ") + std::strerror(errno);
        return nullptr;
    }
    // Before the guard starts, so it shares these pages; without them each change is a record.
    std::unique_ptr<SharedHeldInputSet> held = SharedHeldInputSet::create();
    const std::string program = companionPath(kGuardProgram);
    pid_t pid = program.empty() ? -1 : startGuardProgram(program, ends[1], held.get(), failure);
    if (pid < 0) {
        if (!failure.empty())
            qCWarning(lcX11) << "held-input guard:" << failure.c_str() << "- forking one instead";
        failure.clear();
        pid = forkGuard(ends, held.get(), failure);
    }
    ::close(ends[1]);
    if (pid < 0) {
        ::close(ends[0]);
        return nullptr;
    }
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
