// Runs a command and prints the CPU it used (user + system, in milliseconds to the
// microsecond), as the kernel accounts it to the waited-for process; the command's own output
// goes to /dev/null. The shell's `times` rounds to whole milliseconds, too coarse for a start
// of a few.
//
// Usage: bench_process_cpu COMMAND [ARGS...]
#include "support/ProcessCpu.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s COMMAND [ARGS...]\n", argv[0]);
        return 2;
    }
    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return 1;
    std::printf("%.3f\n", vorlen::bench::cpuMs(usage));
    return 0;
}
