#pragma once
#include <string>
#include <vector>

namespace vorlen {

// What a command-line run needs from the console it was started from.

// The program's arguments in UTF-8, the program's own text, whatever the system's code page.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Joins the standard streams to the console the program was started from when it has none of
// its own (a windowed program on Windows), leaving redirected streams as they are, and makes
// the standard input and output carry bytes unchanged (no line-end translation), as commands
// read and print files' bytes. Call once, before anything is read or printed.
void connectStandardStreams();

// True when the console's character set is a GB one (code page 936 or a superset).
bool terminalUsesCp936();

} // namespace vorlen
