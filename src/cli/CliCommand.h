#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vorlen {

// One command of the command-line front end: `vorlen NAME ARGS...`.
struct CliCommand {
    std::string name;
    std::string usage;   // the arguments, for --help
    std::string summary; // one line
    // Gets the arguments after the command name; returns the process exit code.
    std::function<int(const std::vector<std::string>& args)> run;
    // Only turns files into files, with no event loop, timer or picture: it runs without a Qt
    // application object, which costs a tenth of such a command's start.
    bool filesOnly = false;
};

// Every command, in the order --help lists them. Each command lives in a file of its own
// and is listed in CliCommands.cpp.
const std::vector<CliCommand>& cliCommands();

// Runs the command line when argv names a command (or asks for help); sets `handled` to
// false when argv is for the windowed program instead: no argument, or one existing file.
// Anything else (an unknown verb or option, a missing file) prints the usage and returns 2.
int runCommandLine(int argc, char** argv, bool& handled);

} // namespace vorlen
