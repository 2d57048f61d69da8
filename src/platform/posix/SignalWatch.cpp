#include "platform/SignalWatch.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace vorlen {

namespace {

constexpr std::array kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};
constexpr int kShellSignalBase = 128;
// No signal has the number 0, so this byte can only mean "the watch ends".
constexpr unsigned char kStopByte = 0;

// Written by the signal handler (never blocking: that end does not wait) and read by the
// watch's thread. Made once and kept, so a handler that runs late never writes into a closed
// or reused descriptor.
int g_pipe[2] = {-1, -1};
std::thread g_thread;
// A hang-up ignored by whoever started us (`nohup`) stays ignored: that start asked to outlive
// its terminal.
bool g_hangUpIgnored = false;

extern "C" void forwardSignal(int signal)
{
    const int savedErrno = errno; // the interrupted code may be about to read it
    const unsigned char byte = static_cast<unsigned char>(signal);
    const ssize_t ignored = ::write(g_pipe[1], &byte, 1);
    (void)ignored;
    errno = savedErrno;
}

void setDisposition(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

bool inheritedIgnore(int signal)
{
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// The disposition a watched signal has without a watch.
void (*unwatchedDisposition(int signal))(int)
{
    return signal == SIGHUP && g_hangUpIgnored ? SIG_IGN : SIG_DFL;
}

void deliverSignals(const std::function<void(int)>& handler)
{
    for (;;) {
        unsigned char byte = kStopByte;
        const ssize_t got = ::read(g_pipe[0], &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != 1 || byte == kStopByte)
            return;
        handler(byte);
    }
}

bool openPipe()
{
    if (g_pipe[0] >= 0)
        return true;
    if (::pipe2(g_pipe, O_CLOEXEC) != 0)
        return false;
    ::fcntl(g_pipe[1], F_SETFL, ::fcntl(g_pipe[1], F_GETFL) | O_NONBLOCK);
    return true;
}

} // namespace

bool startSignalWatch(std::function<void(int)> handler, BrokenPipe brokenPipe)
{
    if (g_thread.joinable() || !openPipe())
        return false;
    try {
        g_thread = std::thread(deliverSignals, std::move(handler));
    } catch (const std::system_error&) {
        return false;
    }
    g_hangUpIgnored = inheritedIgnore(SIGHUP);
    for (int signal : kEndingSignals)
        setDisposition(signal, signal == SIGHUP && g_hangUpIgnored ? SIG_IGN : forwardSignal);
    // Either way the write itself fails with EPIPE instead of killing the process outright.
    setDisposition(SIGPIPE, brokenPipe == BrokenPipe::Stop ? forwardSignal : SIG_IGN);
    return true;
}

void stopSignalWatch()
{
    for (int signal : kEndingSignals)
        setDisposition(signal, unwatchedDisposition(signal));
    setDisposition(SIGPIPE, SIG_IGN);
    if (!g_thread.joinable())
        return;
    // Signals caught before this byte are still handed over; none can follow it.
    while (::write(g_pipe[1], &kStopByte, 1) != 1 && (errno == EINTR || errno == EAGAIN)) {
    }
    g_thread.join();
}

bool isBrokenPipeSignal(int signal)
{
    return signal == SIGPIPE;
}

int signalExitCode(int signal)
{
    return kShellSignalBase + signal;
}

} // namespace vorlen
