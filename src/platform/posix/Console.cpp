#include "platform/Console.h"

#include <langinfo.h>

#include <cctype>

namespace vorlen {

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return {argv, argv + argc};
}

// Every process has its streams, and they carry bytes as they are.
void connectStandardStreams() {}

// The locale's character set (Qt has taken the environment's locale by now).
bool terminalUsesCp936()
{
    std::string codeset = nl_langinfo(CODESET);
    for (char& c : codeset)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return codeset.rfind("GB", 0) == 0 || codeset == "CP936" || codeset == "EUC-CN";
}

} // namespace vorlen
