/*
 * Builds the command table on first use from one factory per command; later calls return the same
 * list, in the order written here.
 */
#include "CliCommand.h"

namespace vorlen {

CliCommand decodeCommand();
CliCommand encodeCommand();
CliCommand findPictureCommand();
CliCommand playCommand();
CliCommand recordCommand();

const std::vector<CliCommand>& cliCommands()
{
    static const std::vector<CliCommand> commands = {
        decodeCommand(), encodeCommand(), findPictureCommand(), playCommand(), recordCommand(),
    };
    return commands;
}

} // namespace vorlen
