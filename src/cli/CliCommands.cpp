#include "CliCommand.h"

namespace vorlen {

const std::vector<CliCommand>& cliCommands()
{
    static const std::vector<CliCommand> commands = {
    };
    return commands;
}

} // namespace vorlen
