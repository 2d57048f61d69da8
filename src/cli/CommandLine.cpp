#include "CliCommand.h"

#include <QCoreApplication>

#include <sys/stat.h>

#include <cstdio>
#include <string_view>

namespace vorlen {

namespace {

void printHelp(std::FILE* out)
{
    std::fprintf(out, "usage: vorlen [FILE.qscr]        start the program (and open the script)\n");
    for (const auto& command : cliCommands())
        std::fprintf(out, "       vorlen %s %s\n           %s\n", command.name.c_str(),
                     command.usage.c_str(), command.summary.c_str());
    std::fprintf(out, "       vorlen --help              show this text\n");
}

// A mistyped command must not start the window; the window only takes a script that exists.
int refuse(const char* why, const char* argument)
{
    std::fprintf(stderr, "vorlen: %s: %s\n", why, argument);
    printHelp(stderr);
    return 2;
}

bool isExistingFile(const char* path)
{
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

int runCommandLine(int argc, char** argv, bool& handled)
{
    handled = false;
    if (argc < 2)
        return 0;
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h" || first == "help") {
        handled = true;
        printHelp(stdout);
        return 0;
    }
    for (const auto& command : cliCommands()) {
        if (command.name != first)
            continue;
        handled = true;
        // Commands may use Qt Core (timers, events, images) but never widgets.
        QCoreApplication app(argc, argv);
        std::vector<std::string> args(argv + 2, argv + argc);
        return command.run(args);
    }
    handled = true;
    if (first.size() > 1 && first[0] == '-')
        return refuse("unknown option", argv[1]);
    if (!isExistingFile(argv[1]))
        return refuse("no such command or script file", argv[1]);
    if (argc > 2)
        return refuse("the window takes one script file, not", argv[2]);
    handled = false;
    return 0;
}

} // namespace vorlen
