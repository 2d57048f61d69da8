#include "X11InputGuardProcess.h"
#include "X11InputInjector.h"
#include "platform/posix/HeldInputGuardLoop.h"

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>

namespace vorlen {

namespace {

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

} // namespace

void runX11InputGuard(int channel, const SharedHeldInputSet* held)
{
    // A session of its own: what is sent to the player's process group (`timeout -s KILL`, a
    // shell's `kill -9 %1`, a group SIGTERM) must not reach the one process that releases
    // what the player held.
    ::setsid();
    ignoreEndingSignals();
    // Named as the started program is, for whoever looks for it.
    ::prctl(PR_SET_NAME, "vorlen-guard");
    detachStandardStreams();
    XSetIOErrorHandler(serverGone); // for the releaser's connection
    // A bare connection only to notice the server's end: one round trip, where Xlib's would
    // make four.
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

} // namespace vorlen
