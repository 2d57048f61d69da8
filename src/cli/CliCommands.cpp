#include "CliCommand.h"

namespace vorlen {

CliCommand decodeCommand();
CliCommand encodeCommand();

const std::vector<CliCommand>& cliCommands()
{
    static const std::vector<CliCommand> commands = {
        decodeCommand(),
        encodeCommand(),
    };
    return commands;
}

} // namespace vorlen
