#pragma once
#include <functional>

namespace vorlen {

// What a write into a closed pipe means while a watch runs. A command whose output is cut
// off (`| head`) stops as on Ctrl+C; a window ignores it and the failed write reports itself.
enum class BrokenPipe { Stop, Ignore };

// Turns the requests from outside to end this process into calls of `handler` with the
// signal's number, made on a thread of the watch's own and never inside a signal handler, so
// the handler may lock and allocate. On POSIX systems these are SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM and, with BrokenPipe::Stop, SIGPIPE; while the watch
// runs they no longer end the process. A SIGHUP that was ignored when the watch started
// (`nohup`) stays ignored. One watch at a time; returns false when it could not
// be started (the signals then keep their default effect).
bool startSignalWatch(std::function<void(int signal)> handler, BrokenPipe brokenPipe);
// Gives the signals their default effect back and ends the watch: once it returns the handler
// is not called again. A write into a closed pipe keeps failing instead of ending the process,
// so whatever is written on the way out cannot replace the exit code by a signal.
void stopSignalWatch();
// True for the signal a write into a closed pipe raises (SIGPIPE).
bool isBrokenPipeSignal(int signal);
// The exit code a shell shows for a process ended by `signal` (130 for SIGINT).
int signalExitCode(int signal);

} // namespace vorlen
