#include "SignalWatcher.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vorlen {

namespace {

constexpr std::array kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};
constexpr int kShellSignalBase = 128;

int g_pipe[2] = {-1, -1}; // written by the signal handler, read on the event-loop thread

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

} // namespace

SignalWatcher::SignalWatcher(std::function<void(int)> onSignal, QObject* parent,
                             BrokenPipe brokenPipe)
    : QObject(parent), m_onSignal(std::move(onSignal))
{
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatcher::readSignal);
    for (int signal : kEndingSignals)
        setDisposition(signal, forwardSignal);
    // Either way the write itself fails with EPIPE instead of killing the process outright.
    setDisposition(SIGPIPE, brokenPipe == BrokenPipe::Stop ? forwardSignal : SIG_IGN);
}

SignalWatcher::~SignalWatcher()
{
    for (int signal : kEndingSignals)
        setDisposition(signal, SIG_DFL);
    // Whatever is still written on the way out must not end the process with a signal instead
    // of its exit code.
    setDisposition(SIGPIPE, SIG_IGN);
}

int SignalWatcher::exitCodeFor(int signal)
{
    return kShellSignalBase + signal;
}

void SignalWatcher::readSignal()
{
    unsigned char byte = 0;
    while (::read(g_pipe[0], &byte, 1) == 1)
        if (m_onSignal)
            m_onSignal(byte);
}

} // namespace vorlen
